#pragma once

#include <string>

#include "platform/engine/math.h"
#include "platform/engine/resources.h"

namespace Game {

// The authored sell area, kept as a data asset so the scene and the tests build the same one.
// Positions are at the first expansion step: the sell area sits in the play area's scale pivot,
// its anchors are relative to the sell area, and all of them grow with the area.
struct SellAreaSettings {
    static constexpr const char* kResourcePath = "_Kelvra/Area/SellArea";

    // High in a corner of the tray: groups are brought here on purpose, while falling groups
    // pass through the middle and resting ones gather on the floor.
    Engine::Vector3 position{-3.4f, 9.3f, 0.f};
    float sellAreaRadius = 1.3f;
    int minAgentCount = 3;
    Engine::Vector3 textPoint{0.9f, 0.f, 0.f};
    Engine::Vector3 bonusAndCriticalTextPoint{3.4f, -4.8f, 0.f};
    Engine::Vector3 bonusOrCriticalEndPoint{3.4f, -2.1f, 0.f};
    Engine::Vector3 bonusAndCriticalEndPoint{3.4f, -1.5f, 0.f};
    Engine::Vector3 tipPoint{2.9f, 0.2f, 0.f};  // beside the circle, clear of the held group
    Engine::Color normalMoneyColor = Engine::Color::FromBytes(140, 255, 110);
    Engine::Color criticalMoneyColor = Engine::Color::FromBytes(255, 176, 40);
    Engine::Color normalDiamondColor = Engine::Color::FromBytes(120, 226, 255);
    Engine::Color bonusDiamondColor = Engine::Color::FromBytes(255, 120, 230);
    int circleOrder = -5;  // above the tray, under the jellies
    int tipOrder = 100;    // over the jellies

    // Vectors as [x, y] or [x, y, z], colours as "#RRGGBB" or "#RRGGBBAA". Fields that are
    // missing keep the defaults above; malformed ones keep them too, logged with the asset's path.
    static SellAreaSettings FromJson(const Engine::Resources::Json& json,
                                     const std::string& path = kResourcePath);
    static SellAreaSettings Load(const Engine::Resources& resources,
                                 const std::string& path = kResourcePath);
};

}  // namespace Game
