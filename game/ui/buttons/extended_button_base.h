#pragma once

#include "game/ui/buttons/pointer_hookup.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/render/renderer.h"
#include "platform/tween/tween.h"
#include "platform/ui/callbacks.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

// The base of the in-game action buttons: a coloured face over a darker slab. A press sinks the
// face by shrinking the slab; releasing restores it; a click plays a short haptic. The pointer
// input arrives on buttonHolderGo. While disabled (IsEnabled false) the button stays greyed and
// ignores SetInteractable; while enabled, SetInteractable greys it or makes it usable.
class ExtendedButtonBase : public Engine::Component {
public:
    static constexpr float BUTTON_ANIMATION_DURATION = 0.05f;
    static constexpr float DEEP = 16.f;
    static constexpr float PRESSING_OFFSET = 6.f;
    static constexpr float SHADOW_COLOR = 0.45f;

    // Only used when the look is authored by hand; not read while the game runs.
    Engine::Vector2 size{300.f, 230.f};
    Engine::TextureId radiusSprite = Engine::kNoTexture;

    Engine::Color buttonNormalColor{0.97f, 0.78f, 0.3f, 1.f};
    Engine::Color buttonDisabledColor{0.7f, 0.7f, 0.7f, 1.f};
    bool interactable = true;
    Engine::UI::Callbacks<> onClickEvent;
    Engine::GameObject* buttonHolderGo = nullptr;
    Engine::UI::RectTransform* shadowRect = nullptr;
    Engine::UI::RectTransform* frontRect = nullptr;
    Engine::UI::Image* shadowImage = nullptr;
    Engine::UI::Image* frontImage = nullptr;

    bool Interactable() const { return interactable; }
    bool IsEnabled() const { return _isEnabled; }
    // Whether the button shows its pressed (sunk) look.
    bool IsAnimationDown() const { return _isAnimationDown; }

    virtual void SetInteractable(bool value);
    virtual void EnableDisableButton(bool isEnabled);

    void OnDown();
    void OnUp();
    void OnEnter();
    void OnExit();
    void OnClick();
    void SetColor();
    void Vibrate();

protected:
    // The set-up: pointer handlers, the pressed and released sizes, the colours.
    void Awake() override;
    void OnDestroy() override;

    virtual void CalculateSizes();
    virtual void SetButtonAnimSequence();

    bool _isPressed = false;
    bool _isHovered = false;
    bool _isAnimationDown = false;
    Engine::TweenSequence _buttonAnimSequence;
    Engine::Vector2 _shadowUpSize;
    Engine::Vector2 _shadowDownSize;
    Engine::Vector2 _frontUpSize;
    Engine::Vector2 _frontDownSize;

private:
    // Sinks or raises the face to `down`, unless it shows that already.
    void AnimateTo(bool down);

    bool _isEnabled = false;
    PointerHookup _pointer;
};

}  // namespace Game
