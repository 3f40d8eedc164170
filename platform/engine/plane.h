#pragma once

#include <cmath>
#include <optional>

#include "platform/engine/math.h"
#include "platform/engine/ray.h"

namespace Engine {

// An infinite plane: the points p with Dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal{0.f, 0.f, -1.f};
    float distance = 0.f;

    static Plane FromNormalAndPoint(Vector3 normal, Vector3 point) {
        float m = normal.Magnitude();
        Vector3 n = m > 0.f ? normal / m : Vector3{0.f, 0.f, -1.f};
        return {n, -(n.x * point.x + n.y * point.y + n.z * point.z)};
    }

    // The distance along the ray to the plane; none when the ray runs parallel to it.
    std::optional<float> Raycast(const Ray& ray) const {
        float along =
            normal.x * ray.direction.x + normal.y * ray.direction.y + normal.z * ray.direction.z;
        if (std::fabs(along) < 1e-7f) return std::nullopt;
        float at = normal.x * ray.origin.x + normal.y * ray.origin.y + normal.z * ray.origin.z;
        return -(at + distance) / along;
    }
};

}  // namespace Engine
