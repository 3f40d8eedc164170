#pragma once

#include "platform/engine/runtime.h"

namespace Scenes {

// The prize wheel's offer with its manager, and its round button on the HUD's left edge below
// the level bar: a little wheel with the countdown to the next free spin, or "FREE" when one is
// due. Call after the HUD's safe panel exists.
void BuildSpinTheWheelButton(Engine::Runtime& runtime, Engine::GameObject& safePanel);

}  // namespace Scenes
