#pragma once

// How colliders, bodies and transforms fit together, the same for every backend.

#include "platform/engine/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace Engine::detail {

inline constexpr float kDegToRad = 3.14159265358979f / 180.f;

// The nearest Rigidbody on the collider's object or above that is (or is about to be) in the
// world.
inline Rigidbody* NearestRigidbody(const Collider& collider) {
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && rb->isActiveAndEnabled())
            return rb;
    return nullptr;
}

// Whether every transform from this one up sits at its parent's origin, unrotated and unscaled.
inline bool AtWorldOrigin(const Transform* t) {
    for (; t; t = t->parent())
        if (!(t->localPosition == Vector3{}) || !(t->localRotation == Quaternion{}) ||
            !(t->localScale == Vector3::One()))
            return false;
    return true;
}

// Writes a body's simulated position into its transform, in the plane. Jellies hang under group
// objects that never move: there the world position is the local one, and writing it directly
// saves the trigonometry of a general parent. The shortcut is taken only where it gives exactly
// what SetPosition gives, which holds for coordinates other than zero. Consecutive bodies mostly
// share a parent, so the caller keeps the last parent's answer in `cache`.
struct ParentCache {
    const Transform* parent = nullptr;
    bool atOrigin = false;
};
inline void WritePosition(Transform& t, Vector2 p, ParentCache& cache) {
    const Transform* parent = t.parent();
    if (parent && parent != cache.parent) {
        cache.parent = parent;
        cache.atOrigin = AtWorldOrigin(parent);
    }
    if (!parent || (cache.atOrigin && p.x != 0.f && p.y != 0.f))
        t.localPosition = {p.x, p.y, 0.f};
    else
        t.SetPosition({p.x, p.y, 0.f});
}

}  // namespace Engine::detail
