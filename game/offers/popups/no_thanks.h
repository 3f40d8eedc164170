#pragma once

#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace Game::PopUp {

class PopUpClaimButton;

// The decline button of an offer: each time the offer opens it waits, then pops in, and only
// then can it be pressed, so the offer is read before it can be dismissed.
class NoThanks : public Engine::Component {
public:
    static constexpr float APPEAR_DELAY = 2.f;
    static constexpr float APPEAR_DURATION = 0.5f;

    PopUpClaimButton* button = nullptr;

    void Open();

protected:
    void OnDestroy() override;

private:
    Engine::Tween _openAnim;
};

}  // namespace Game::PopUp
