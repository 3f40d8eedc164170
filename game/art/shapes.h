#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/engine/math.h"
#include "platform/render/renderer.h"

// Small shape painters the jelly marks need beyond the engine's circles and rings. Coordinates
// are bitmap pixels (origin top left, y down); every shape is antialiased by supersampling and
// composited over what is there.
namespace Game::Art::Shapes {

using Engine::Bitmap;
using Engine::Color;
using Engine::Vector2;

// Whether a point (pixels) is inside the shape.
using Inside = std::function<bool(Vector2)>;

// Paints colour where `inside` holds, within the box, 4x4 samples a pixel.
void FillRegion(Bitmap& bitmap, Engine::Rect box, const Inside& inside, Color color);
// Paints a per-point colour (alpha included) where `inside` holds.
void ShadeRegion(Bitmap& bitmap, Engine::Rect box, const Inside& inside,
                 const std::function<Color(Vector2)>& shade);

bool InPolygon(std::span<const Vector2> points, Vector2 p);
// Whether the point is inside the rectangle with its corners rounded by `corner` pixels.
bool InRoundedRect(Engine::Rect r, float corner, Vector2 p);
// The colour t of the way from a to b, alpha included.
Color Mix(Color a, Color b, float t);
void FillPolygon(Bitmap& bitmap, std::span<const Vector2> points, Color color);

// The outline points of a star with `tips` tips, one pointing up.
std::vector<Vector2> StarPoints(Vector2 centre, float outer, float inner, int tips);
// A four-pointed twinkle, thin arms.
void FillSparkle(Bitmap& bitmap, Vector2 centre, float size, Color color);
// A heart whose bounding box is about 2 x size wide and tall, centred.
bool InHeart(Vector2 centre, float size, Vector2 p);
void FillHeart(Bitmap& bitmap, Vector2 centre, float size, Color color);
void FillEllipse(Bitmap& bitmap, Vector2 centre, Vector2 radii, Color color);
// A ring arc band between radius - thickness and radius, from angle a0 to a1 (radians,
// 0 = right, growing clockwise on screen).
void StrokeArc(Bitmap& bitmap, Vector2 centre, float radius, float thickness, float a0, float a1,
               Color color);

}  // namespace Game::Art::Shapes
