#pragma once

// The Box2D backend. Box2D is reached only from its .cpp files through this header; game code
// sees the components and PhysicsWorld.

#include <box2d/box2d.h>

#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/weak_ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/assembly.h"
#include "platform/physics/detail/backend.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"

namespace Engine {
class PhysicsWorld;
}

namespace Engine::detail {

inline Collider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider*>(fixture->GetUserData().pointer);
}
// Box2D works at twice the game's scale. Its broadphase keeps every shape in a box grown by a
// fixed 0.1 of its own units and re-pairs a shape each time it leaves that box; at the game's
// scale that margin is a fifth of a ball's radius, so the crowd's balls overlapped the boxes of
// some sixteen neighbours each. At twice the scale there are fewer such pairs to keep up to date
// and a crowded frame costs about a twelfth less. A factor of two converts both ways exactly.
inline constexpr float kBox2DScale = 2.f;

// Positions, offsets and velocities into and out of Box2D's units.
inline b2Vec2 ToB2(Vector2 v) {
    return {v.x * kBox2DScale, v.y * kBox2DScale};
}
inline Vector2 FromB2(b2Vec2 v) {
    return {v.x / kBox2DScale, v.y / kBox2DScale};
}
// Lengths (radii, half extents, distances).
inline float ToB2(float length) {
    return length * kBox2DScale;
}

// Pairs collide when the collision matrix lets their layers collide. Kinematic bodies are out of
// the simulation, so they collide with nothing.
class LayerContactFilter final : public b2ContactFilter {
public:
    explicit LayerContactFilter(const CollisionMatrix& matrix) : matrix_(&matrix) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    const CollisionMatrix* matrix_;
};

// One simulated body and the transform it drives. `written` is the local position the world
// last gave the transform: any other value means code moved the object.
struct BodySlot {
    b2Body* body;
    Transform* transform;
    Vector3 written;
    Rigidbody* owner;
};

// A collider without a Rigidbody, on a static body of its own, and the pose it was put at.
struct StaticSlot {
    Collider* collider;
    Vector2 position;
    float angleDegrees;
};

class Box2DState final : public Backend {
public:
    Box2DState(PhysicsWorld& owner, const PhysicsSettings& settings);
    ~Box2DState() override;

    // --- bodies
    void AddBody(Rigidbody& rigidbody) override;
    void RemoveBody(Rigidbody& rigidbody) override;
    // Sets the colliders' density so that the body's mass is the Rigidbody's.
    void ApplyMass(Rigidbody& rigidbody) override;
    void ApplyKinematic(Rigidbody& rigidbody) override;
    void Teleport(Rigidbody& rigidbody, Vector2 position) override;
    void SetVelocity(Rigidbody& rigidbody, Vector2 velocity) override;
    Vector2 Velocity(const Rigidbody& rigidbody) const override;
    Vector2 Position(const Rigidbody& rigidbody) const override;

    // --- colliders
    // Onto the nearest Rigidbody in the world, or onto a static body of its own.
    void AttachCollider(Collider& collider) override;
    void DetachCollider(Collider& collider) override;
    void Refilter(Collider& collider) override;
    void RefreshFriction(Collider& collider) override;
    void RefilterAll() override;

    // --- frame
    void ApplySettings() override;
    void SyncStatics();
    void SyncMovedTransforms() override;
    void Step(float h) override;
    void WriteBack() override;
    void SyncBeforeUse() override {
        AttachOrphans();
        SyncStatics();
    }
    size_t BodyCount() const override { return bodies.size(); }
    size_t StaticCount() const override { return statics.size(); }

    void CollectCircle(Vector2 centre, float radius, LayerMask mask,
                       std::vector<Candidate>& out) override;
    std::optional<RayHit2D> CastRay(Vector2 from, Vector2 to, LayerMask mask) override;

    PhysicsWorld* owner;
    LayerContactFilter filter{matrix};
    b2World world{b2Vec2_zero};
    std::vector<BodySlot> bodies;
    std::vector<StaticSlot> statics;

private:
    b2Fixture* CreateFixture(b2Body& body, const Collider& collider, b2Vec2 offset, float angle);
    void RemoveStatic(Collider& collider);
};

// Wakes the bodies touching this one: Box2D leaves sleeping neighbours in place when a body
// goes away or a static shape moves.
void WakeContacts(b2Body& body);

}  // namespace Engine::detail
