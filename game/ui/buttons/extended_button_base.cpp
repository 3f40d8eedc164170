/*
 * Turns pointer events into a press animation, a click and a colour. Pressed and hovered are
 * tracked apart, and the face starts to sink only when both hold; AnimateTo passes on changes
 * alone, and SetButtonAnimSequence tweens between the sizes captured in Awake. Of the two usage
 * flags, interactable gates down, enter and click, while _isEnabled gates SetInteractable.
 */
#include "game/ui/buttons/extended_button_base.h"

#include "core/audio/audio_controller.h"
#include "core/vibrations/vibration_system.h"
#include "game/ui/buttons/button_colors.h"
#include "platform/engine/log.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace Game {

using KelvraCore::Vibrations::VibrationKeys;
using KelvraCore::Vibrations::VibrationSystem;

void ExtendedButtonBase::Awake() {
    Engine::TweenSystem::Of(gameObject().runtime());
    if (buttonHolderGo)
        _pointer.ListenPress(*buttonHolderGo, *this);
    else
        Engine::Log::Error("Button '" + name() + "' has no holder object: it cannot be pressed.");
    // The current sizes become the released ones, so this has to run before a press has changed
    // the rects.
    CalculateSizes();
    SetColor();
    _isEnabled = true;
}

void ExtendedButtonBase::OnDestroy() {
    _pointer.Detach();
    _buttonAnimSequence.Kill();
}

void ExtendedButtonBase::CalculateSizes() {
    if (shadowRect) {
        _shadowUpSize = shadowRect->sizeDelta;
        // The height changes by -16 + 6 = -10, so a slab 230 high sinks to 220; the width stays.
        _shadowDownSize = _shadowUpSize + Engine::Vector2{0.f, -DEEP + PRESSING_OFFSET};
    }
    if (frontRect) {
        _frontUpSize = frontRect->sizeDelta;
        _frontDownSize = _frontUpSize;
    }
}

void ExtendedButtonBase::SetButtonAnimSequence() {
    _buttonAnimSequence.Kill();
    _buttonAnimSequence = Engine::Tweens::Sequence();
    const bool down = _isAnimationDown;
    if (shadowRect)
        _buttonAnimSequence.Append(Engine::Tweens::SizeDelta(
            *shadowRect, down ? _shadowDownSize : _shadowUpSize, BUTTON_ANIMATION_DURATION));
    if (frontRect)
        _buttonAnimSequence.Join(Engine::Tweens::SizeDelta(
            *frontRect, down ? _frontDownSize : _frontUpSize, BUTTON_ANIMATION_DURATION));
}

void ExtendedButtonBase::OnDown() {
    if (!interactable) return;
    _isPressed = true;
    // Down and enter may come in either order: each sets its own flag and tests the other's.
    AnimateTo(_isHovered);
}

void ExtendedButtonBase::OnEnter() {
    if (!interactable) return;
    _isHovered = true;
    AnimateTo(_isPressed);
}

// Releasing is never gated: a press that began while usable springs back even when the button
// was greyed in between.
void ExtendedButtonBase::OnUp() {
    _isPressed = false;
    AnimateTo(false);
}

void ExtendedButtonBase::OnExit() {
    // The pressed flag is kept, so sliding back on while still holding sinks the face again.
    _isHovered = false;
    AnimateTo(false);
}

void ExtendedButtonBase::AnimateTo(bool down) {
    if (down == _isAnimationDown) return;
    _isAnimationDown = down;
    SetButtonAnimSequence();
}

void ExtendedButtonBase::OnClick() {
    if (!interactable) return;
    KelvraCore::Audio::AudioController::PlaySFX("Tap");
    if (!onClickEvent.empty()) onClickEvent.Invoke();
    Vibrate();
}

void ExtendedButtonBase::SetColor() {
    const Engine::Color c = interactable ? buttonNormalColor : buttonDisabledColor;
    if (frontImage) frontImage->color = c;
    // At 0.45 a face red of 0.7 gives a slab red of 0.385.
    if (shadowImage) shadowImage->color = ButtonColors::TowardsBlack(c, SHADOW_COLOR);
}

void ExtendedButtonBase::Vibrate() {
    VibrationSystem::Play(VibrationKeys::UIButton);
}

void ExtendedButtonBase::SetInteractable(bool value) {
    if (!_isEnabled || value == interactable) return;
    interactable = value;
    SetColor();
}

void ExtendedButtonBase::EnableDisableButton(bool isEnabled) {
    _isEnabled = isEnabled;
    // Enabling also makes the button usable, whatever it was before; a caller that wants it greyed
    // must call SetInteractable(false) afterwards.
    interactable = isEnabled;
    SetColor();
}

}  // namespace Game
