#pragma once

#include "platform/engine/runtime.h"

namespace Scenes {

// The upgrade page of the game scene on a canvas of its own above the HUD, with its two buttons:
// the menu button at the top left under the money, and the in-game one above Add Jelly while
// something can be bought. Call after BuildInGameHud.
void BuildMajorUpgrades(Engine::Runtime& runtime);

}  // namespace Scenes
