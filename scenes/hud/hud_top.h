#pragma once

#include "platform/engine/object.h"

namespace Game {
class InGameCanvas;
}

namespace Scenes {

// The top of the HUD: level badge, money and diamond counters, colour bar and level bar.
void BuildHudTop(Engine::GameObject& safePanel, Game::InGameCanvas& canvas);

}  // namespace Scenes
