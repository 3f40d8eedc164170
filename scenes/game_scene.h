#pragma once

#include "platform/engine/scene.h"

namespace Scenes {

// The scene of play: the play area and every manager of a level. Reloaded for each level.
Engine::SceneDefinition GameScene();

}  // namespace Scenes
