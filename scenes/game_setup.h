#pragma once

#include "platform/engine/runtime.h"

namespace Scenes {

// Gives a runtime everything the game needs: the platform services (input, UI, tweens), the
// object templates, both scenes in build order and the start-up operations. Drawing comes from
// a RenderSystem added beforehand (the host's); without one nothing is drawn.
void SetUpGame(Engine::Runtime& runtime);

}  // namespace Scenes
