#pragma once

#include "platform/engine/math.h"

namespace Game {

// An axis-aligned box by centre and half-extents, in world units.
struct AreaBounds {
    Engine::Vector3 center;
    Engine::Vector3 extents;

    Engine::Vector3 min() const { return center - extents; }
    Engine::Vector3 max() const { return center + extents; }
    Engine::Vector3 size() const { return extents * 2.f; }
    bool Contains(Engine::Vector2 p) const {
        return p.x >= center.x - extents.x && p.x <= center.x + extents.x &&
               p.y >= center.y - extents.y && p.y <= center.y + extents.y;
    }
    bool operator==(const AreaBounds&) const = default;
};

}  // namespace Game
