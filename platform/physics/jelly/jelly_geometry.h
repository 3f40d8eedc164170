#pragma once

// The shapes of the jelly solver in world space, and the exact tests between them: contacts,
// overlaps with a query circle, and rays. Bodies never rotate, so a shape's pose is fixed
// relative to its body; a box keeps the angle it had when it joined.

#include <optional>

#include "platform/engine/math.h"

namespace Engine::detail::jelly {

struct ShapeGeometry {
    bool box = false;
    float radius = 0.5f;         // circles
    Vector2 half{};              // boxes
    float cos = 1.f, sin = 0.f;  // the box's rotation
};

// A shape placed in the world.
struct PlacedShape {
    const ShapeGeometry* geometry;
    Vector2 centre;
};

// How two shapes face each other: `normal` points from the first to the second, `separation`
// is the gap along it (negative when they overlap).
struct Proximity {
    Vector2 normal;
    float separation;
};

// Boxes keep a thin skin, so that shapes resting on them settle just outside rather than
// flickering in and out of contact.
inline constexpr float kBoxSkin = 0.005f;

Proximity CircleCircle(Vector2 a, float ra, Vector2 b, float rb);
Proximity CircleBox(Vector2 circle, float radius, const ShapeGeometry& box, Vector2 boxCentre);
Proximity Between(const PlacedShape& a, const PlacedShape& b);

// The smallest axis-aligned box around the shape.
void Bounds(const PlacedShape& shape, Vector2& lower, Vector2& upper);

// Touching counts as overlapping. A radius of 0 tests a point.
bool OverlapsCircle(const PlacedShape& shape, Vector2 centre, float radius);

struct RayCrossing {
    float fraction;
    Vector2 normal;
};
// Where the segment from `from` to `to` enters the shape; none if it starts inside.
std::optional<RayCrossing> CastSegment(const PlacedShape& shape, Vector2 from, Vector2 to);

}  // namespace Engine::detail::jelly
