#pragma once

#include "platform/engine/math.h"

namespace Engine {

// A half-line: camera rays through screen points, ray casts.
struct Ray {
    Vector3 origin;
    Vector3 direction{0.f, 0.f, 1.f};

    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
