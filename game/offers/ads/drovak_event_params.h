#pragma once

#include <string>
#include <tuple>

#include "platform/engine/resources.h"
#include "platform/json/fields.h"
#include "platform/services/rewarded_video_service.h"

namespace Game {

// One rewarded placement: what the reward is, where the request comes from and the placement's
// name, which the ad service and the rewarded analytics events both receive. Authored as data
// assets under "_Kelvra/Ads/".
struct DrovakEventParams {
    static constexpr const char* kFolder = "_Kelvra/Ads";

    Engine::Services::RewardedAdCategory category = Engine::Services::RewardedAdCategory::Other;
    Engine::Services::RewardedAdSource source = Engine::Services::RewardedAdSource::NormalLevel;
    std::string item;

    bool operator==(const DrovakEventParams&) const = default;
    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{Field{"category", &DrovakEventParams::category},
                          Field{"source", &DrovakEventParams::source},
                          Field{"item", &DrovakEventParams::item}};
    }
    // Numbers the ad service does not define fall back to Other, with an error logged.
    void OnAfterDeserialize();

    // The asset at the resource path, e.g. "_Kelvra/Ads/FreeAddJelly". A missing or damaged
    // asset is logged and gives a usable placement: category and source Other, the item named
    // after the path's last segment (damaged fields alone keep their defaults).
    static DrovakEventParams Load(const Engine::Resources& resources, const std::string& path);
    // The same from the current runtime's resources.
    static DrovakEventParams Load(const std::string& path);
};

}  // namespace Game
