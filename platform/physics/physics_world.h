#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/math.h"
#include "platform/engine/ray.h"
#include "platform/engine/runtime.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics_settings.h"

namespace Engine {

class Collider;

namespace detail {
class Backend;
}

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;         // where the ray meets the collider, z = 0
    float distance = 0.f;  // along the ray, in world units
    Vector3 normal;        // of the surface hit, facing the ray
};

// The runtime's 2D physics: rigid bodies and colliders of the objects, simulated in the z = 0
// plane (the camera looks along z, so a 2D solver is exact for this game). There is no gravity:
// the game sets the velocities itself every frame.
//
// Each frame, in FixedUpdate, the world:
//   1. moves static colliders whose transforms moved (walls follow the play area),
//   2. teleports bodies whose transforms were moved by code since the last step (a pooled
//      jelly placed at a new spot),
//   3. steps by the frame's delta time (clamped, split into sub-steps only for long frames),
//   4. writes every body's position back into its transform (x and y; z stays 0).
// Step(dt) does the same without a runtime frame, for tests and benchmarks.
//
// Everything runs on the main thread; the jelly solver spreads a step over the job system's
// threads with the same result for any thread count.
class PhysicsWorld : public System {
public:
    explicit PhysicsWorld(PhysicsSettings settings = {});
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The runtime's physics world, added on first use.
    static PhysicsWorld& Of(Runtime& runtime);

    const PhysicsSettings& settings() const;
    void SetSettings(const PhysicsSettings& settings);

    void FixedUpdate(Runtime& runtime) override;
    void Step(float deltaTime);

    // --- layers. Changes apply to existing contacts from the next step.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const;
    const CollisionMatrix& collisionMatrix() const;

    // --- queries. They see the bodies where the last step left them and static colliders
    // where their transforms are now.

    // Every collider on the mask's layers whose shape overlaps the circle (touching counts),
    // nearest centre first. `out` is cleared first; returns its size.
    size_t OverlapCircle(Vector2 centre, float radius, LayerMask mask, std::vector<Collider*>& out);
    // A ray in 3D space, such as a camera ray through a screen point. Colliders are flat shapes
    // in the z = 0 plane: a ray crossing the plane hits the collider containing the crossing
    // point (the one whose centre is nearest when several do), at the plane's distance. A ray
    // lying in the plane is cast in 2D. The direction need not be unit length; distances are
    // in world units.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                      LayerMask mask = LayerMask::All());
    // The first collider along the 2D ray within the distance. A collider that contains the
    // origin is not hit.
    std::optional<RaycastHit> Raycast2D(Vector2 origin, Vector2 direction, float distance,
                                        LayerMask mask = LayerMask::All());

    PhysicsBackend backend() const;

    // Rigidbodies in the world (simulated or kinematic) and static colliders.
    size_t bodyCount() const;
    size_t staticColliderCount() const;

private:
    friend class Rigidbody;
    friend class Collider;
    detail::Backend& state() { return *state_; }

    std::unique_ptr<detail::Backend> state_;
};

}  // namespace Engine
