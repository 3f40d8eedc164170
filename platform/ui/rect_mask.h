#pragma once

#include <optional>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

namespace Engine::UI {

// Clips everything below its object to the object's rectangle on the screen: what lies outside
// is neither drawn nor touched. Masks nest; the innermost area is where both overlap.
class RectMask : public Component {};

// The overlap of two screen areas; an area that was not clipped yet becomes the other one.
std::optional<Rect> IntersectClip(const std::optional<Rect>& clip, const Rect& area);

}  // namespace Engine::UI
