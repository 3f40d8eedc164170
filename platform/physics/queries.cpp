/*
 * Answers which colliders touch a circle and what a ray meets first. Circle queries, and rays that
 * cross the play plane z = 0, go through Collect, which syncs the backend and leaves sorted
 * results in its shared candidates list, so callers read that list before starting another query.
 * Rays lying in the plane go to the backend's own ray cast instead.
 */
#include <algorithm>
#include <cmath>

#include "platform/physics/detail/backend.h"
#include "platform/physics/physics_world.h"

namespace Engine {
namespace {

using detail::Candidate;

// Below this distance from the plane a ray along it is cast in 2D.
constexpr float kPlaneSlop = 0.005f;

void Collect(detail::Backend& s, Vector2 centre, float radius, LayerMask mask) {
    s.SyncBeforeUse();
    s.CollectCircle(centre, radius, mask, s.candidates);
    // Storage order means nothing to the game; nearest first does (the pick under a finger).
    std::stable_sort(s.candidates.begin(), s.candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
}

}  // namespace

size_t PhysicsWorld::OverlapCircle(Vector2 centre, float radius, LayerMask mask,
                                   std::vector<Collider*>& out) {
    out.clear();
    // Written as a negation so that NaN is refused along with negative radii; zero passes and
    // makes a point query.
    if (!(radius >= 0.f)) return 0;
    Collect(*state_, centre, radius, mask);
    for (const Candidate& c : state_->candidates) out.push_back(c.collider);
    return out.size();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    float length = ray.direction.Magnitude();
    if (!(length > 0.f) || !(maxDistance >= 0.f)) return std::nullopt;
    // With a unit direction, t below is a distance in world units and can be compared with
    // maxDistance.
    Vector3 d = ray.direction / length;
    constexpr float kParallel = 1e-6f;
    // Tested before the division by d.z, which would blow up for a ray that hardly approaches the
    // plane.
    if (std::fabs(d.z) < kParallel) {
        // Along the play plane, or beside it.
        if (std::fabs(ray.origin.z) > kPlaneSlop) return std::nullopt;
        return Raycast2D(ray.origin.XY(), d.XY(), maxDistance, mask);
    }
    // From z = -10 with d.z = 1, t is 10: a miss if maxDistance is 5. A negative t means the plane
    // lies behind the origin.
    float t = -ray.origin.z / d.z;
    if (t < 0.f || t > maxDistance) return std::nullopt;
    Vector3 p = ray.origin + d * t;
    Collect(*state_, p.XY(), 0.f, mask);
    if (state_->candidates.empty()) return std::nullopt;
    return RaycastHit{state_->candidates.front().collider,
                      {p.x, p.y, 0.f},
                      t,
                      {0.f, 0.f, d.z > 0.f ? -1.f : 1.f}};
}

std::optional<RaycastHit> PhysicsWorld::Raycast2D(Vector2 origin, Vector2 direction, float distance,
                                                  LayerMask mask) {
    float length = direction.Magnitude();
    // Zero distance is refused here, since both ends of the segment would coincide.
    if (!(length > 0.f) || !(distance > 0.f)) return std::nullopt;
    Vector2 d = direction / length;
    detail::Backend& s = *state_;
    s.SyncBeforeUse();
    auto hit = s.CastRay(origin, origin + d * distance, mask);
    if (!hit) return std::nullopt;
    // The hit's fraction runs along the segment: 0.25 of a distance of 8 is reported as 2.
    return RaycastHit{hit->collider,
                      {hit->point.x, hit->point.y, 0.f},
                      hit->fraction * distance,
                      {hit->normal.x, hit->normal.y, 0.f}};
}

}  // namespace Engine
