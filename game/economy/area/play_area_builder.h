#pragma once

#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/area/play_area_settings.h"
#include "platform/engine/runtime.h"

namespace Game {

// Builds the play area's objects for a game scene: "PlayArea" with the AreaExpandingManager, its
// four static walls ("TopCollider", "BottomCollider", "LeftCollider", "RightCollider", each with a
// BoxCollider) and "ScalePivot", which holds the tray picture ("Tray") and the markers
// ("AgentGroupsActivatePoint", "ParticleLeftPoint", "ParticleRightPoint") so they scale with the
// area. The manager's Init() is left to the level start-up.
AreaExpandingManager& BuildPlayArea(Engine::Runtime& runtime, const PlayAreaSettings& settings);

}  // namespace Game
