/*
 * Paints the pieces of a half-circle roulette, plus sun rays and a starburst badge, and shares
 * them as textures. Shapes are given as inside tests that ShadeRegion and FillRegion turn into
 * smooth-edged pixels, with plain circles and polygons on top. The size functions serve both the
 * painters and outside callers, so a picture and its published size come from the same formula.
 * Segment, plate and pin each keep their turning point at a fixed place in the picture, and the
 * painters measure everything from it.
 */
#include "game/art/sell_multiplier_art.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/art/shapes.h"
#include "platform/render/procedural.h"
#include "platform/render/texture_library.h"

namespace Game::Art {

using Engine::Bitmap;
using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
namespace P = Engine::ProceduralArt;

namespace {

constexpr float kDegrees = Engine::Mathf::PI / 180.f;
// Each segment gives up half of this, 2.5 pixels, along each of its straight edges.
constexpr float kSegmentGap = 5.f;  // pixels of dial showing between two segments
// Clear margin in pixels between a shape's outermost edge and the picture's edge.
constexpr float kPad = 4.f;

Rect Whole(const Bitmap& b) {
    return {0.f, 0.f, float(b.width), float(b.height)};
}

// The angle of p seen from c, 0 straight up, positive to the right (bitmap y grows down).
float AngleFromUp(Vector2 c, Vector2 p) {
    return std::atan2(p.x - c.x, c.y - p.y);
}

// Paints one ring sector in greys, to be tinted when drawn. The dial's centre c sits at the middle
// of the bottom edge, so the part of the picture below the inner radius stays empty.
Bitmap PaintSegment(float spanDegrees) {
    const PictureSize size = RouletteSegmentSize(spanDegrees);
    Bitmap b(size.width, size.height, 0);
    const Vector2 c{size.width * 0.5f, float(size.height)};
    const float half = spanDegrees * 0.5f * kDegrees;
    const float R = kRouletteOuterRadius, r = kRouletteInnerRadius;
    const auto inside = [=](Vector2 p) {
        const Vector2 d = p - c;
        const float dist = d.Magnitude();
        if (dist < r || dist > R) return false;
        // The angle left before the nearer straight edge; it is negative outside the sector.
        const float off = half - std::fabs(AngleFromUp(c, p));
        // A gap of even width along both straight edges.
        return off > 0.f && dist * std::sin(off) >= kSegmentGap * 0.5f;
    };
    Shapes::ShadeRegion(b, Whole(b), inside, [=](Vector2 p) {
        const float dist = (p - c).Magnitude();
        const float along = (dist - r) / (R - r);  // 0 at the hub, 1 at the rim
        // Brightness climbs from 0.80 at the hub to 0.96 at the rim, 0.88 halfway. The two edge
        // bands then replace that value, while the side shading multiplies whatever is there, so
        // the lip also darkens to 0.9 at its ends.
        float v = 0.80f + 0.16f * along;
        if (R - dist < 16.f) v = 1.f;    // a bright outer lip
        if (dist - r < 10.f) v = 0.70f;  // a shaded inner edge
        const float off = half - std::fabs(AngleFromUp(c, p));
        if (dist * std::sin(off) < 9.f) v *= 0.9f;  // soft side edges
        return Color(v, v, v, 1.f);
    });
    return b;
}

Bitmap PaintPlate() {
    const PictureSize size = RoulettePlateSize();
    Bitmap b(size.width, size.height, 0);
    // The centre lands at (450, 450) in a picture of 900 by 520, which leaves 4 pixels above the
    // half disc.
    const Vector2 c{size.width * 0.5f, size.height - kRoulettePlateBelow};
    const float R = kRoulettePlateRadius;
    // The plate: the upper half disc and a rounded foot below the centre line.
    const auto plate = [=](float grow) {
        return [=](Vector2 p) {
            if (p.y <= c.y) return (p - c).Magnitude() <= R + grow;
            const float foot = kRoulettePlateBelow - 4.f + grow;
            const float dx = std::fabs(p.x - c.x), dy = p.y - c.y;
            if (dy > foot) return false;
            const float corner = 40.f;
            // Only a point past both corner limits needs the rounded test; elsewhere the foot is a
            // plain rectangle. At grow 0 the corner's centre is 406 across and 26 below c, with a
            // radius of 40.
            if (dx <= R + grow - corner || dy <= foot - corner) return dx <= R + grow;
            const Vector2 k{R + grow - corner, foot - corner};
            return (Vector2{dx, dy} - k).Magnitude() <= corner;
        };
    };
    Shapes::FillRegion(b, Whole(b), plate(0.f), Color::FromBytes(255, 196, 56));
    Shapes::FillRegion(b, Whole(b), plate(-8.f), Color::FromBytes(206, 128, 20));
    Shapes::ShadeRegion(b, Whole(b), plate(-18.f), [=](Vector2 p) {
        // The clamp keeps the whole foot in the darkest purple, since there c.y - p.y is negative;
        // the face lightens upwards from the centre line.
        const float t = std::clamp((c.y - p.y) / R, 0.f, 1.f);
        return Color::Lerp(Color::FromBytes(64, 22, 104), Color::FromBytes(104, 44, 160), t);
    });
    // Lights along the rim, every 15 degrees.
    for (int i = -6; i <= 6; ++i) {
        // Thirteen lights run from -90 to +90 degrees, so the first and last sit on the centre
        // line.
        const float a = float(i) * 15.f * kDegrees;
        const Vector2 at{c.x + std::sin(a) * (R - 4.f), c.y - std::cos(a) * (R - 4.f)};
        P::FillCircle(b, at, 10.f, Color::FromBytes(176, 96, 10));
        P::FillCircle(b, at, 7.5f, Color::FromBytes(255, 250, 214));
        P::FillCircle(b, at + Vector2{-2.f, -2.f}, 3.f, Color::White());
    }
    return b;
}

Bitmap PaintPin() {
    const PictureSize size = RoulettePinSize();
    Bitmap b(size.width, size.height, 0);
    const float w = float(size.width), h = float(size.height);
    // The pivot counts from the bottom and bitmap y from the top, hence 1 - pivot: 340 * 0.88 puts
    // the foot at y = 299.2. Whoever turns the pin has to turn it about this point.
    const Vector2 foot{w * 0.5f, h * (1.f - kRoulettePinPivot)};
    const Vector2 tip{w * 0.5f, 6.f};
    const float baseHalf = w * 0.5f - 6.f;
    // A dark outline, then the two faces of the blade, then a shine down the lit one.
    const std::array<Vector2, 3> outline{tip + Vector2{0.f, -4.f},
                                         foot + Vector2{-baseHalf - 4.f, 0.f},
                                         foot + Vector2{baseHalf + 4.f, 0.f}};
    Shapes::FillPolygon(b, outline, Color::FromBytes(110, 10, 40));
    const std::array<Vector2, 3> left{tip, foot + Vector2{-baseHalf, 0.f}, foot};
    const std::array<Vector2, 3> right{tip, foot, foot + Vector2{baseHalf, 0.f}};
    Shapes::FillPolygon(b, left, Color::FromBytes(255, 84, 104));
    Shapes::FillPolygon(b, right, Color::FromBytes(204, 36, 66));
    // Lies on the left face only, from 0.55 to 0.25 of the half base. Its lower end is hidden by
    // the foot's discs, painted next.
    const std::array<Vector2, 3> shine{tip + Vector2{-1.f, 20.f},
                                       foot + Vector2{-baseHalf * 0.55f, -10.f},
                                       foot + Vector2{-baseHalf * 0.25f, -10.f}};
    Shapes::FillPolygon(b, shine, Color(1.f, 1.f, 1.f, 0.45f));
    P::FillCircle(b, foot, baseHalf + 4.f, Color::FromBytes(110, 10, 40));
    P::FillCircle(b, foot, baseHalf, Color::FromBytes(230, 56, 84));
    return b;
}

Bitmap PaintHub() {
    Bitmap b(128, 128, 0);
    const Vector2 c{64.f, 64.f};
    // The same disc 4 pixels lower, left showing as a dark lower edge once the gold one covers it.
    P::FillCircle(b, c + Vector2{0.f, 4.f}, 58.f, Color::FromBytes(150, 80, 10));
    P::FillCircle(b, c, 58.f, Color::FromBytes(255, 200, 60));
    P::FillCircle(b, c, 44.f, Color::FromBytes(240, 160, 30));
    P::StrokeRing(b, c, 44.f, 4.f, Color::FromBytes(255, 232, 140));
    Shapes::FillEllipse(b, c + Vector2{-14.f, -22.f}, {22.f, 10.f}, Color(1.f, 1.f, 1.f, 0.6f));
    return b;
}

Bitmap PaintSunRays() {
    Bitmap b(512, 512, 0);
    const Vector2 c{256.f, 256.f};
    const float R = 254.f;
    constexpr int kRays = 14;
    // Fourteen rays and fourteen gaps of pi / 14 make a full turn, so the pattern closes without a
    // seam.
    const float width = Engine::Mathf::PI / kRays;  // each ray and each gap
    Shapes::ShadeRegion(
        b, Whole(b),
        [=](Vector2 p) {
            const float dist = (p - c).Magnitude();
            if (dist > R) return false;
            // Adding pi moves the angle into 0 to 2 pi. fmod keeps the sign of its first argument,
            // so negative angles would all count as below width and fill the left half solid.
            float a = AngleFromUp(c, p) + Engine::Mathf::PI;
            return std::fmod(a, 2.f * width) < width;
        },
        [=](Vector2 p) {
            const float t = (p - c).Magnitude() / R;
            // Squaring makes the rays fade fast: alpha is 0.65 at the centre, about 0.16 halfway
            // out and 0 at the rim, so the circle's edge can't be seen.
            return Color(1.f, 1.f, 1.f, 0.65f * (1.f - t) * (1.f - t));
        });
    P::AddGlow(b, c, 170.f, Color(1.f, 1.f, 1.f, 0.7f));
    return b;
}

Bitmap PaintMultiplierBadge() {
    Bitmap b(256, 256, 0);
    const Vector2 c{128.f, 128.f};
    // A brown copy 6 pixels lower acts as the badge's shaded edge, so it has to come before the
    // orange star.
    Shapes::FillPolygon(b, Shapes::StarPoints(c + Vector2{0.f, 6.f}, 124.f, 104.f, 16),
                        Color::FromBytes(170, 70, 10));
    Shapes::FillPolygon(b, Shapes::StarPoints(c, 124.f, 104.f, 16), Color::FromBytes(255, 178, 36));
    P::FillCircle(b, c, 92.f, Color::FromBytes(255, 120, 40));
    P::StrokeRing(b, c, 92.f, 7.f, Color::FromBytes(255, 226, 120));
    Shapes::FillEllipse(b, c + Vector2{-26.f, -46.f}, {40.f, 16.f}, Color(1.f, 1.f, 1.f, 0.4f));
    return b;
}

// The prefix keeps these names apart from other art in the shared library. Within this group each
// name must stand for one picture.
Engine::TextureId Cached(Engine::Runtime& runtime, const std::string& name,
                         const std::function<Bitmap()>& paint) {
    return Engine::TextureLibrary::Of(runtime).Texture("sell_multiplier/" + name, paint);
}

}  // namespace

PictureSize RouletteSegmentSize(float spanDegrees) {
    // A sector is as wide as its outer chord while half the span is under 90 degrees, which the
    // clamp to 170 ensures. For 36 degrees, 2 * 400 * sin(18) + 8 is 255.2, rounded up to 256,
    // with a height of 404.
    const float half = std::clamp(spanDegrees, 1.f, 170.f) * 0.5f * kDegrees;
    return {int(std::ceil(2.f * kRouletteOuterRadius * std::sin(half) + 2.f * kPad)),
            int(std::ceil(kRouletteOuterRadius + kPad))};
}

Engine::TextureId RouletteSegment(Engine::Runtime& rt, float spanDegrees) {
    // Rounds to whole degrees for both the key and the picture, so 35.6 and 36 share one texture;
    // its size follows from the rounded span too.
    const int span = int(std::lround(spanDegrees));
    return Cached(rt, "segment/" + std::to_string(span),
                  [span] { return PaintSegment(float(span)); });
}

PictureSize RoulettePlateSize() {
    return {int(2.f * (kRoulettePlateRadius + kPad)),
            int(kRoulettePlateRadius + kRoulettePlateBelow + kPad)};
}

Engine::TextureId RoulettePlate(Engine::Runtime& rt) {
    return Cached(rt, "plate", &PaintPlate);
}

PictureSize RoulettePinSize() {
    return {72, 340};
}

Engine::TextureId RoulettePin(Engine::Runtime& rt) {
    return Cached(rt, "pin", &PaintPin);
}

Engine::TextureId RouletteHub(Engine::Runtime& rt) {
    return Cached(rt, "hub", &PaintHub);
}

Engine::TextureId SunRays(Engine::Runtime& rt) {
    return Cached(rt, "sun_rays", &PaintSunRays);
}

Engine::TextureId MultiplierBadge(Engine::Runtime& rt) {
    return Cached(rt, "multiplier_badge", &PaintMultiplierBadge);
}

}  // namespace Game::Art
