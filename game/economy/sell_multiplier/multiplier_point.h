#pragma once

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game {

// One segment of the roulette dial: the multiplier it gives and where it sits. The segment under
// the pin lights up: its background grows a tenth and takes the active colour, its text turns
// white.
class MultiplierPoint : public Engine::Component {
public:
    static constexpr float ANIM_DURATION = 0.25f;
    static constexpr Engine::Color ActiveTextColor{1.f, 1.f, 1.f, 1.f};
    static constexpr Engine::Color InactiveTextColor{0.9f, 0.9f, 0.9f, 1.f};

    Engine::Color activeColor = Engine::Color::White();
    Engine::Color inactiveColor = Engine::Color::Grey();
    int multiplyAmount = 1;
    float angle = 0.f;  // degrees on the dial, counter-clockwise from straight up
    Engine::UI::Image* background = nullptr;
    Engine::UI::Text* text = nullptr;

    float Angle() const { return angle; }
    int MultiplyAmount() const { return multiplyAmount; }

    void Select() { AnimateTo(1.f); }
    void UnSelect() { AnimateTo(0.f); }
    // How lit the segment is, 0 to 1.
    float Highlight() const { return _t; }
    // Paints the segment at highlight t at once, without animating (the authored first look).
    void Redraw(float t);

protected:
    void OnDestroy() override { _anim.Kill(); }

private:
    void AnimateTo(float target);

    float _t = 0.f;
    Engine::Tween _anim;
};

}  // namespace Game
