#include "platform/physics/detail/box2d_shape_tests.h"
#include "platform/physics/detail/box2d_state.h"

namespace Engine::detail {
namespace {

using Candidates = std::vector<Candidate>;

// Collects the colliders on the mask's layers whose shape overlaps a circle, with their centre's
// squared distance for ordering. A radius of 0 is a point test.
class CircleQuery final : public b2QueryCallback {
public:
    CircleQuery(b2Vec2 centre, float radius, LayerMask mask, Candidates& out)
        : centre_(centre), radius_(radius), mask_(mask), out_(&out) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider* c = ColliderOf(fixture);
        if (mask_.Contains(c->layer()) && ShapeOverlapsCircle(*fixture, centre_, radius_))
            out_->push_back({c, b2DistanceSquared(ShapeCentre(*fixture), centre_)});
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

}  // namespace

void Box2DState::CollectCircle(Vector2 centre, float radius, LayerMask mask, Candidates& out) {
    out.clear();
    const b2Vec2 c = ToB2(centre);
    const float r = ToB2(radius);
    CircleQuery query(c, r, mask, out);
    b2AABB box;
    box.lowerBound = c - b2Vec2(r, r);
    box.upperBound = c + b2Vec2(r, r);
    world.QueryAABB(&query, box);
}

std::optional<RayHit2D> Box2DState::CastRay(Vector2 from, Vector2 to, LayerMask mask) {
    ClosestRay ray(mask);
    world.RayCast(&ray, ToB2(from), ToB2(to));
    if (!ray.hit_) return std::nullopt;
    return RayHit2D{ray.hit_, FromB2(ray.point_), {ray.normal_.x, ray.normal_.y}, ray.fraction_};
}

}  // namespace Engine::detail
