#pragma once

#include "game/economy/area/area_expanding_manager.h"
#include "game/features/propeller/propeller_feature.h"
#include "platform/engine/runtime.h"

namespace Game::Features {

// Builds the propeller of a game scene: "PropellerFeature" with the feature and its catch
// effects and, inside the play area's scale pivot so it grows with the area,
// "PropellerHolder" (hidden unless the level has the propeller) with the "TurnPivot" that
// carries the arm, the hub and the four points "Point0".."Point3", each with its badge
// ("Badge"), its flash ("Flash") and its upright label ("Label" with the amount text, and a
// video mark on the point whose amount is offered for a video).
PropellerFeature& BuildPropeller(Engine::Runtime& runtime, AreaExpandingManager& area);

}  // namespace Game::Features
