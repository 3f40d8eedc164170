#pragma once

#include "platform/engine/runtime.h"

namespace Game {
class SellMultiplier;
}

namespace Scenes {

// The sell-multiplier offer of the game scene with its progress display, a small bar at the
// foot of the HUD across from the jelly count. Call after BuildInGameHud.
Game::SellMultiplier& BuildSellMultiplier(Engine::Runtime& runtime);

}  // namespace Scenes
