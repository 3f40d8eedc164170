#pragma once

#include "platform/engine/object.h"

namespace Game {
class InGameCanvas;
}

namespace Scenes {

// The bottom of the HUD: the add-jelly and expansion buttons with their free twins, the
// next-level button in the expansion button's place, the free-jelly offer and the jelly count.
void BuildHudButtons(Engine::GameObject& safePanel, Game::InGameCanvas& canvas);

}  // namespace Scenes
