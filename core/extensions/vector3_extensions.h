/*
 * Converts a 3D vector to 2D by dropping z.
 */
#pragma once

#include "platform/engine/math.h"

namespace KelvraCore::Extensions::Vector3Extensions {

constexpr Engine::Vector2 ToVector2(Engine::Vector3 v) {
    return {v.x, v.y};
}

}  // namespace KelvraCore::Extensions::Vector3Extensions
