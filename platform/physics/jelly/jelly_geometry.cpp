/*
 * Measures how circles and rotated boxes face each other, bounds them in the world, and answers
 * overlap and segment queries. Contact tests go through Between, which picks the routine for the
 * two kinds of shape and keeps the normal pointing from its first argument to its second. Most box
 * work is done in the box's own frame, where its faces line up with the axes, and normals are
 * turned back afterwards. Contacts and bounds include the box skin; overlap and segment queries
 * use the bare box. Nothing is kept between calls.
 */
#include "platform/physics/jelly/jelly_geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::detail::jelly {
namespace {

// Into and out of a box's own frame.
Vector2 ToLocal(const ShapeGeometry& g, Vector2 v) {
    // The inverse rotation is the transpose, so this undoes ToWorld only while cos and sin belong
    // to the same angle.
    return {g.cos * v.x + g.sin * v.y, -g.sin * v.x + g.cos * v.y};
}
Vector2 ToWorld(const ShapeGeometry& g, Vector2 v) {
    return {g.cos * v.x - g.sin * v.y, g.sin * v.x + g.cos * v.y};
}

float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// Half the box's width along a unit axis.
float Extent(const ShapeGeometry& g, Vector2 axis) {
    const Vector2 local = ToLocal(g, axis);
    // Taking absolute values picks the furthest corner without visiting all four. A box with half
    // sizes 0.5 turned by 45 degrees reaches about 0.707 along x.
    return g.half.x * std::fabs(local.x) + g.half.y * std::fabs(local.y);
}

// The squared distance from a point to the box, 0 inside; `inside` tells which.
float BoxDistanceSquared(const ShapeGeometry& g, Vector2 centre, Vector2 point) {
    const Vector2 q = ToLocal(g, point - centre);
    const float dx = std::max(std::fabs(q.x) - g.half.x, 0.f);
    const float dy = std::max(std::fabs(q.y) - g.half.y, 0.f);
    return dx * dx + dy * dy;
}

// Boxes against each other by separating axes: the face normal of either box along which they
// are furthest apart.
Proximity BoxBox(const ShapeGeometry& a, Vector2 ca, const ShapeGeometry& b, Vector2 cb) {
    const Vector2 d = cb - ca;
    const Vector2 axes[4] = {ToWorld(a, {1.f, 0.f}), ToWorld(a, {0.f, 1.f}), ToWorld(b, {1.f, 0.f}),
                             ToWorld(b, {0.f, 1.f})};
    Proximity best{{1.f, 0.f}, -std::numeric_limits<float>::max()};
    for (Vector2 axis : axes) {
        const float along = Dot(d, axis);
        const float gap = std::fabs(along) - Extent(a, axis) - Extent(b, axis);
        // The axis is flipped to point from a to b. The strict comparison lets the earlier axis
        // win a tie, so equal gaps give a repeatable normal.
        if (gap > best.separation) best = {along < 0.f ? Vector2{-axis.x, -axis.y} : axis, gap};
    }
    // One skin for each box. Unrotated boxes with half sizes 0.5 and centres (0.8, 0.1) apart have
    // gaps -0.2 and -0.9, so x wins and the result is -0.21.
    best.separation -= 2.f * kBoxSkin;
    return best;
}

}  // namespace

Proximity CircleCircle(Vector2 a, float ra, Vector2 b, float rb) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float d = std::sqrt(dx * dx + dy * dy);
    // Two centres on the same spot part sideways, the same way every run.
    if (d < 1e-6f) return {{1.f, 0.f}, -ra - rb};
    return {{dx / d, dy / d}, d - ra - rb};
}

Proximity CircleBox(Vector2 circle, float radius, const ShapeGeometry& box, Vector2 boxCentre) {
    const Vector2 q = ToLocal(box, circle - boxCentre);
    const Vector2 clamped{std::clamp(q.x, -box.half.x, box.half.x),
                          std::clamp(q.y, -box.half.y, box.half.y)};
    Vector2 outward;  // from the box towards the circle, in the box's frame
    float distance;
    // Clamping leaves a point within the box unchanged, so exact equality is enough. A centre
    // exactly on a face also comes here, which keeps the other branch from dividing by zero.
    if (clamped.x == q.x && clamped.y == q.y) {
        // The centre is inside: out through the nearest face.
        const float dx = box.half.x - std::fabs(q.x);
        const float dy = box.half.y - std::fabs(q.y);
        if (dx < dy) {
            outward = {q.x < 0.f ? -1.f : 1.f, 0.f};
            distance = -dx;
        } else {
            outward = {0.f, q.y < 0.f ? -1.f : 1.f};
            distance = -dy;
        }
    } else {
        const Vector2 d = q - clamped;
        distance = std::sqrt(d.x * d.x + d.y * d.y);
        outward = {d.x / distance, d.y / distance};
    }
    const Vector2 n = ToWorld(box, outward);
    // From the circle to the box.
    return {{-n.x, -n.y}, distance - radius - kBoxSkin};
}

Proximity Between(const PlacedShape& a, const PlacedShape& b) {
    const ShapeGeometry& ga = *a.geometry;
    const ShapeGeometry& gb = *b.geometry;
    if (!ga.box && !gb.box) return CircleCircle(a.centre, ga.radius, b.centre, gb.radius);
    if (!ga.box) return CircleBox(a.centre, ga.radius, gb, b.centre);
    if (!gb.box) {
        // CircleBox answers from circle to box, but here the box comes first, so the normal has to
        // be reversed.
        Proximity p = CircleBox(b.centre, gb.radius, ga, a.centre);
        return {{-p.normal.x, -p.normal.y}, p.separation};
    }
    return BoxBox(ga, a.centre, gb, b.centre);
}

void Bounds(const PlacedShape& shape, Vector2& lower, Vector2& upper) {
    const ShapeGeometry& g = *shape.geometry;
    Vector2 reach{g.radius, g.radius};
    if (g.box) {
        // These are the box's extents along the world axes, widened by the skin so that the bounds
        // agree with the contact tests.
        reach = {g.half.x * std::fabs(g.cos) + g.half.y * std::fabs(g.sin) + kBoxSkin,
                 g.half.x * std::fabs(g.sin) + g.half.y * std::fabs(g.cos) + kBoxSkin};
    }
    lower = shape.centre - reach;
    upper = shape.centre + reach;
}

bool OverlapsCircle(const PlacedShape& shape, Vector2 centre, float radius) {
    const ShapeGeometry& g = *shape.geometry;
    if (!g.box) {
        const float reach = g.radius + radius;
        const Vector2 d = centre - shape.centre;
        return Dot(d, d) <= reach * reach;
    }
    return BoxDistanceSquared(g, shape.centre, centre) <= radius * radius;
}

std::optional<RayCrossing> CastSegment(const PlacedShape& shape, Vector2 from, Vector2 to) {
    const ShapeGeometry& g = *shape.geometry;
    const Vector2 d = to - from;
    if (!g.box) {
        const Vector2 m = from - shape.centre;
        const float c = Dot(m, m) - g.radius * g.radius;
        if (c <= 0.f) return std::nullopt;  // starts inside
        const float a = Dot(d, d);
        const float b = Dot(m, d);
        const float disc = b * b - a * c;
        // A zero-length segment has no direction to solve for, a negative discriminant misses the
        // circle, and a positive b means moving away from it.
        if (a <= 0.f || disc < 0.f || b > 0.f) return std::nullopt;
        // The smaller root is the entry point; the larger one is where the line leaves.
        const float t = (-b - std::sqrt(disc)) / a;
        if (t < 0.f || t > 1.f) return std::nullopt;
        const Vector2 n = (m + d * t) / g.radius;
        return RayCrossing{t, n};
    }
    // Slabs in the box's frame.
    const Vector2 p = ToLocal(g, from - shape.centre);
    const Vector2 v = ToLocal(g, d);
    if (std::fabs(p.x) <= g.half.x && std::fabs(p.y) <= g.half.y) return std::nullopt;
    // The segment is inside the box while it is between both pairs of faces, so the latest entry
    // and the earliest exit bound the crossing.
    float enter = 0.f, leave = 1.f;
    Vector2 normal{};
    const float origin[2] = {p.x, p.y}, dir[2] = {v.x, v.y}, half[2] = {g.half.x, g.half.y};
    for (int axis = 0; axis < 2; ++axis) {
        // Running parallel to these faces, it either misses altogether or is limited by the other
        // axis alone; skipping also avoids a division by zero.
        if (std::fabs(dir[axis]) < 1e-12f) {
            if (std::fabs(origin[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        float t0 = (-half[axis] - origin[axis]) / dir[axis];
        float t1 = (half[axis] - origin[axis]) / dir[axis];
        float side = -1.f;
        // Travel towards the negative side meets the positive face first, so the times swap and
        // the normal turns with them.
        if (t0 > t1) {
            std::swap(t0, t1);
            side = 1.f;
        }
        // With half size 1, from x = -3 to x = 1, t0 is 0.5 and the normal is (-1, 0).
        if (t0 > enter) {
            enter = t0;
            normal = axis == 0 ? Vector2{side, 0.f} : Vector2{0.f, side};
        }
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    return RayCrossing{enter, ToWorld(g, normal)};
}

}  // namespace Engine::detail::jelly
