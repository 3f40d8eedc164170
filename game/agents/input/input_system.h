#pragma once

#include "core/events/event_handler.h"
#include "core/singleton/singleton.h"
#include "platform/engine/math.h"

namespace Game {

// Turns the first touch (or the left mouse button) into begin, moving and end events for the
// play area. A touch that begins over the UI produces no events at all.
class InputSystem : public Singleton<InputSystem> {
public:
    bool isTouching = false;

    static inline KelvraCore::EventSystem::EventHandler<Engine::Vector2> OnTouchBegin;
    static inline KelvraCore::EventSystem::EventHandler<Engine::Vector2> OnTouchMoving;
    static inline KelvraCore::EventSystem::EventHandler<> OnTouchEnd;

    void TouchBegin(Engine::Vector2 position);
    void TouchMoving(Engine::Vector2 position);
    void TouchEnd(Engine::Vector2 position);
    // The level is over: touches are no longer processed.
    void GameOver() { _isActive = false; }

    bool isActive() const { return _isActive; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { _isActive = true; }
    void Update() override;

private:
    bool _isActive = false;
};

}  // namespace Game
