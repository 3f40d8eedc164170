#pragma once

#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_fwd.h"

namespace Game::TutorialSystem {

// Sits on a button's tutorial pointer: while the pointer shows, the light around the button
// swells and fades in a slow beat, so the eye finds the button at once; it goes out with the
// pointer.
class HintPulse : public Engine::Component {
public:
    static constexpr float PULSE_DURATION = 0.6f;

    Engine::UI::Image* glow = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Tween _scaleTween;
    Engine::Tween _fadeTween;
};

}  // namespace Game::TutorialSystem
