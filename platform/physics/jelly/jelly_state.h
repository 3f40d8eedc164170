/*
 * Declares the backend that PhysicsWorld drives through the Backend interface when the jelly
 * solver is chosen. Component calls edit the arrays of one shared world, the solver steps those
 * arrays, and the queries read them directly. The sync calls belong before Step and WriteBack
 * after it, so that moves made by code are taken in before positions are written out.
 */
#pragma once

// The jelly backend: keeps the solver's world (jelly_world.h) in step with the components and
// answers the queries over it.

#include <vector>

#include "platform/engine/weak_ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/backend.h"
#include "platform/physics/jelly/jelly_solver.h"
#include "platform/physics/jelly/jelly_world.h"
#include "platform/physics/rigidbody.h"

namespace Engine {
class PhysicsWorld;
}

namespace Engine::detail {

class JellyState final : public Backend {
public:
    JellyState(PhysicsWorld& owner, const PhysicsSettings& settings);
    ~JellyState() override;

    void AddBody(Rigidbody& rigidbody) override;
    void RemoveBody(Rigidbody& rigidbody) override;
    void ApplyMass(Rigidbody& rigidbody) override;
    void ApplyKinematic(Rigidbody& rigidbody) override;
    void Teleport(Rigidbody& rigidbody, Vector2 position) override;
    void SetVelocity(Rigidbody& rigidbody, Vector2 velocity) override;
    Vector2 Velocity(const Rigidbody& rigidbody) const override;
    Vector2 Position(const Rigidbody& rigidbody) const override;

    void AttachCollider(Collider& collider) override;
    void DetachCollider(Collider& collider) override;
    void Refilter(Collider& collider) override;
    void RefreshFriction(Collider& collider) override;
    // Nothing to update here: a changed collision matrix is passed to the solver with the next
    // Step.
    void RefilterAll() override {}  // contacts are found anew each step

    void ApplySettings() override;
    void SyncBeforeUse() override;
    void SyncMovedTransforms() override;
    void Step(float h) override;
    void WriteBack() override;

    size_t BodyCount() const override { return world_.BodyCount(); }
    size_t StaticCount() const override { return world_.statics.size(); }

    void CollectCircle(Vector2 centre, float radius, LayerMask mask,
                       std::vector<Candidate>& out) override;
    std::optional<RayHit2D> CastRay(Vector2 from, Vector2 to, LayerMask mask) override;

    const jelly::Solver& solver() const { return solver_; }

private:
    float FrictionOf(const Collider& collider) const;
    jelly::ShapeGeometry GeometryOf(const Collider& collider, float angleDegrees) const;
    void SyncStatics();
    // Both removals move the last element into the gap, so an index held across a call may name
    // another shape afterwards.
    void RemoveShape(uint32_t shape);
    void RemoveStatic(uint32_t slot);

    // Not owned; handed to each body and collider as its world pointer.
    PhysicsWorld* owner_;
    // Holds raw pointers to components, so they must be removed from it before they are destroyed.
    jelly::World world_;
    jelly::Solver solver_;
};

}  // namespace Engine::detail
