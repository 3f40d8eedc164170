/*
 * Runs the general button: pointer events on its own object set the pressed and hovered flags, and
 * PressCheck turns the pair into one animation per change. isActive gates all the pointer
 * handlers, interactable only down, enter and click. SetColor picks the face colour by
 * interactable, paints both images and then tells the colour listeners.
 */
#include "game/ui/buttons/ui_button_extended.h"

#include "core/audio/audio_controller.h"
#include "core/vibrations/vibration_system.h"
#include "game/ui/buttons/button_colors.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"

namespace Game {

using Engine::Vector2;
using KelvraCore::Vibrations::VibrationKeys;
using KelvraCore::Vibrations::VibrationSystem;

void UIButtonExtended::Awake() {
    Engine::TweenSystem::Of(gameObject().runtime());
    _pointer.ListenPress(gameObject(), *this);
    CalculateSizes();
}

void UIButtonExtended::OnDestroy() {
    _pointer.Detach();
    _buttonAnimSequence.Kill();
}

void UIButtonExtended::CalculateSizes() {
    if (outlineRect) {
        _outlineUpSize = outlineRect->sizeDelta;
        _outlineDownSize = _outlineUpSize + Vector2{0.f, -DEEP};
    }
    if (shadowRect) {
        _shadowUpSize = shadowRect->sizeDelta;
        // Only the height changes: a slab 100 high goes to 90.
        _shadowDownSize = _shadowUpSize + Vector2{0.f, -10.f};
    }
    if (frontRect) {
        _frontUpSize = frontRect->sizeDelta;
        // The face changes in width by OUTLINE while pressed and keeps its height.
        _frontDownSize = _frontUpSize + Vector2{OUTLINE, 0.f};
    }
}

void UIButtonExtended::OnDown() {
    if (!isActive || !interactable) return;
    _isPressed = true;
    PressCheck();
}

void UIButtonExtended::OnEnter() {
    if (!isActive || !interactable) return;
    _isHovered = true;
    PressCheck();
}

void UIButtonExtended::OnUp() {
    // interactable is not tested here, so a button greyed during a press still springs back.
    if (!isActive) return;
    _isPressed = false;
    PressCheck();
}

void UIButtonExtended::OnExit() {
    if (!isActive) return;
    _isHovered = false;
    PressCheck();
}

void UIButtonExtended::PressCheck() {
    // Dragging off the button raises the face, and dragging back on while still holding sinks it
    // again.
    const bool down = _isPressed && _isHovered;
    if (down == _isAnimationDown) return;
    _isAnimationDown = down;
    // The running sequence is stopped first, so that two never drive the same rects at once.
    _buttonAnimSequence.Kill();
    _buttonAnimSequence = Engine::Tweens::Sequence();
    constexpr float d = BUTTON_ANIMATION_DURATION;
    // Each tween is inserted at time 0, so the parts move together and a missing rect does not
    // shift the others.
    if (outlineRect)
        _buttonAnimSequence.Insert(
            0.f,
            Engine::Tweens::SizeDelta(*outlineRect, down ? _outlineDownSize : _outlineUpSize, d));
    if (shadowRect)
        _buttonAnimSequence.Insert(
            0.f, Engine::Tweens::SizeDelta(*shadowRect, down ? _shadowDownSize : _shadowUpSize, d));
    if (frontRect)
        _buttonAnimSequence.Insert(
            0.f, Engine::Tweens::SizeDelta(*frontRect, down ? _frontDownSize : _frontUpSize, d));
}

void UIButtonExtended::OnClick() {
    if (!isActive || !interactable) return;
    if (!onClickEvent.empty()) onClickEvent.Invoke();
    // After the listeners: switching the sound on is heard, switching it off is not.
    KelvraCore::Audio::AudioController::PlaySFX("Tap");
    VibrationSystem::Play(VibrationKeys::UIButton);
}

void UIButtonExtended::SetInteractable(bool value) {
    // An unchanged value stops here, so it neither repaints nor notifies the colour listeners.
    if (value == interactable) return;
    interactable = value;
    SetColor();
}

void UIButtonExtended::SetColor() {
    Paint(interactable ? buttonNormalColor : buttonDisabledColor);
    _onColorChanged.Invoke();
}

void UIButtonExtended::Paint(Engine::Color c) {
    // The amount is held to 0 to 1: a shadowColor of 1.5 gives plain black, where unclamped a red
    // of 0.8 would come out as -0.4.
    if (shadowImage) shadowImage->color = ButtonColors::TowardsBlackClamped(c, shadowColor);
    if (frontImage) frontImage->color = c;
}

}  // namespace Game
