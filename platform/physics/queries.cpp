#include <algorithm>
#include <cmath>

#include "platform/physics/detail/physics_state.h"
#include "platform/physics/detail/shape_tests.h"
#include "platform/physics/physics_world.h"

namespace Engine {
namespace {

using detail::ColliderOf;
using Candidate = detail::PhysicsState::Candidate;
using Candidates = std::vector<Candidate>;

// Collects the colliders on the mask's layers whose shape overlaps a circle, with their centre's
// squared distance for ordering. A radius of 0 is a point test.
class CircleQuery final : public b2QueryCallback {
public:
    CircleQuery(b2Vec2 centre, float radius, LayerMask mask, Candidates& out)
        : centre_(centre), radius_(radius), mask_(mask), out_(&out) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider* c = ColliderOf(fixture);
        if (mask_.Contains(c->layer()) && detail::ShapeOverlapsCircle(*fixture, centre_, radius_))
            out_->push_back({c, b2DistanceSquared(detail::ShapeCentre(*fixture), centre_)});
        return true;
    }

private:
    b2Vec2 centre_;
    float radius_;
    LayerMask mask_;
    Candidates* out_;
};

// Keeps the nearest collider on the mask's layers along a segment.
class ClosestRay final : public b2RayCastCallback {
public:
    explicit ClosestRay(LayerMask mask) : mask_(mask) {}

    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider* c = ColliderOf(fixture);
        if (!mask_.Contains(c->layer())) return -1.f;  // not this one: go on unclipped
        hit_ = c;
        point_ = point;
        normal_ = normal;
        fraction_ = fraction;
        return fraction;  // only nearer hits from now on
    }

    Collider* hit_ = nullptr;
    b2Vec2 point_ = b2Vec2_zero;
    b2Vec2 normal_ = b2Vec2_zero;
    float fraction_ = 1.f;

private:
    LayerMask mask_;
};

void Collect(b2World& world, b2Vec2 centre, float radius, LayerMask mask, Candidates& out) {
    out.clear();
    CircleQuery query(centre, radius, mask, out);
    b2AABB box;
    box.lowerBound = centre - b2Vec2(radius, radius);
    box.upperBound = centre + b2Vec2(radius, radius);
    world.QueryAABB(&query, box);
    // Tree order means nothing to the game; nearest first does (the pick under a finger).
    std::stable_sort(out.begin(), out.end(),
                     [](const Candidate& a, const Candidate& b) { return a.order < b.order; });
}

}  // namespace

size_t PhysicsWorld::OverlapCircle(Vector2 centre, float radius, LayerMask mask,
                                   std::vector<Collider*>& out) {
    out.clear();
    if (!(radius >= 0.f)) return 0;
    detail::PhysicsState& s = *state_;
    s.SyncBeforeUse();
    Collect(s.world, detail::ToB2(centre), detail::ToB2(radius), mask, s.candidates);
    for (const Candidate& c : s.candidates) out.push_back(c.collider);
    return out.size();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
    float length = ray.direction.Magnitude();
    if (!(length > 0.f) || !(maxDistance >= 0.f)) return std::nullopt;
    Vector3 d = ray.direction / length;
    constexpr float kParallel = 1e-6f;
    if (std::fabs(d.z) < kParallel) {
        // Along the play plane, or beside it.
        if (std::fabs(ray.origin.z) > b2_linearSlop) return std::nullopt;
        return Raycast2D(ray.origin.XY(), d.XY(), maxDistance, mask);
    }
    float t = -ray.origin.z / d.z;
    if (t < 0.f || t > maxDistance) return std::nullopt;
    Vector3 p = ray.origin + d * t;
    detail::PhysicsState& s = *state_;
    s.SyncBeforeUse();
    Collect(s.world, detail::ToB2(p.XY()), 0.f, mask, s.candidates);
    if (s.candidates.empty()) return std::nullopt;
    return RaycastHit{
        s.candidates.front().collider, {p.x, p.y, 0.f}, t, {0.f, 0.f, d.z > 0.f ? -1.f : 1.f}};
}

std::optional<RaycastHit> PhysicsWorld::Raycast2D(Vector2 origin, Vector2 direction, float distance,
                                                  LayerMask mask) {
    float length = direction.Magnitude();
    if (!(length > 0.f) || !(distance > 0.f)) return std::nullopt;
    Vector2 d = direction / length;
    detail::PhysicsState& s = *state_;
    s.SyncBeforeUse();
    ClosestRay ray(mask);
    s.world.RayCast(&ray, detail::ToB2(origin), detail::ToB2(origin + d * distance));
    if (!ray.hit_) return std::nullopt;
    const Vector2 point = detail::FromB2(ray.point_);
    return RaycastHit{ray.hit_,
                      {point.x, point.y, 0.f},
                      ray.fraction_ * distance,
                      {ray.normal_.x, ray.normal_.y, 0.f}};
}

}  // namespace Engine
