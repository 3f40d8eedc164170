#pragma once

#include "platform/engine/object.h"

// The prize wheel's pop-up, for BuildPopUpCanvas: ten coloured segments with their prizes under
// a pointer, the spin buttons beneath, and the panel of the prize won.
namespace Scenes {

void BuildSpinTheWheelOfferPopUp(Engine::GameObject& safePanel);

}  // namespace Scenes
