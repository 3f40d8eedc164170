#pragma once

#include <string_view>

namespace Game::PopUp {

class PopUpBase;

// A feature pop-up asked to open while its feature is not in the scene: the error is logged, the
// pop-up stays hidden and finishes on the next frame, so the queue moves on and the HUD comes
// back. (Finishing inside Open would hand the manager a finished pop-up it then marks as shown.)
void FinishWithoutFeature(PopUpBase& popUp, std::string_view featureName);

}  // namespace Game::PopUp
