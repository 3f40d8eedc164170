/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle rect.
 * Pointer input is turned into a fraction of the bar, then into a value, and joins the other
 * setters in one function that clamps, stores, redraws and then notifies. The direction is applied
 * twice, when drawing and when reading the pointer, and the two must stay mirror images.
 */
#include "platform/ui/slider.h"

#include <cmath>

#include "platform/ui/canvas_group.h"

namespace Engine::UI {
namespace {

bool Horizontal(SliderDirection d) {
    return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft;
}
bool Reversed(SliderDirection d) {
    return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}

}  // namespace

// The bounds are sorted first because a range may run downwards, such as 10 to 0.
float Slider::Clamp(float v) const {
    v = Mathf::Clamp(v, std::min(min_, max_), std::max(min_, max_));
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it counts as 0.
    if (max_ == min_) return 0.f;
    return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float n) {
    // A fraction outside 0 to 1 may overshoot here, as the setter clamps the result.
    SetValue(Mathf::LerpUnclamped(min_, max_, n));
}

void Slider::Set(float v, bool notify) {
    float clamped = Clamp(v);
    // Compared after clamping and rounding, so a drag in whole-number mode notifies only when it
    // reaches another step. The value is stored and drawn before listeners run, so they see the
    // new state.
    bool changed = clamped != value_;
    value_ = clamped;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Even an unchanged value must be set again, because its fraction of the new range, and so the
    // visuals, may differ.
    SetValue(value_);
}

void Slider::SetFillRect(RectTransform* rect) {
    fill_ = rect ? rect->WeakSelf(rect) : WeakRef<RectTransform>();
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handle_ = rect ? rect->WeakSelf(rect) : WeakRef<RectTransform>();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    bool horizontal = Horizontal(direction);
    bool reversed = Reversed(direction);
    auto axis = [&](Vector2& v) -> float& { return horizontal ? v.x : v.y; };
    // Across the bar the fill and the handle span their whole area.
    if (RectTransform* fill = fill_.Get()) {
        fill->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        // At 0.3 from right to left, the fill spans 0.7 to 1 and the handle sits at 0.7.
        axis(fill->anchorMin) = reversed ? 1.f - n : 0.f;
        axis(fill->anchorMax) = reversed ? 1.f : n;
    }
    if (RectTransform* handle = handle_.Get()) {
        float at = reversed ? 1.f - n : n;
        handle->SetAnchors({0.f, 0.f}, {1.f, 1.f});
        axis(handle->anchorMin) = at;
        axis(handle->anchorMax) = at;
    }
}

bool Slider::IsInteractable() const {
    return interactable && CanvasGroup::Combined(gameObject()).interactable;
}

void Slider::SetFromPointer(Vector2 screen) {
    // The area the fill or the handle moves in: their parent, else the slider itself.
    RectTransform* area = nullptr;
    // The handle is tried before the fill. Its parent is the space its anchors are fractions of,
    // so the handle lands under the pointer.
    for (RectTransform* part : {handle_.Get(), fill_.Get()})
        if (!area && part)
            if (Transform* p = part->transform().parent())
                area = p->gameObject().GetComponent<RectTransform>();
    if (!area) area = GetComponent<RectTransform>();
    if (!area) return;
    RectLayout layout = area->ComputeLayout();
    auto local = layout.ScreenToLocal(screen);
    if (!local) return;
    bool horizontal = Horizontal(direction);
    float extent = horizontal ? layout.rect.width : layout.rect.height;
    if (extent <= 0.f) return;
    // The local origin is the pivot, so the rect's own start is subtracted: in a rect from -100
    // with width 200, a point at 50 gives 0.75.
    float n =
        horizontal ? (local->x - layout.rect.x) / extent : (local->y - layout.rect.y) / extent;
    n = Mathf::Clamp01(n);
    SetNormalizedValue(Reversed(direction) ? 1.f - n : n);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(const PointerEventData& event) {
    // Checked on each drag event, so disabling the slider in mid-drag stops further changes.
    if (IsInteractable()) SetFromPointer(event.position);
}

}  // namespace Engine::UI
