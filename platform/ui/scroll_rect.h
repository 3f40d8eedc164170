#pragma once

#include "platform/engine/object.h"
#include "platform/ui/pointer_events.h"

namespace Engine::UI {

class RectTransform;

// A vertical list that the finger drags: the content, anchored at the viewport's top, moves up
// and down within its bounds and glides on after a flick, slowing down. A press that turns into
// a drag is taken from the buttons in the list, so a scroll never presses one.
class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // the object's own rect when not set
    bool inertia = true;
    // The share of the glide's speed kept after one second.
    float decelerationRate = 0.135f;

    // 1 at the top of the content, 0 at its bottom; 1 also when everything fits.
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);
    // How far the content can move, in the viewport's units.
    float ScrollRange();
    float velocity() const { return velocity_; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void Update() override;

private:
    RectTransform* Viewport();
    void MoveTo(float offset);

    bool dragging_ = false;
    float velocity_ = 0.f;  // units per second, up
    Vector2 lastFinger_;    // screen pixels
};

}  // namespace Engine::UI
