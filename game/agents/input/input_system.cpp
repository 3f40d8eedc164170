/*
 * Polls touch or mouse once per frame and passes the gesture on through static events, which
 * AgentInput listens to. isTouching links the steps: TouchBegin sets it, and moves and ends are
 * dropped while it is false. Update does nothing before Start or after GameOver.
 */
#include "game/agents/input/input_system.h"

#include "game/events/game_events.h"
#include "platform/input/input.h"
#include "platform/ui/ui_system.h"

namespace Game {

using Events::GameEvents;

void InputSystem::OnEnable() {
    GameEvents::OnLevelCompleted.AddListener(this, &InputSystem::GameOver);
}

void InputSystem::OnDisable() {
    GameEvents::OnLevelCompleted.RemoveListener(this, &InputSystem::GameOver);
}

void InputSystem::Update() {
    if (!_isActive) return;
    // A touch takes precedence, and the return below keeps the mouse from reporting in the same
    // frame.
    if (Engine::Input::touchCount() > 0) {
        Engine::Touch touch = Engine::Input::GetTouch(0);
        switch (touch.phase) {
            case Engine::TouchPhase::Began:
                // The UI is tested at the start alone, so a drag may later cross it without being
                // cut off.
                if (!Engine::UI::IsPointerOverUI(touch.fingerId)) TouchBegin(touch.position);
                break;
            case Engine::TouchPhase::Ended:
            case Engine::TouchPhase::Canceled:
                TouchEnd(touch.position);
                break;
            default:
                TouchMoving(touch.position);
                break;
        }
        return;
    }
    Engine::Vector2 mouse = Engine::Input::mousePosition();
    if (Engine::Input::GetMouseButtonDown()) {
        if (!Engine::UI::IsPointerOverUI(0)) TouchBegin(mouse);
    } else if (Engine::Input::GetMouseButton()) {
        // A held button counts as moving each frame, even when the mouse stays still.
        TouchMoving(mouse);
    } else if (Engine::Input::GetMouseButtonUp()) {
        TouchEnd(mouse);
    }
}

void InputSystem::TouchBegin(Engine::Vector2 position) {
    isTouching = true;
    OnTouchBegin.Invoke(position);
}

void InputSystem::TouchMoving(Engine::Vector2 position) {
    if (isTouching) OnTouchMoving.Invoke(position);
}

void InputSystem::TouchEnd(Engine::Vector2) {
    if (!isTouching) return;
    isTouching = false;
    OnTouchEnd.Invoke();
}

}  // namespace Game
