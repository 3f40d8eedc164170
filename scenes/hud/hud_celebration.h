#pragma once

#include "platform/engine/runtime.h"

namespace Scenes {

// The level-complete celebration: its canvas above the HUD (the level-end panel, which also
// catches every touch while it shows) and the confetti bursts in the world.
void BuildLevelCompleteCelebration(Engine::Runtime& runtime);

}  // namespace Scenes
