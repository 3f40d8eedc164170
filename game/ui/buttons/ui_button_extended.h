#pragma once

#include "core/events/event_handler.h"
#include "game/ui/buttons/pointer_hookup.h"
#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/callbacks.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

// The general menu button (settings, switches): an outline, a darker slab and a coloured face.
// A press lowers the outline and the slab and widens the face a little; a click plays a haptic.
// With isActive false it ignores the pointer altogether. Its colours are applied on
// SetInteractable (not at creation), and every repaint raises OnColorChanged for companions
// such as the label and the on/off icon.
class UIButtonExtended : public Engine::Component {
public:
    static constexpr float BUTTON_ANIMATION_DURATION = 0.05f;
    static constexpr float OUTLINE = 4.f;
    static constexpr float DEEP = 10.f;

    bool isActive = true;
    Engine::Color buttonNormalColor{0.97f, 0.78f, 0.3f, 1.f};
    Engine::Color buttonDisabledColor{0.7f, 0.7f, 0.7f, 1.f};
    // Only used when the look is authored by hand; not read while the game runs.
    Engine::Color outlineNormalColor{1.f, 1.f, 1.f, 1.f};
    Engine::Color outlineDisabledColor{1.f, 1.f, 1.f, 0.1f};
    Engine::Vector2 backgroundOffset{20.f, 20.f};
    // How far the slab is darkened from the face colour, 0..1.
    float shadowColor = 0.125f;
    Engine::UI::RectTransform* shadowRect = nullptr;
    Engine::UI::RectTransform* frontRect = nullptr;
    Engine::UI::RectTransform* outlineRect = nullptr;
    Engine::UI::Image* shadowImage = nullptr;
    Engine::UI::Image* frontImage = nullptr;
    Engine::UI::Image* outlineImage = nullptr;
    bool interactable = true;
    Engine::UI::Callbacks<> onClickEvent;

    KelvraCore::EventSystem::EventHandler<>& OnColorChanged() { return _onColorChanged; }
    Engine::UI::Callbacks<>& OnClickEvent() { return onClickEvent; }
    Engine::UI::Image* ShadowImage() const { return shadowImage; }
    Engine::UI::Image* FrontImage() const { return frontImage; }
    float ShadowColor() const { return shadowColor; }
    Engine::Color ButtonNormalColor() const { return buttonNormalColor; }
    Engine::Color ButtonDisabledColor() const { return buttonDisabledColor; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool IsAnimationDown() const { return _isAnimationDown; }

    void OnDown();
    void OnUp();
    void OnEnter();
    void OnExit();
    void OnClick();
    void SetColor();
    // Paints the face with c and the slab with c darkened by shadowColor, without raising
    // OnColorChanged (the on/off icon paints by its own state, then raises it).
    void Paint(Engine::Color c);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CalculateSizes();
    void PressCheck();

    bool _isPressed = false;
    bool _isHovered = false;
    bool _isAnimationDown = false;
    Engine::TweenSequence _buttonAnimSequence;
    Engine::Vector2 _outlineUpSize, _outlineDownSize;
    Engine::Vector2 _shadowUpSize, _shadowDownSize;
    Engine::Vector2 _frontUpSize, _frontDownSize;
    KelvraCore::EventSystem::EventHandler<> _onColorChanged;
    PointerHookup _pointer;
};

}  // namespace Game
