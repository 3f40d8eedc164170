/*
 * Scrolls by writing the content's vertical anchored position, where 0 shows the top and the
 * scroll range shows the bottom. Drags and glides both go through one clamped move; a drag also
 * keeps a running speed, which the per-frame update uses up once the finger is lifted.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/time.h"
#include "platform/ui/rect_transform.h"

namespace Engine::UI {

namespace {

// Below this speed a glide stops.
constexpr float kRestSpeed = 1.f;

}  // namespace

RectTransform* ScrollRect::Viewport() {
    return viewport ? viewport : gameObject().GetComponent<RectTransform>();
}

float ScrollRect::ScrollRange() {
    RectTransform* view = Viewport();
    if (!content || !view) return 0.f;
    const float contentHeight = content->ComputeLayout().rect.height;
    const float viewHeight = view->ComputeLayout().rect.height;
    return std::max(0.f, contentHeight - viewHeight);
}

// Callers pass any offset and the clamp keeps it within the range. The range is measured again on
// each call, so content that grew or shrank is taken into account.
void ScrollRect::MoveTo(float offset) {
    if (!content) return;
    const float range = ScrollRange();
    const float clamped = std::clamp(offset, 0.f, range);
    if (clamped != offset) velocity_ = 0.f;  // a glide stops at either end
    content->anchoredPosition.y = clamped;
}

float ScrollRect::verticalNormalizedPosition() {
    const float range = ScrollRange();
    if (!content || range <= 0.f) return 1.f;
    // With a range of 400 and an offset of 100 the result is 0.75.
    return 1.f - std::clamp(content->anchoredPosition.y / range, 0.f, 1.f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    velocity_ = 0.f;
    MoveTo((1.f - std::clamp(value, 0.f, 1.f)) * ScrollRange());
}

void ScrollRect::OnBeginDrag(const PointerEventData& event) {
    dragging_ = true;
    velocity_ = 0.f;
    // From where the finger came down, so the list stays under it past the drag threshold.
    lastFinger_ = event.pressPosition;
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    RectTransform* view = Viewport();
    if (!content || !view) return;
    // The finger's move in the viewport's own units, whatever the canvas scale.
    const RectLayout layout = view->ComputeLayout();
    // Both points go through the same layout, so their difference holds the finger's movement
    // alone.
    const auto now = layout.ScreenToLocal(event.position);
    const auto before = layout.ScreenToLocal(lastFinger_);
    lastFinger_ = event.position;
    if (!now || !before) return;
    const float dy = now->y - before->y;
    MoveTo(content->anchoredPosition.y + dy);
    const float dt = Time::unscaledDeltaTime();
    // Averaging with the previous speed evens out jumpy frames: from rest, steady movement at 600
    // gives 300, 450, 525. This comes after the move, which may have zeroed the speed at an end.
    if (dt > 0.f) velocity_ = std::lerp(velocity_, dy / dt, 0.5f);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    if (!inertia) velocity_ = 0.f;
}

void ScrollRect::Update() {
    if (dragging_ || !content || std::fabs(velocity_) < kRestSpeed) {
        if (!dragging_) velocity_ = 0.f;
        return;
    }
    const float dt = Time::unscaledDeltaTime();
    // Raising the rate to the frame time makes the slowdown independent of frame rate: at 0.135, a
    // speed of 1000 is 135 after one second, however many frames that took.
    velocity_ *= std::pow(decelerationRate, dt);
    MoveTo(content->anchoredPosition.y + velocity_ * dt);
}

}  // namespace Engine::UI
