#pragma once

// The jelly solver's world: bodies as arrays of their state (one index per Rigidbody, dense),
// the shapes on them and the static shapes. The state (jelly_state.h) keeps it in step with
// the components; the solver (jelly_solver.h) steps it.

#include <cstdint>
#include <vector>

#include "platform/engine/math.h"
#include "platform/physics/jelly/jelly_geometry.h"

namespace Engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Engine::detail::jelly {

// A shape on a body, at a fixed offset from its centre.
struct BodyShape {
    Collider* collider;
    uint32_t body;
    uint32_t uid;  // never reused: tells contacts apart from one step to the next
    ShapeGeometry geometry;
    Vector2 offset;
    int layer;
    float friction;
};

// A shape without a body: a wall, placed where its transform is.
struct StaticShape {
    Collider* collider;
    uint32_t uid;
    ShapeGeometry geometry;
    Vector2 position;
    float angleDegrees;
    int layer;
    float friction;
};

// What a contact pushed with in the last step, kept per body for the next step to start from.
struct WarmImpulse {
    uint32_t uidA, uidB;
    float normal, tangent;
};
inline constexpr uint32_t kWarmSlots = 8;

struct World {
    // --- bodies, by Rigidbody slot
    std::vector<float> px, py, vx, vy, invMass;
    std::vector<uint8_t> kinematic;
    std::vector<Rigidbody*> owner;
    std::vector<Transform*> transform;
    std::vector<Vector3> written;  // the local position last written to the transform
    std::vector<std::vector<uint32_t>> shapesOf;
    std::vector<uint32_t> warmCount;
    std::vector<WarmImpulse> warm;  // kWarmSlots per body

    std::vector<BodyShape> shapes;
    std::vector<StaticShape> statics;
    uint32_t nextUid = 1;

    size_t BodyCount() const { return px.size(); }
    Vector2 PositionOf(uint32_t body) const { return {px[body], py[body]}; }
    PlacedShape Placed(const BodyShape& s) const {
        return {&s.geometry, PositionOf(s.body) + s.offset};
    }
    static PlacedShape Placed(const StaticShape& s) { return {&s.geometry, s.position}; }
};

}  // namespace Engine::detail::jelly
