#pragma once

#include "game/ui/buttons/pointer_hookup.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/callbacks.h"

namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Game::PopUp {

// The pressable button of pop-ups: a face over a darker shadow that sinks while pressed. It is
// painted only by SetInteractable, so its first colours are whatever was authored.
class PopUpClaimButton : public Engine::Component {
public:
    static constexpr float BUTTON_ANIMATION_DURATION = 0.05f;
    static constexpr float DEEP = 16.f;
    static constexpr float PRESSING_OFFSET = 6.f;
    static constexpr float SHADOW_COLOR = 0.25f;

    // Only used when the look is authored by hand; not read while the game runs.
    Engine::Vector2 size{200.f, 60.f};
    Engine::Color buttonNormalColor{0.97f, 0.78f, 0.3f, 1.f};
    Engine::Color buttonDisabledColor{0.7f, 0.7f, 0.7f, 1.f};
    Engine::UI::RectTransform* shadowRect = nullptr;
    Engine::UI::RectTransform* frontRect = nullptr;
    Engine::UI::Image* shadowImage = nullptr;
    Engine::UI::Image* frontImage = nullptr;
    bool interactable = true;
    Engine::UI::Callbacks<> onClickEvent;

    void SetInteractable(bool value);
    bool IsAnimationDown() const { return _isAnimationDown; }

    void OnDown();
    void OnUp();
    void OnEnter();
    void OnExit();
    void OnClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CalculateSizes();
    void AnimationControl();
    void SetColor();

    bool _isPressed = false;
    bool _isHovered = false;
    bool _isAnimationDown = false;
    Engine::TweenSequence _buttonAnimSequence;
    Engine::Vector2 _shadowUpSize;
    Engine::Vector2 _shadowDownSize;
    Engine::Vector2 _frontUpSize;
    Engine::Vector2 _frontDownSize;
    PointerHookup _pointer;
};

}  // namespace Game::PopUp
