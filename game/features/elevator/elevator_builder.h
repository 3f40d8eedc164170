#pragma once

#include <vector>

#include "game/economy/area/area_expanding_manager.h"
#include "game/features/elevator/elevator_feature.h"
#include "platform/engine/runtime.h"

namespace Game::Features {

// Builds the elevator of a game scene: "ElevatorFeature" with the feature and, inside the play
// area's scale pivot so it grows with the area, "ElevatorHolder" (hidden unless the level has
// the elevator) with the show timer, the shaft picture, the shaft's wall ("ShaftWall", which
// stands in for the area's left wall) and its inner-face marker, the ride's "StartPoint" and
// "EndPoint", and the cabin "Elevator" with its ElevatorParts ("CabinBody" tinted, "CabinTrim",
// "WishSprite", "WishText", "SuccessSprite") and "CollectPoint".
ElevatorFeature& BuildElevator(Engine::Runtime& runtime, AreaExpandingManager& area,
                               std::vector<ElevatorFeatureRecipe> recipes);

}  // namespace Game::Features
