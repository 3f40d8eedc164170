#pragma once

#include <vector>

#include "game/economy/area/area_expanding_manager.h"
#include "game/features/box_with_stick/box_with_stick_feature.h"
#include "platform/engine/runtime.h"

namespace Game::Features {

// Builds the chest on a stick of a game scene: "BoxWithStickFeature" with the feature and its
// input, and, inside the play area's scale pivot so it grows with the area, "BoxWithStickHolder"
// (hidden unless the level has the chest) with the hub "PivotHub" and, in the "StickFrame" that
// sets the stick's units, the turning "Pivot", which holds the "Stick" (its "StickPicture" one unit
// long below it) and the "EndPoint" with the "Chest": its ChestLook pictures ("ChestGlow",
// "ChestClosed", "ChestOpen", "ChestFlash") and the collider the finger's ray meets, on a layer
// that collides with nothing.
BoxWithStickFeature& BuildBoxWithStick(Engine::Runtime& runtime, AreaExpandingManager& area,
                                       std::vector<BoxWithStickFeatureGiftRecipe> recipes);

}  // namespace Game::Features
