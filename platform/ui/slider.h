#pragma once

#include "platform/engine/object.h"
#include "platform/engine/weak_ref.h"
#include "platform/ui/callbacks.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace Engine::UI {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A bar showing a value between min and max: the fill rect's anchors span the filled part
// (anchorMax.x follows the value left to right) and the handle rect, if any, sits at the value.
// When interactable (and its canvas groups allow), pressing or dragging sets the value.
class Slider : public Component, public IPointerDownHandler, public IDragHandler {
public:
    bool interactable = true;
    bool wholeNumbers = false;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Called with the new value whenever it changes, except through SetValueWithoutNotify.
    Callbacks<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float normalized);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // The value is clamped into the new range (and listeners told if that changed it).
    void SetRange(float min, float max);

    void SetFillRect(RectTransform* rect);
    void SetHandleRect(RectTransform* rect);
    RectTransform* fillRect() const { return fill_.Get(); }
    RectTransform* handleRect() const { return handle_.Get(); }

    bool IsInteractable() const;
    // Moves the fill and the handle to the value.
    void UpdateVisuals();

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;

protected:
    void OnEnable() override { UpdateVisuals(); }

private:
    void Set(float value, bool notify);
    float Clamp(float value) const;
    void SetFromPointer(Vector2 screen);

    float value_ = 0.f, min_ = 0.f, max_ = 1.f;
    WeakRef<RectTransform> fill_, handle_;
};

}  // namespace Engine::UI
