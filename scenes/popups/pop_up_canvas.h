#pragma once

#include <functional>
#include <vector>

#include "platform/engine/runtime.h"

namespace Scenes {

// Adds one pop-up under the pop-up canvas's safe panel.
using PopUpBuilder = std::function<void(Engine::GameObject& safePanel)>;

// The pop-up canvas over the HUD with the pop-up manager on it. The builders add the pop-ups
// before the manager wakes, so it finds every one of them.
Engine::GameObject& BuildPopUpCanvas(Engine::Runtime& runtime,
                                     const std::vector<PopUpBuilder>& popUps);

}  // namespace Scenes
