#pragma once

#include <functional>

#include "scenes/popups/pop_up_canvas.h"

namespace Game::Features {
class GiftFeature;
class PropellerGiftSource;
}  // namespace Game::Features

// The reward windows of the level features, for BuildPopUpCanvas. Each takes a lookup of its
// feature, called whenever the window opens or ends; a lookup finding none makes the window
// log the fault and close without a gift.
namespace Scenes {

// Two columns of gift rows ("Free" and the bigger video gifts), the claim and the rewarded
// button; the card grows with the longer gift list.
PopUpBuilder ElevatorFeaturePopUpBuilder(std::function<Game::Features::GiftFeature*()> elevator);
PopUpBuilder BoxWithStickFeaturePopUpBuilder(std::function<Game::Features::GiftFeature*()> chest);

// The propeller's caught groups for a video, with the delayed no-thanks.
PopUpBuilder PropellerFeaturePopUpBuilder(
    std::function<Game::Features::PropellerGiftSource*()> propeller);

}  // namespace Scenes
