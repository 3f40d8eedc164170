#pragma once

// What a physics backend does for the world and its components. Two implement it: the game's
// own jelly solver (jelly/) and Box2D (physics_state.h). The components and PhysicsWorld only
// talk to this interface, so nothing above platform/physics can tell which one runs.

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/weak_ref.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_settings.h"

namespace Engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace Engine

namespace Engine::detail {

// A collider found by a query, with the squared distance of its centre for ordering.
struct Candidate {
    Collider* collider;
    float order;
};

struct RayHit2D {
    Collider* collider;
    Vector2 point;
    Vector2 normal;
    float fraction;  // along the segment, 0 to 1
};

class Backend {
public:
    explicit Backend(const PhysicsSettings& settings_) : settings(settings_) {}
    virtual ~Backend() = default;
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // --- bodies
    virtual void AddBody(Rigidbody& rigidbody) = 0;
    virtual void RemoveBody(Rigidbody& rigidbody) = 0;
    virtual void ApplyMass(Rigidbody& rigidbody) = 0;
    // Follows the Rigidbody's kinematic flag.
    virtual void ApplyKinematic(Rigidbody& rigidbody) = 0;
    virtual void Teleport(Rigidbody& rigidbody, Vector2 position) = 0;
    virtual void SetVelocity(Rigidbody& rigidbody, Vector2 velocity) = 0;
    virtual Vector2 Velocity(const Rigidbody& rigidbody) const = 0;
    virtual Vector2 Position(const Rigidbody& rigidbody) const = 0;

    // --- colliders
    virtual void AttachCollider(Collider& collider) = 0;
    virtual void DetachCollider(Collider& collider) = 0;
    // After a layer or a friction change of one collider, or a matrix change for all.
    virtual void Refilter(Collider& collider) = 0;
    virtual void RefreshFriction(Collider& collider) = 0;
    virtual void RefilterAll() = 0;

    // --- frame
    // After `settings` changed.
    virtual void ApplySettings() = 0;
    // Brings the world up to date with the objects before a step or a query.
    virtual void SyncBeforeUse() = 0;
    virtual void SyncMovedTransforms() = 0;
    virtual void Step(float h) = 0;
    virtual void WriteBack() = 0;

    virtual size_t BodyCount() const = 0;
    virtual size_t StaticCount() const = 0;

    // --- queries, on the world as it is after SyncBeforeUse.
    // Every collider on the mask whose shape overlaps the circle, in no particular order.
    virtual void CollectCircle(Vector2 centre, float radius, LayerMask mask,
                               std::vector<Candidate>& out) = 0;
    // The nearest collider on the mask along the segment, not counting those containing `from`.
    virtual std::optional<RayHit2D> CastRay(Vector2 from, Vector2 to, LayerMask mask) = 0;

    PhysicsSettings settings;
    CollisionMatrix matrix;
    std::vector<Candidate> candidates;  // query scratch

protected:
    // A Rigidbody came into the world: the colliders on its object and below that belong to it
    // now (they sat on another body or on static bodies of their own) move onto it.
    void AdoptColliders(GameObject& object, Rigidbody& rigidbody);
    // A collider whose Rigidbody has yet to enter the world waits for it.
    void WaitForBody(Collider& collider);
    // Colliders left waiting (their Rigidbody went away, or never came) find their place, once
    // the frame's enable and disable steps are over.
    void AttachOrphans();

private:
    std::vector<WeakRef<Collider>> orphans_;
    std::vector<WeakRef<Collider>> orphanScratch_;
};

}  // namespace Engine::detail
