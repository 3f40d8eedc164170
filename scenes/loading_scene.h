#pragma once

#include "platform/engine/scene.h"

namespace Scenes {

// The first scene: the title and a bar that fills while the game scene loads.
Engine::SceneDefinition LoadingScene();

}  // namespace Scenes
