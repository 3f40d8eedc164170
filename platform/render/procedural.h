#pragma once

#include <cstdint>

#include "platform/engine/math.h"
#include "platform/render/renderer.h"

// The game's art is generated, not loaded: jellies, buttons and the play area are drawn into
// Bitmaps with these antialiased shapes. Bitmap coordinates are pixels with the origin at the
// top left (rows from the top, as Bitmap stores them); pixel centres sit at +0.5. Every shape is
// composited over what the bitmap already holds ("source over", straight alpha).
namespace Engine::ProceduralArt {

uint32_t Pack(Color c);
Color Unpack(uint32_t pixel);
// Composites c over the pixel, with coverage scaling c's alpha. Outside the bitmap: nothing.
void Blend(Bitmap& bitmap, int x, int y, Color c, float coverage = 1.f);

void FillCircle(Bitmap& bitmap, Vector2 centre, float radius, Color color);
// A band between radius - thickness and radius.
void StrokeRing(Bitmap& bitmap, Vector2 centre, float radius, float thickness, Color color);
void FillRoundedRect(Bitmap& bitmap, Rect rect, float cornerRadius, Color color);
void FillVerticalGradient(Bitmap& bitmap, Rect rect, Color top, Color bottom);
// Soft light fading smoothly from the colour at the centre to nothing at the radius.
void AddGlow(Bitmap& bitmap, Vector2 centre, float radius, Color color);

struct BallShading {
    Color base{0.3f, 0.8f, 0.4f, 1.f};
    float rimDarkening = 0.45f;  // how much darker the edge is than the middle, 0..1
    float highlight = 0.75f;     // strength of the glossy spot, 0..1
    // The spot's centre relative to the ball's, in radii (x right, y down: up-left by default).
    Vector2 highlightOffset{-0.32f, -0.38f};
    float highlightSize = 0.5f;  // the spot's radius, in radii
};
void DrawGlossyBall(Bitmap& bitmap, Vector2 centre, float radius, const BallShading& shading);

// Whole pictures with the shape centred and a pixel of room for the antialiased edge.
Bitmap Circle(int diameter, Color color);
Bitmap Ring(int diameter, float thickness, Color color);
Bitmap RoundedRect(int width, int height, float cornerRadius, Color color);
Bitmap VerticalGradient(int width, int height, Color top, Color bottom);
Bitmap Glow(int diameter, Color color);
Bitmap GlossyBall(int diameter, const BallShading& shading);

}  // namespace Engine::ProceduralArt
