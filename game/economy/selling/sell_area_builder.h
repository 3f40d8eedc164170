#pragma once

#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/economy/selling/sell_area_settings.h"
#include "platform/engine/runtime.h"

namespace Game {

// Builds the sell area of a game scene inside the play area's scale pivot, so it moves and grows
// with the area: "SellArea" with the SellAreaManager, the circle picture ("SellCircle"), the
// text anchors ("TextPoint", "BonusAndCriticalTextPoint", "BonusOrCriticalEndPoint",
// "BonusAndCriticalEndPoint") and the income tip ("SellAreaTip" with "Holder", its plate,
// "MoneyCountText" and "DiamondHolder" with "DiamondCountText").
SellAreaManager& BuildSellArea(Engine::Runtime& runtime, AreaExpandingManager& area,
                               const SellAreaSettings& settings);

}  // namespace Game
