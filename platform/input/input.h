#pragma once

#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/runtime.h"

// Touches and the mouse, as the game sees them. Every source (the window's mouse and touch
// events, an input script, the autoplayer, tests) feeds the same queue of pointer events; each
// frame the queue becomes that frame's touches. Positions are screen pixels, origin bottom left.
namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class PointerAction { Down, Move, Up, Cancel };

struct PointerEvent {
    PointerAction action;
    Vector2 position;
    int fingerId = 0;  // the mouse is finger 0
};

class InputService : public System {
public:
    void Queue(PointerEvent event) { queued_.push_back(event); }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(index); }
    const std::vector<Touch>& touches() const { return touches_; }

    // Finger 0 read as a mouse: held, pressed this frame, released this frame.
    bool GetMouseButton() const { return held_; }
    bool GetMouseButtonDown() const { return pressedThisFrame_; }
    bool GetMouseButtonUp() const { return releasedThisFrame_; }
    Vector2 mousePosition() const { return mousePosition_; }

    void EarlyUpdate(Runtime&) override;

private:
    std::vector<PointerEvent> queued_;
    std::vector<Touch> touches_;
    bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    Vector2 mousePosition_;
};

// The current runtime's input.
namespace Input {
InputService& Service();  // added to the runtime on first use
int touchCount();
Touch GetTouch(int index);
bool GetMouseButton();
bool GetMouseButtonDown();
bool GetMouseButtonUp();
Vector2 mousePosition();
}  // namespace Input

}  // namespace Engine
