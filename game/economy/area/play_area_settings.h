#pragma once

#include <string>

#include "game/economy/area/area_bounds.h"
#include "platform/engine/resources.h"

namespace Game {

// The authored layout of the play area at its first step, kept as a data asset so the scene and
// the tests build the same area.
struct PlayAreaSettings {
    static constexpr const char* kResourcePath = "_Kelvra/Area/PlayArea";

    AreaBounds playAreaBounds{{0.f, 6.f, 0.f}, {4.8f, 6.f, 1.f}};
    AreaBounds spawnAreaBounds{{0.f, 9.f, 0.f}, {4.8f, 3.f, 1.f}};
    float colliderThickness = 2.f;
    Engine::Vector3 agentGroupsActivatePoint{0.f, 4.5f, 0.f};
    Engine::Vector3 particleLeftPoint{-4.3f, 12.5f, 0.f};
    Engine::Vector3 particleRightPoint{4.3f, 12.5f, 0.f};
    float trayMargin = 0.5f;  // how far the tray picture reaches past the walkable box
    int trayOrder = -10;      // sorting order of the tray picture

    // Vectors as [x, y, z]; a box as {"center": [...], "extents": [...]}. Fields that are
    // missing keep the defaults above; malformed ones keep them too, logged with the asset's path.
    static PlayAreaSettings FromJson(const Engine::Resources::Json& json,
                                     const std::string& path = kResourcePath);
    static PlayAreaSettings Load(const Engine::Resources& resources,
                                 const std::string& path = kResourcePath);
};

}  // namespace Game
