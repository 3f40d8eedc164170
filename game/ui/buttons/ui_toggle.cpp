/*
 * Flips a switch and brings its look into line, with isOn deciding both colours and the handle
 * position. OnClick slides there and Load jumps there; both kill a running slide first and share
 * ApplyEndState for the final look.
 */
#include "game/ui/buttons/ui_toggle.h"

#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace Game {

void UIToggle::OnDestroy() {
    _slideSequence.Kill();
}

void UIToggle::Load(bool value) {
    // A slide still running would otherwise pull the switch back towards its old targets.
    _slideSequence.Kill();
    isOn = value;
    ApplyEndState();
}

void UIToggle::OnClick() {
    // Flipped before Slide, because the tween targets are read from isOn.
    isOn = !isOn;
    Slide();
    if (OnValueChanged) OnValueChanged(isOn);
}

void UIToggle::Slide() {
    _slideSequence.Kill();
    Engine::TweenSystem::Of(gameObject().runtime());
    _slideSequence = Engine::Tweens::Sequence();
    // The tweens all start at 0 and so run side by side; a part that is not set is left out.
    if (backgroundImage)
        _slideSequence.Insert(
            0.f, Engine::Tweens::Colour(*backgroundImage, BackgroundColor(), SLIDE_DURATION));
    if (handleImage)
        _slideSequence.Insert(0.f,
                              Engine::Tweens::Colour(*handleImage, HandleColor(), SLIDE_DURATION));
    if (handleRect)
        _slideSequence.Insert(0.f,
                              Engine::Tweens::AnchorPosX(*handleRect, HandleX(), SLIDE_DURATION));
    _slideSequence.OnComplete([this] { ApplyEndState(); }).SetLink(LifeToken());
}

void UIToggle::ApplyEndState() {
    if (backgroundImage) backgroundImage->color = BackgroundColor();
    if (handleImage) handleImage->color = HandleColor();
    if (handleRect) handleRect->anchoredPosition.x = HandleX();
}

}  // namespace Game
