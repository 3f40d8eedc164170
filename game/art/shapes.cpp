/*
 * Turns inside tests into smooth-edged pixels and offers the common shapes built on that.
 * ShadeRegion is the one routine that writes pixels: it clips a box to the bitmap, samples the
 * test within each pixel and blends the colour by coverage. FillRegion and the shape fillers pass
 * it a box and a test. The box limits the work, so a part of a shape outside it isn't drawn.
 */
#include "game/art/shapes.h"

#include <algorithm>
#include <cmath>

#include "platform/render/procedural.h"

namespace Game::Art::Shapes {

namespace {

// Samples along each side of a pixel: 16 tests per pixel, so coverage moves in steps of 1/16.
constexpr int kSamples = 4;

// x1 and y1 are one past the last pixel.
struct PixelBox {
    int x0, y0, x1, y1;
};

PixelBox Clip(const Bitmap& b, Engine::Rect box) {
    // Rounds outwards with one spare column and row, then cuts to the bitmap. A box from 10.3 to
    // 15.3 gives columns 10 to 16. A box wholly outside yields an empty range, and the loops don't
    // run.
    return {std::max(0, static_cast<int>(std::floor(box.x))),
            std::max(0, static_cast<int>(std::floor(box.y))),
            std::min(b.width, static_cast<int>(std::ceil(box.x + box.width)) + 1),
            std::min(b.height, static_cast<int>(std::ceil(box.y + box.height)) + 1)};
}

Engine::Rect BoxOf(std::span<const Vector2> points) {
    // Needs at least one point, or the starting extremes come back as a negative size; FillPolygon
    // turns away short lists first.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (Vector2 p : points) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void ShadeRegion(Bitmap& bitmap, Engine::Rect box, const Inside& inside,
                 const std::function<Color(Vector2)>& shade) {
    const PixelBox r = Clip(bitmap, box);
    constexpr float step = 1.f / kSamples;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    if (inside({x + (sx + 0.5f) * step, y + (sy + 0.5f) * step})) ++hits;
            if (hits == 0) continue;
            const float coverage = static_cast<float>(hits) / (kSamples * kSamples);
            // The colour is asked for once, at the pixel's centre, while coverage comes from all
            // samples. On an edge that centre may lie just outside the shape, so shade has to cope
            // with such points.
            Engine::ProceduralArt::Blend(bitmap, x, y, shade({x + 0.5f, y + 0.5f}), coverage);
        }
}

void FillRegion(Bitmap& bitmap, Engine::Rect box, const Inside& inside, Color color) {
    ShadeRegion(bitmap, box, inside, [color](Vector2) { return color; });
}

bool InRoundedRect(Engine::Rect r, float corner, Vector2 p) {
    if (p.x < r.x || p.y < r.y || p.x > r.x + r.width || p.y > r.y + r.height) return false;
    // Measures from p to the nearest point of the rectangle shrunk by corner; along straight sides
    // that distance never exceeds corner. The corner may be at most half the shorter side, or
    // clamp gets its limits reversed.
    const float cx = std::clamp(p.x, r.x + corner, r.x + r.width - corner);
    const float cy = std::clamp(p.y, r.y + corner, r.y + r.height - corner);
    const float dx = p.x - cx, dy = p.y - cy;
    return dx * dx + dy * dy <= corner * corner;
}

Color Mix(Color a, Color b, float t) {
    // Mixes alpha like the other channels; t isn't clamped, so values outside 0 to 1 overshoot.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

bool InPolygon(std::span<const Vector2> points, Vector2 p) {
    bool in = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 a = points[i], b = points[j];
        // Counts the edges a ray to the right of p crosses; an odd count means inside. Level edges
        // fail the first test, so the division never sees equal heights, and a corner shared by
        // two edges isn't counted twice.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            in = !in;
    }
    return in;
}

void FillPolygon(Bitmap& bitmap, std::span<const Vector2> points, Color color) {
    if (points.size() < 3) return;
    // The test holds only a view of the points, which is enough because painting ends before this
    // returns.
    FillRegion(
        bitmap, BoxOf(points), [points](Vector2 p) { return InPolygon(points, p); }, color);
}

std::vector<Vector2> StarPoints(Vector2 centre, float outer, float inner, int tips) {
    std::vector<Vector2> out;
    for (int i = 0; i < tips * 2; ++i) {
        // Starts straight up and steps half a tip at a time, 36 degrees for five tips, with outer
        // and inner points taking turns.
        const float angle = -Engine::Mathf::PI * 0.5f + Engine::Mathf::PI * i / tips;
        const float radius = (i % 2 == 0) ? outer : inner;
        out.push_back({centre.x + std::cos(angle) * radius, centre.y + std::sin(angle) * radius});
    }
    return out;
}

void FillSparkle(Bitmap& bitmap, Vector2 centre, float size, Color color) {
    const auto points = StarPoints(centre, size, size * 0.22f, 4);
    FillPolygon(bitmap, points, color);
}

bool InHeart(Vector2 centre, float size, Vector2 p) {
    // The classic implicit heart, (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, with y up.
    const float x = (p.x - centre.x) / size * 1.15f;
    const float y = -(p.y - centre.y) / size * 1.15f + 0.1f;
    const float a = x * x + y * y - 1.f;
    return a * a * a - x * x * y * y * y <= 0.f;
}

void FillHeart(Bitmap& bitmap, Vector2 centre, float size, Color color) {
    FillRegion(
        bitmap, {centre.x - size * 1.2f, centre.y - size * 1.2f, size * 2.4f, size * 2.4f},
        [centre, size](Vector2 p) { return InHeart(centre, size, p); }, color);
}

void FillEllipse(Bitmap& bitmap, Vector2 centre, Vector2 radii, Color color) {
    // Both radii must be non-zero, since the test divides by them.
    FillRegion(
        bitmap, {centre.x - radii.x, centre.y - radii.y, radii.x * 2.f, radii.y * 2.f},
        [centre, radii](Vector2 p) {
            const float dx = (p.x - centre.x) / radii.x, dy = (p.y - centre.y) / radii.y;
            return dx * dx + dy * dy <= 1.f;
        },
        color);
}

void StrokeArc(Bitmap& bitmap, Vector2 centre, float radius, float thickness, float a0, float a1,
               Color color) {
    FillRegion(
        bitmap, {centre.x - radius, centre.y - radius, radius * 2.f, radius * 2.f},
        [=](Vector2 p) {
            const Vector2 d = p - centre;
            const float r = d.Magnitude();
            if (r > radius || r < radius - thickness) return false;
            float angle = std::atan2(d.y, d.x);
            while (angle < a0) angle += 2.f * Engine::Mathf::PI;
            return angle <= a1;
        },
        color);
}

}  // namespace Game::Art::Shapes
