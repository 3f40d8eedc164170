#pragma once

#include <memory>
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

class InputService;

// Something that produces pointer events each frame (an input script, the autoplayer). Sources
// are polled at the start of the input step, so what they queue is seen in the same frame.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Feed(Runtime& runtime, InputService& input) = 0;
};

class InputService : public System {
public:
    void Queue(PointerEvent event) { queued_.push_back(event); }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(index); }
    const std::vector<Touch>& touches() const { return touches_; }
    // This frame's touch of the finger, or null.
    const Touch* FindTouch(int fingerId) const;

    // Finger 0 read as a mouse: held, pressed this frame, released this frame.
    bool GetMouseButton() const { return held_; }
    bool GetMouseButtonDown() const { return pressedThisFrame_; }
    bool GetMouseButtonUp() const { return releasedThisFrame_; }
    Vector2 mousePosition() const { return mousePosition_; }

    // The service owns its sources; they live as long as the runtime's systems.
    template <class T>
    T& AddSource(std::unique_ptr<T> source) {
        T& ref = *source;
        sources_.push_back(std::move(source));
        return ref;
    }

    // Forgets the queue and every touch (a scene reset, losing focus).
    void Clear();

    void EarlyUpdate(Runtime&) override;

private:
    void Apply(const PointerEvent& event);
    Touch* FindMutable(int fingerId);
    bool Locked(int fingerId) const;
    void Lock(int fingerId);

    std::vector<std::unique_ptr<InputSource>> sources_;
    std::vector<PointerEvent> queued_;
    std::vector<PointerEvent> processing_;  // kept to reuse its storage every frame
    // Fingers that began or ended this frame: their later events wait for the next frame.
    std::vector<int> lockedFingers_;
    std::vector<Touch> touches_;
    bool held_ = false, pressedThisFrame_ = false, releasedThisFrame_ = false;
    Vector2 mousePosition_;
};

// The current runtime's input.
namespace Input {
InputService& Service();  // added to the runtime on first use
InputService& Service(Runtime& runtime);
int touchCount();
Touch GetTouch(int index);
bool GetMouseButton();
bool GetMouseButtonDown();
bool GetMouseButtonUp();
Vector2 mousePosition();
}  // namespace Input

}  // namespace Engine
