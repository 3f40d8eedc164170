#pragma once

#include "game/offers/popups/i_pop_up.h"
#include "platform/engine/object.h"

namespace Game::PopUp {

// The plain pop-up: its object shows on Open and hides on Close. PopUpDone is what the pop-up
// calls once the player is finished with it, so the manager moves on.
class PopUpBase : public Engine::Component, public IPopUp {
public:
    PopUpKeys key = PopUpKeys::None;

    PopUpKeys Key() const override { return key; }
    void Open() override;
    void Close() override;
    void PopUpDone();
};

}  // namespace Game::PopUp
