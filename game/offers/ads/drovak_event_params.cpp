/*
 * Turns a placement asset into parameters that can be sent to the ad service even if the asset is
 * absent or damaged. Load fetches the JSON, gives up with a fallback if there is no object to
 * read, and otherwise keeps whatever fields could be read. An empty item is then replaced by a
 * name taken from the path. Each of these repairs is logged as an error.
 */
#include "game/offers/ads/drovak_event_params.h"

#include <fmt/format.h>

#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/json/json.h"

namespace Game {

namespace {

using Engine::Services::RewardedAdCategory;
using Engine::Services::RewardedAdSource;

// "_Kelvra/Ads/FreeAddJelly" gives "FreeAddJelly"; a path without a slash is returned whole, and
// one ending in a slash gives an empty name.
std::string LastSegment(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The source is Other here, unlike the member default NormalLevel, which applies when an object
// was read but its source was not.
DrovakEventParams Fallback(const std::string& path) {
    return {RewardedAdCategory::Other, RewardedAdSource::Other, LastSegment(path)};
}

}  // namespace

// The two numbers are checked separately, so a bad category leaves a good source alone. Each is
// logged before it is replaced, while the message can still show the original number.
void DrovakEventParams::OnAfterDeserialize() {
    if (!Engine::Services::IsKnown(category)) {
        Engine::Log::Error(
            fmt::format("Rewarded placement \"{0}\": category {1} is unknown; Other "
                        "is used",
                        item, static_cast<int>(category)));
        category = RewardedAdCategory::Other;
    }
    if (!Engine::Services::IsKnown(source)) {
        Engine::Log::Error(
            fmt::format("Rewarded placement \"{0}\": source {1} is unknown; Other "
                        "is used",
                        item, static_cast<int>(source)));
        source = RewardedAdSource::Other;
    }
}

DrovakEventParams DrovakEventParams::Load(const Engine::Resources& resources,
                                          const std::string& path) {
    Engine::Resources::Json json;
    try {
        // Only a missing resource is handled here; any other exception from the load reaches the
        // caller.
        json = resources.LoadData(path);
    } catch (const Engine::MissingResourceError& e) {
        Engine::Log::Error(
            fmt::format("{0}; the placement is sent as category Other, source "
                        "Other, item \"{1}\"",
                        e.what(), LastSegment(path)));
        return Fallback(path);
    }
    if (!json.is_object()) {
        Engine::Log::Error(
            fmt::format("Rewarded placement at \"{0}\" is not an object; the "
                        "placement is sent as category Other, source Other",
                        path));
        return Fallback(path);
    }
    DrovakEventParams params;
    // A failed read does not end the load, so the item check below still applies to what was read.
    if (!Engine::Json::FromJson(json, params))
        Engine::Log::Error(
            fmt::format("Rewarded placement at \"{0}\" has fields of the wrong "
                        "type; they keep their defaults",
                        path));
    if (params.item.empty()) {
        params.item = LastSegment(path);
        Engine::Log::Error(
            fmt::format("Rewarded placement at \"{0}\" has no item; \"{1}\" is "
                        "used",
                        path, params.item));
    }
    return params;
}

DrovakEventParams DrovakEventParams::Load(const std::string& path) {
    return Load(Engine::Runtime::Current().resources(), path);
}

}  // namespace Game
