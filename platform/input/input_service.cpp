#include <algorithm>

#include "platform/input/input.h"

namespace Engine {

const Touch* InputService::FindTouch(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Touch* InputService::FindMutable(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool InputService::Locked(int fingerId) const {
    return std::find(lockedFingers_.begin(), lockedFingers_.end(), fingerId) !=
           lockedFingers_.end();
}

void InputService::Lock(int fingerId) {
    if (!Locked(fingerId)) lockedFingers_.push_back(fingerId);
}

void InputService::Clear() {
    queued_.clear();
    touches_.clear();
    lockedFingers_.clear();
    held_ = pressedThisFrame_ = releasedThisFrame_ = false;
}

void InputService::EarlyUpdate(Runtime& runtime) {
    for (auto& source : sources_) source->Feed(runtime, *this);

    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    pressedThisFrame_ = releasedThisFrame_ = false;
    lockedFingers_.clear();

    // A finger changes phase at most once per frame, so a press and release that arrive
    // together still show as Began in one frame and Ended in the next.
    processing_.swap(queued_);
    for (const PointerEvent& event : processing_) {
        if (Locked(event.fingerId))
            queued_.push_back(event);
        else
            Apply(event);
    }
    processing_.clear();

    const Touch* mouse = FindTouch(0);
    held_ = mouse && mouse->phase != TouchPhase::Ended && mouse->phase != TouchPhase::Canceled;
}

void InputService::Apply(const PointerEvent& event) {
    // A cancel carries no position of its own (focus lost, the system took the touch).
    bool positioned = event.action != PointerAction::Cancel;
    if (event.fingerId == 0 && positioned) mousePosition_ = event.position;
    Touch* touch = FindMutable(event.fingerId);
    switch (event.action) {
        case PointerAction::Down:
            if (touch) {
                // A second press without a release (a lost event) reads as a move.
                return Apply({PointerAction::Move, event.position, event.fingerId});
            }
            touches_.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
            Lock(event.fingerId);
            if (event.fingerId == 0) pressedThisFrame_ = true;
            return;
        case PointerAction::Move:
            if (!touch) return;  // a hovering mouse only moves the mouse position
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->phase =
                touch->deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
            return;
        case PointerAction::Up:
        case PointerAction::Cancel:
            if (!touch) return;
            if (positioned) {
                touch->deltaPosition += event.position - touch->position;
                touch->position = event.position;
            }
            touch->phase =
                event.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            Lock(event.fingerId);
            if (event.fingerId == 0) releasedThisFrame_ = true;
            return;
    }
}

}  // namespace Engine
