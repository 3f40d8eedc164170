/*
 * Turns the sell area's data asset into a settings value. Load fetches the JSON and hands it to
 * FromJson, which starts from the built-in defaults and reads the fields over them. The radius and
 * the jelly count are then checked, since a value can be well formed and still be unusable.
 */
#include "game/economy/selling/sell_area_settings.h"

#include <fmt/format.h>

#include "game/economy/asset_reader.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace Game {

SellAreaSettings SellAreaSettings::FromJson(const Engine::Resources::Json& json,
                                            const std::string& path) {
    SellAreaSettings s;
    const AssetReader asset(json, "Sell area settings", path);
    // Anything but a JSON object gives the plain defaults.
    if (!asset.IsObject()) return s;
    asset.Read("position", s.position);
    asset.Read("sellAreaRadius", s.sellAreaRadius);
    asset.Read("minAgentCount", s.minAgentCount);
    asset.Read("textPoint", s.textPoint);
    asset.Read("bonusAndCriticalTextPoint", s.bonusAndCriticalTextPoint);
    asset.Read("bonusOrCriticalEndPoint", s.bonusOrCriticalEndPoint);
    asset.Read("bonusAndCriticalEndPoint", s.bonusAndCriticalEndPoint);
    asset.Read("tipPoint", s.tipPoint);
    asset.Read("normalMoneyColor", s.normalMoneyColor);
    asset.Read("criticalMoneyColor", s.criticalMoneyColor);
    asset.Read("normalDiamondColor", s.normalDiamondColor);
    asset.Read("bonusDiamondColor", s.bonusDiamondColor);
    asset.Read("circleOrder", s.circleOrder);
    asset.Read("tipOrder", s.tipOrder);
    // Tested after the reads, because both limits concern values and not their form. Each field is
    // repaired separately: a radius of -1 with a count of 5 ends as 1.3 and 5.
    if (s.sellAreaRadius <= 0.f || s.minAgentCount < 1) {
        Engine::Log::Error(
            fmt::format("Sell area settings ({0}): the radius must be positive and at least one "
                        "jelly must count; the defaults are used for them",
                        path));
        const SellAreaSettings defaults;
        if (s.sellAreaRadius <= 0.f) s.sellAreaRadius = defaults.sellAreaRadius;
        if (s.minAgentCount < 1) s.minAgentCount = defaults.minAgentCount;
    }
    return s;
}

SellAreaSettings SellAreaSettings::Load(const Engine::Resources& resources,
                                        const std::string& path) {
    return FromJson(resources.LoadData(path), path);
}

}  // namespace Game
