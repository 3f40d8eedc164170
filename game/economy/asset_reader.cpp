/*
 * Copies values from a JSON object into fields that the caller has already filled. Each Read looks
 * up its key with Find, parses into a local and assigns only a value that passes; otherwise
 * Complain logs it. Member makes a reader for a nested object with the same asset name and path
 * but a longer prefix. Readers keep a pointer into the JSON, so it must outlive them.
 */
#include "game/economy/asset_reader.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "game/art/jelly_look.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace Game {

AssetReader::AssetReader(const Json& asset, std::string what, std::string path)
    : AssetReader(&asset, std::move(what), std::move(path), {}) {
    // Only the top-level reader logs this. Member goes straight to the private constructor, having
    // already complained about a member of the wrong shape.
    if (!isObject_)
        Engine::Log::Error(fmt::format(
            "{0} ({1}) is not a JSON object; the built-in layout is used", what_, path_));
}

AssetReader::AssetReader(const Json* asset, std::string what, std::string path, std::string prefix)
    : asset_(asset),
      what_(std::move(what)),
      path_(std::move(path)),
      prefix_(std::move(prefix)),
      isObject_(asset && asset->is_object()) {}

const AssetReader::Json* AssetReader::Find(const char* key) const {
    // A reader without an object finds nothing, so its reads return silently instead of adding an
    // error for each field.
    if (!isObject_) return nullptr;
    const auto it = asset_->find(key);
    return it == asset_->end() ? nullptr : &*it;
}

void AssetReader::Complain(const char* key, const std::string& expected) const {
    const Json* value = Find(key);
    Engine::Log::Error(
        fmt::format("{0} ({1}): \"{2}{3}\" holds {4}, which is not {5}; its default "
                    "is kept",
                    what_, path_, prefix_, key,
                    value ? Engine::Json::Dump(*value) : std::string("nothing"), expected));
}

void AssetReader::Read(const char* key, float& out) const {
    const Json* value = Find(key);
    if (!value) return;
    // Parsing into a copy keeps a failed or non-finite result from reaching the caller's default.
    float read = out;
    if (Engine::Json::FromJson(*value, read) && std::isfinite(read))
        out = read;
    else
        Complain(key, "a number");
}

void AssetReader::Read(const char* key, int& out) const {
    const Json* value = Find(key);
    if (!value) return;
    int read = out;
    if (Engine::Json::FromJson(*value, read))
        out = read;
    else
        Complain(key, "a whole number");
}

void AssetReader::Read(const char* key, Engine::Vector3& out) const {
    const Json* value = Find(key);
    if (!value) return;
    std::vector<float> xyz;
    // The size is tested before any element is indexed. With two numbers z becomes 0, not the
    // default's z: [1, 2] over (0, 0, 5) gives (1, 2, 0).
    const bool ok = Engine::Json::FromJson(*value, xyz) && (xyz.size() == 2 || xyz.size() == 3) &&
                    std::isfinite(xyz[0]) && std::isfinite(xyz[1]) &&
                    (xyz.size() == 2 || std::isfinite(xyz[2]));
    if (ok)
        out = {xyz[0], xyz[1], xyz.size() == 3 ? xyz[2] : 0.f};
    else
        Complain(key, "[x, y] or [x, y, z]");
}

void AssetReader::Read(const char* key, Engine::Color& out) const {
    const Json* value = Find(key);
    if (!value) return;
    std::string text;
    // A value that is not a string and a string that is not a colour both end as an empty
    // optional, so they share one error.
    if (auto color = Engine::Json::FromJson(*value, text) ? Art::ParseHexColor(text) : std::nullopt)
        out = *color;
    else
        Complain(key, "a \"#RRGGBB\" colour");
}

AssetReader AssetReader::Member(const char* key) const {
    const Json* value = Find(key);
    if (value && !value->is_object()) Complain(key, "an object");
    // The prefix grows with each level: reading "center" from the member "playAreaBounds" is
    // reported as "playAreaBounds.center".
    return AssetReader(value && value->is_object() ? value : nullptr, what_, path_,
                       prefix_ + key + ".");
}

}  // namespace Game
