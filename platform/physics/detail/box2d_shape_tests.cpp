/*
 * Measures how far a fixture's shape lies from a point, comparing squared distances so that no
 * root is needed. Circles are tested in world space, polygons in their body's frame. A point test
 * is a circle test with radius 0, and other shape types never overlap.
 */
#include "platform/physics/detail/box2d_shape_tests.h"

#include <algorithm>

namespace Engine::detail {
namespace {

const b2Transform& TransformOf(const b2Fixture& f) {
    return f.GetBody()->GetTransform();
}

// The squared distance from a point to a convex polygon in its own frame; 0 inside.
float PolygonDistanceSquared(const b2PolygonShape& polygon, b2Vec2 q) {
    bool inside = true;
    // The normals point outwards, so being in front of a single edge puts the point outside.
    for (int i = 0; i < polygon.m_count; ++i)
        if (b2Dot(polygon.m_normals[i], q - polygon.m_vertices[i]) > 0.f) {
            inside = false;
            break;
        }
    if (inside) return 0.f;
    float best = b2_maxFloat;
    for (int i = 0; i < polygon.m_count; ++i) {
        b2Vec2 a = polygon.m_vertices[i];
        b2Vec2 b = polygon.m_vertices[(i + 1) % polygon.m_count];
        b2Vec2 edge = b - a;
        // Clamping keeps the closest point on the edge: from (0,0) to (2,0) with q at (3,1), 1.5
        // becomes 1 and the squared distance is 2.
        float t = std::clamp(b2Dot(q - a, edge) / b2Dot(edge, edge), 0.f, 1.f);
        b2Vec2 closest = a + t * edge;
        best = std::min(best, b2DistanceSquared(q, closest));
    }
    return best;
}

}  // namespace

bool ShapeOverlapsCircle(const b2Fixture& f, b2Vec2 centre, float radius) {
    const b2Shape* shape = f.GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
        const auto& circle = static_cast<const b2CircleShape&>(*shape);
        float reach = circle.m_radius + radius;
        return b2DistanceSquared(b2Mul(TransformOf(f), circle.m_p), centre) <= reach * reach;
    }
    if (shape->GetType() == b2Shape::e_polygon) {
        const auto& polygon = static_cast<const b2PolygonShape&>(*shape);
        // The body's transform only rotates and shifts, so the radius holds in its frame too.
        return PolygonDistanceSquared(polygon, b2MulT(TransformOf(f), centre)) <= radius * radius;
    }
    return false;
}

bool ShapeContainsPoint(const b2Fixture& f, b2Vec2 point) {
    return ShapeOverlapsCircle(f, point, 0.f);
}

b2Vec2 ShapeCentre(const b2Fixture& f) {
    const b2Shape* shape = f.GetShape();
    if (shape->GetType() == b2Shape::e_circle)
        return b2Mul(TransformOf(f), static_cast<const b2CircleShape&>(*shape).m_p);
    if (shape->GetType() == b2Shape::e_polygon)
        return b2Mul(TransformOf(f), static_cast<const b2PolygonShape&>(*shape).m_centroid);
    return TransformOf(f).p;
}

}  // namespace Engine::detail
