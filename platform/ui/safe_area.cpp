/*
 * Turns the display's safe area into anchor fractions, and each update compares the display with
 * the values last applied so that the rect is rewritten only after a change.
 */
#include "platform/ui/safe_area.h"

#include "platform/engine/runtime.h"
#include "platform/ui/rect_transform.h"

namespace Engine::UI {

void SafeArea::Apply() {
    auto* rt = GetComponent<RectTransform>();
    const DisplayState& d = gameObject().runtime().display();
    if (!rt || d.width <= 0 || d.height <= 0) return;
    const Rect& s = d.safeArea;
    float w = float(d.width), h = float(d.height);
    rt->pivot = {0.5f, 0.5f};
    // On a display 1000 wide, an area at x 50 with width 900 gives anchors 0.05 and 0.95.
    rt->anchorMin = {s.x / w, s.y / h};
    rt->anchorMax = {(s.x + s.width) / w, (s.y + s.height) / h};
    rt->anchoredPosition = {};
    rt->sizeDelta = {};
    appliedArea_ = s;
    appliedWidth_ = d.width;
    appliedHeight_ = d.height;
}

void SafeArea::Update() {
    const DisplayState& d = gameObject().runtime().display();
    if (d.safeArea != appliedArea_ || d.width != appliedWidth_ || d.height != appliedHeight_)
        Apply();
}

}  // namespace Engine::UI
