/*
 * Paints antialiased shapes into bitmaps on the CPU. Each shape takes the pixel box it may touch,
 * works out a colour and a coverage at each pixel centre, and lets Blend lay that over what is
 * already there, so shapes can be stacked in call order. Most shapes get their coverage from a
 * signed distance in pixels; the gradient uses overlap and the glow a falloff. The functions
 * returning a Bitmap are wrappers that size a new one and draw a single shape into it.
 */
#include "platform/render/procedural.h"

#include <algorithm>
#include <cmath>

namespace Engine::ProceduralArt {
namespace {

// Eases from 0 at edge0 to 1 at edge1 with no slope at either end. The edges must differ, because
// their difference is the divisor.
float Smoothstep(float edge0, float edge1, float x) {
    float t = Mathf::Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.f - 2.f * t);
}

// Signed distance to an edge (negative inside) to the share of a pixel that is covered.
float Coverage(float signedDistance) {
    // An edge through the pixel centre gives 0.5; half a pixel inside gives 1 and half a pixel
    // outside gives 0. Distances must therefore be in pixels.
    return Mathf::Clamp01(0.5f - signedDistance);
}

struct PixelRange {
    int x0, y0, x1, y1;  // half-open
};

// The pixels that a box from (left, top) to (right, bottom) touches, clipped to the bitmap.
PixelRange Touched(const Bitmap& b, float left, float top, float right, float bottom) {
    // Floor and ceil widen the box to whole pixels. A box entirely off the bitmap leaves an empty
    // range, and the loops over it do nothing.
    return {std::max(0, int(std::floor(left))), std::max(0, int(std::floor(top))),
            std::min(b.width, int(std::ceil(right))), std::min(b.height, int(std::ceil(bottom)))};
}

template <class Shade>  // Shade(px, py) -> (colour, coverage) at the pixel centre
void ForEachPixel(Bitmap& b, PixelRange r, Shade&& shade) {
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            // The half puts the sample at the pixel's centre, which is what Coverage expects.
            auto [color, coverage] = shade(float(x) + 0.5f, float(y) + 0.5f);
            if (coverage > 0.f) Blend(b, x, y, color, coverage);
        }
}

Vector2 Middle(int width, int height) {
    return {float(width) * 0.5f, float(height) * 0.5f};
}

}  // namespace

uint32_t Pack(Color c) {
    // Rounds to the nearest byte, so 0.5 becomes 128. Clamping first keeps a value above 1 from
    // spilling into the neighbouring channel.
    auto byte = [](float v) { return uint32_t(std::lround(Mathf::Clamp01(v) * 255.f)); };
    // Red sits in the lowest byte and alpha in the highest; Unpack reads the same order.
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

Color Unpack(uint32_t p) {
    return Color::FromBytes(uint8_t(p), uint8_t(p >> 8), uint8_t(p >> 16), uint8_t(p >> 24));
}

// Lays the colour over the pixel with alpha that is not premultiplied. Points outside the bitmap
// are ignored.
void Blend(Bitmap& bitmap, int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= bitmap.width || y >= bitmap.height) return;
    const float sa = Mathf::Clamp01(c.a * coverage);
    if (sa <= 0.f) return;
    uint32_t& pixel = bitmap.at(x, y);
    const Color d = Unpack(pixel);
    // The new paint hides its share of the old pixel, and what remains of the old alpha is added
    // to it.
    const float outA = sa + d.a * (1.f - sa);
    if (outA <= 0.f) {
        pixel = 0;
        return;
    }
    const float dw = d.a * (1.f - sa);
    // Dividing by the resulting alpha restores the plain colour. White at 0.5 over opaque black
    // gives mid grey at alpha 1, while over an empty pixel it stays white at alpha 0.5, so soft
    // edges do not darken.
    pixel = Pack({(c.r * sa + d.r * dw) / outA, (c.g * sa + d.g * dw) / outA,
                  (c.b * sa + d.b * dw) / outA, outA});
}

void FillCircle(Bitmap& b, Vector2 centre, float radius, Color color) {
    // One extra pixel on each side leaves room for the soft edge, which reaches half a pixel
    // beyond the radius.
    auto r = Touched(b, centre.x - radius - 1.f, centre.y - radius - 1.f, centre.x + radius + 1.f,
                     centre.y + radius + 1.f);
    ForEachPixel(b, r, [&](float px, float py) {
        float d = Vector2::Distance({px, py}, centre) - radius;
        return std::pair{color, Coverage(d)};
    });
}

void StrokeRing(Bitmap& b, Vector2 centre, float radius, float thickness, Color color) {
    // The radius is the outer edge. Radius 10 with thickness 4 gives a middle line at 8 and paint
    // from 6 to 10.
    const float mid = radius - thickness * 0.5f;
    auto r = Touched(b, centre.x - radius - 1.f, centre.y - radius - 1.f, centre.x + radius + 1.f,
                     centre.y + radius + 1.f);
    ForEachPixel(b, r, [&](float px, float py) {
        float d = std::fabs(Vector2::Distance({px, py}, centre) - mid) - thickness * 0.5f;
        return std::pair{color, Coverage(d)};
    });
}

void FillRoundedRect(Bitmap& b, Rect rect, float cornerRadius, Color color) {
    const Vector2 half{rect.width * 0.5f, rect.height * 0.5f};
    const Vector2 centre = rect.Center();
    // A corner radius larger than half the shorter side is cut down to it, which gives a pill
    // shape.
    const float radius = std::clamp(cornerRadius, 0.f, std::min(half.x, half.y));
    auto r = Touched(b, rect.x - 1.f, rect.y - 1.f, rect.x + rect.width + 1.f,
                     rect.y + rect.height + 1.f);
    ForEachPixel(b, r, [&](float px, float py) {
        // Distance to a box shrunk by the radius, minus the radius.
        float qx = std::fabs(px - centre.x) - (half.x - radius);
        float qy = std::fabs(py - centre.y) - (half.y - radius);
        float outside = Vector2{std::max(qx, 0.f), std::max(qy, 0.f)}.Magnitude();
        // The first term measures points beyond the shrunken box, the second those within it. For
        // half sizes 10 and 5 and radius 3, the middle has q = (-7, -2) and d = -5, the distance
        // to the nearest side.
        float d = outside + std::min(std::max(qx, qy), 0.f) - radius;
        return std::pair{color, Coverage(d)};
    });
}

void FillVerticalGradient(Bitmap& b, Rect rect, Color top, Color bottom) {
    // Also protects the division by the height below.
    if (rect.height <= 0.f || rect.width <= 0.f) return;
    const float right = rect.x + rect.width, lower = rect.y + rect.height;
    auto r = Touched(b, rect.x, rect.y, right, lower);
    ForEachPixel(b, r, [&](float px, float py) {
        // Edge pixels are covered by the part of them inside the rectangle.
        float cx = std::min(px + 0.5f, right) - std::max(px - 0.5f, rect.x);
        // A rectangle starting at y = 0.25 covers 0.75 of the first row. The two overlaps are
        // multiplied to give the covered area.
        float cy = std::min(py + 0.5f, lower) - std::max(py - 0.5f, rect.y);
        float t = Mathf::Clamp01((py - rect.y) / rect.height);
        return std::pair{Color::Lerp(top, bottom, t), Mathf::Clamp01(cx) * Mathf::Clamp01(cy)};
    });
}

void AddGlow(Bitmap& b, Vector2 centre, float radius, Color color) {
    if (radius <= 0.f) return;
    auto r = Touched(b, centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius);
    ForEachPixel(b, r, [&](float px, float py) {
        float t = Vector2::Distance({px, py}, centre) / radius;
        // Halfway out the strength is 0.75 * 0.75 = 0.5625. It reaches zero at the radius, so no
        // extra margin is needed around the box.
        float fall = t >= 1.f ? 0.f : (1.f - t * t) * (1.f - t * t);  // flat at both ends
        return std::pair{color, fall};
    });
}

void DrawGlossyBall(Bitmap& b, Vector2 centre, float radius, const BallShading& s) {
    if (radius <= 0.f) return;
    // Light from the upper left, towards the viewer.
    const float lx = -0.35f, ly = -0.45f, lz = 0.82f;
    const float lLen = std::sqrt(lx * lx + ly * ly + lz * lz);
    auto r = Touched(b, centre.x - radius - 1.f, centre.y - radius - 1.f, centre.x + radius + 1.f,
                     centre.y + radius + 1.f);
    ForEachPixel(b, r, [&](float px, float py) {
        // From here on positions are in units of the radius, so the shading looks the same at any
        // size.
        const float nx = (px - centre.x) / radius, ny = (py - centre.y) / radius;
        const float rr = std::sqrt(nx * nx + ny * ny);
        // Scaled back to pixels, because Coverage works on a one-pixel edge.
        const float coverage = Coverage((rr - 1.f) * radius);
        if (coverage <= 0.f) return std::pair{Color::Clear(), 0.f};
        // Height of the sphere's surface, completing the normal. Soft edge pixels can have rr
        // slightly above 1, where the root would otherwise be of a negative number.
        const float nz = std::sqrt(std::max(0.f, 1.f - rr * rr));
        // The light term is gentle: it moves brightness by about 0.15 either side of 0.85.
        const float diffuse = 0.85f + 0.15f * (nx * lx + ny * ly + nz * lz) / lLen;
        // Darkening begins at 0.45 of the radius and is full at the edge, where a rimDarkening of
        // 0.3 leaves 0.7 of the brightness.
        const float rim = 1.f - Mathf::Clamp01(s.rimDarkening) * Smoothstep(0.45f, 1.f, rr);
        const float k = diffuse * rim;
        Color c{s.base.r * k, s.base.g * k, s.base.b * k, s.base.a};
        // Distance from the highlight's centre as a share of its size, so the spot fades out at 1.
        // The floor avoids dividing by zero.
        const float dh =
            Vector2::Distance({nx, ny}, s.highlightOffset) / std::max(s.highlightSize, 1e-3f);
        const float spot =
            Mathf::Clamp01(s.highlight) * std::pow(1.f - Smoothstep(0.f, 1.f, dh), 2.f);
        // White takes the base's alpha, so the highlight does not make a translucent ball more
        // opaque.
        c = Color::Lerp(c, Color{1.f, 1.f, 1.f, s.base.a}, spot);
        return std::pair{c, coverage};
    });
}

Bitmap Circle(int diameter, Color color) {
    Bitmap b(diameter, diameter);
    // The radius stops one pixel short of the border so that the soft edge is not cut off: a
    // diameter of 64 gives a radius of 31.
    FillCircle(b, Middle(diameter, diameter), float(diameter) * 0.5f - 1.f, color);
    return b;
}

Bitmap Ring(int diameter, float thickness, Color color) {
    Bitmap b(diameter, diameter);
    StrokeRing(b, Middle(diameter, diameter), float(diameter) * 0.5f - 1.f, thickness, color);
    return b;
}

Bitmap RoundedRect(int width, int height, float cornerRadius, Color color) {
    Bitmap b(width, height);
    // The same one-pixel margin, taken off each side.
    FillRoundedRect(b, {1.f, 1.f, float(width) - 2.f, float(height) - 2.f}, cornerRadius, color);
    return b;
}

Bitmap VerticalGradient(int width, int height, Color top, Color bottom) {
    Bitmap b(width, height);
    FillVerticalGradient(b, {0.f, 0.f, float(width), float(height)}, top, bottom);
    return b;
}

Bitmap Glow(int diameter, Color color) {
    Bitmap b(diameter, diameter);
    // Uses the full half width, since the glow has already faded to nothing there.
    AddGlow(b, Middle(diameter, diameter), float(diameter) * 0.5f, color);
    return b;
}

Bitmap GlossyBall(int diameter, const BallShading& shading) {
    Bitmap b(diameter, diameter);
    DrawGlossyBall(b, Middle(diameter, diameter), float(diameter) * 0.5f - 1.f, shading);
    return b;
}

}  // namespace Engine::ProceduralArt
