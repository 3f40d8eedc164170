#pragma once

#include <box2d/box2d.h>

// Exact tests of a fixture's shape in world space. Box2D's own overlap test pads polygons with
// their collision skin and its tree query only compares bounding boxes; the queries need the
// shapes as the game sees them.
namespace Engine::detail {

bool ShapeContainsPoint(const b2Fixture& fixture, b2Vec2 point);
// Touching counts as overlapping.
bool ShapeOverlapsCircle(const b2Fixture& fixture, b2Vec2 centre, float radius);
b2Vec2 ShapeCentre(const b2Fixture& fixture);

}  // namespace Engine::detail
