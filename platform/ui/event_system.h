#pragma once

#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/weak_ref.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_events.h"

namespace Engine::UI {

// The scene's dispatcher of pointer events to the UI. Each frame, before the components'
// updates, the UI system hands it the frame's touches: a touch that begins presses the first
// down handler above the graphic under it; releasing over the same object clicks it unless the
// press became a drag (moved more than dragThreshold canvas units with a drag handler there).
// Enter and exit follow the graphic under each touch; a lifted finger exits everything.
class EventSystem : public Component {
public:
    float dragThreshold = 10.f;  // canvas units of the pressed graphic's canvas

    // The most recently enabled event system of the current runtime, or null.
    static EventSystem* current();

    // Whether the pointer is over a raycast-target graphic now: the mouse for -1, else the
    // touch of that finger (false when the finger is not down). Reads the current touches and
    // layout, so it is right on the frame a touch begins, in any update.
    bool IsPointerOverGameObject(int fingerId = -1) const;

    // The object a pointer is pressing, or null.
    GameObject* pressedObject(int pointerId) const;

    void Process(const InputService& input);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Pointer {
        int id = 0;
        bool seen = false;      // has a touch this frame
        bool finished = false;  // its touch ended this frame
        Vector2 pressPosition;
        float thresholdPixels = 10.f;
        bool dragging = false;
        bool eligibleForClick = false;
        WeakRef<GameObject> press, rawPress, drag;
        std::vector<WeakRef<GameObject>> hovered;  // the entered objects, innermost first
    };
    Pointer& PointerFor(int id);
    void Fill(PointerEventData& e, const Pointer& p) const;
    void UpdateHover(Pointer& p, GameObject* over, PointerEventData& e);
    void Press(Pointer& p, GameObject* over, float scaleFactor, PointerEventData& e);
    void Move(Pointer& p, bool moved, PointerEventData& e);
    void Release(Pointer& p, GameObject* over, bool canceled, PointerEventData& e);
    void ExitAll(Pointer& p, PointerEventData& e);

    std::vector<Pointer> pointers_;
    std::vector<GameObject*> chain_;  // scratch: the object under a pointer and its ancestors
};

}  // namespace Engine::UI
