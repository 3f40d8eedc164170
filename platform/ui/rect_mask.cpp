/*
 * Intersects screen rectangles for nested masks.
 */
#include "platform/ui/rect_mask.h"

#include <algorithm>

namespace Engine::UI {

std::optional<Rect> IntersectClip(const std::optional<Rect>& clip, const Rect& area) {
    if (!clip) return area;
    const float x0 = std::max(clip->x, area.x);
    const float y0 = std::max(clip->y, area.y);
    const float x1 = std::min(clip->x + clip->width, area.x + area.width);
    const float y1 = std::min(clip->y + clip->height, area.y + area.height);
    // Areas that do not meet give a rect of zero size, not an empty optional, which would mean no
    // clipping: 0..10 and 20..30 give width 0.
    return Rect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

}  // namespace Engine::UI
