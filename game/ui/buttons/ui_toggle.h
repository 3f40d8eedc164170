#pragma once

#include <functional>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

// The sliding on/off switch of the upgrade page and the creative menu. A click flips it and
// slides the handle across while both colours follow; Load sets it at once, silently.
class UIToggle : public Engine::Component {
public:
    static constexpr float SLIDE_DURATION = 0.2f;

    bool isOn = false;
    Engine::Color handleColorOn = Engine::Color::White();
    Engine::Color handleColorOff = Engine::Color::White();
    Engine::Color backgroundOn = Engine::Color::FromBytes(96, 208, 112);
    Engine::Color backgroundOff = Engine::Color::FromBytes(150, 150, 160);
    Engine::UI::Image* handleImage = nullptr;
    Engine::UI::RectTransform* handleRect = nullptr;
    Engine::UI::Image* backgroundImage = nullptr;
    // Only used when the switch is laid out by hand.
    float offset = 10.f;
    float handleOnPosX = 0.f;
    float handleOffPosX = 0.f;
    std::function<void(bool)> OnValueChanged;

    Engine::Color BackgroundColor() const { return isOn ? backgroundOn : backgroundOff; }
    Engine::Color HandleColor() const { return isOn ? handleColorOn : handleColorOff; }
    float HandleX() const { return isOn ? handleOnPosX : handleOffPosX; }

    void Load(bool value);
    void OnClick();

protected:
    void OnDestroy() override;

private:
    void Slide();
    void ApplyEndState();

    Engine::TweenSequence _slideSequence;
};

}  // namespace Game
