/*
 * Animates a button from pointer events and passes its clicks on. The four pointer handlers only
 * keep _isPressed and _isHovered; AnimationControl joins them into one down state and tweens the
 * rects when that state changes. The resting sizes are read once, in Awake, and each release
 * returns to them.
 */
#include "game/offers/popups/pop_up_claim_button.h"

#include "core/audio/audio_controller.h"
#include "core/vibrations/vibration_system.h"
#include "game/ui/buttons/button_colors.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace Game::PopUp {

using KelvraCore::Vibrations::VibrationKeys;
using KelvraCore::Vibrations::VibrationSystem;

void PopUpClaimButton::Awake() {
    Engine::TweenSystem::Of(gameObject().runtime());
    _pointer.ListenPress(gameObject(), *this);
    CalculateSizes();
}

void PopUpClaimButton::OnDestroy() {
    _pointer.Detach();
    _buttonAnimSequence.Kill();
}

void PopUpClaimButton::CalculateSizes() {
    if (shadowRect) {
        _shadowUpSize = shadowRect->sizeDelta;
        // The height changes by -16 + 6 = -10, so a shadow 60 high shrinks to 50 while the face
        // keeps its size.
        _shadowDownSize = _shadowUpSize + Engine::Vector2{0.f, -DEEP + PRESSING_OFFSET};
    }
    if (frontRect) {
        _frontUpSize = frontRect->sizeDelta;
        _frontDownSize = _frontUpSize;
    }
}

void PopUpClaimButton::OnDown() {
    if (!interactable) return;
    _isPressed = true;
    AnimationControl();
}

void PopUpClaimButton::OnEnter() {
    if (!interactable) return;
    _isHovered = true;
    AnimationControl();
}

// Not gated by interactable, unlike OnDown: a button disabled in mid-press must still come back
// up.
void PopUpClaimButton::OnUp() {
    _isPressed = false;
    AnimationControl();
}

void PopUpClaimButton::OnExit() {
    _isHovered = false;
    AnimationControl();
}

void PopUpClaimButton::AnimationControl() {
    // Sliding off a held button raises it, and sliding back sinks it again, since OnExit leaves
    // _isPressed set.
    const bool down = _isPressed && _isHovered;
    if (down == _isAnimationDown) return;
    _isAnimationDown = down;
    // Without this, a quick release would leave two tweens driving the same rects.
    _buttonAnimSequence.Kill();
    _buttonAnimSequence = Engine::Tweens::Sequence();
    if (shadowRect)
        _buttonAnimSequence.Insert(
            0.f, Engine::Tweens::SizeDelta(*shadowRect, down ? _shadowDownSize : _shadowUpSize,
                                           BUTTON_ANIMATION_DURATION));
    if (frontRect)
        _buttonAnimSequence.Insert(
            0.f, Engine::Tweens::SizeDelta(*frontRect, down ? _frontDownSize : _frontUpSize,
                                           BUTTON_ANIMATION_DURATION));
}

void PopUpClaimButton::OnClick() {
    if (!interactable) return;
    if (!onClickEvent.empty()) onClickEvent.Invoke();
    VibrationSystem::Play(VibrationKeys::UIButton);
    KelvraCore::Audio::AudioController::PlaySFX("Tap");
}

// Change interactable through here; writing the field directly leaves the old colours on screen.
void PopUpClaimButton::SetInteractable(bool value) {
    interactable = value;
    SetColor();
}

void PopUpClaimButton::SetColor() {
    const Engine::Color c = interactable ? buttonNormalColor : buttonDisabledColor;
    if (frontImage) frontImage->color = c;
    if (shadowImage) shadowImage->color = ButtonColors::TowardsBlack(c, SHADOW_COLOR);
}

}  // namespace Game::PopUp
