#pragma once

#include "game/offers/popups/pop_up_keys.h"

namespace Game::PopUp {

// A modal window the pop-up manager can show and hide by its key.
class IPopUp {
public:
    virtual ~IPopUp() = default;
    virtual PopUpKeys Key() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
};

}  // namespace Game::PopUp
