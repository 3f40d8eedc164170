/*
 * Builds the settings icons from small inside tests: bars, arcs, polygons and rounded rectangles,
 * joined by Union or cut by hand. Figure paints such a test twice, first as a shadow and then in
 * its colour. Painters stack figures in order, so marks like the slash have to come last. The
 * accessors at the end pass each painter to the texture library under its own name.
 */
#include "game/art/settings_art.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/art/shapes.h"
#include "platform/render/procedural.h"
#include "platform/render/texture_library.h"

namespace Game::Art {

using Engine::Bitmap;
using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
using Shapes::Inside;

namespace {

using Shapes::InRoundedRect;

// Most coordinates below are literals for a 128 pixel square. Changing this number alone moves the
// centre and the canvas but not those shapes.
constexpr int kIcon = 128;
constexpr float kPi = 3.14159265f;
constexpr Rect kWhole{0.f, 0.f, float(kIcon), float(kIcon)};
constexpr Vector2 kCentre{kIcon * 0.5f, kIcon * 0.5f};
const Color kWhite = Color::White();
const Color kShadow{0.16f, 0.04f, 0.3f, 0.3f};
const Color kSlash = Color::FromBytes(236, 56, 72);
constexpr Vector2 kShadowOffset{0.f, 5.f};

float Length(Vector2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// How far apart two angles are, in [0, pi].
float AngleGap(float a, float b) {
    // fmod drops full turns and the last step takes the shorter way round. Angles 3.0 and -3.0
    // differ by 6.0 but lie only 0.28 apart. Arcs pointing left need this, because atan2 jumps
    // from pi to -pi there.
    float d = std::fmod(std::fabs(a - b), 2.f * kPi);
    return d > kPi ? 2.f * kPi - d : d;
}

// A bar with round ends from a to b.
Inside Bar(Vector2 a, Vector2 b, float halfWidth) {
    return [=](Vector2 p) {
        const Vector2 ab = b - a;
        const float t = std::clamp(
            ((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.f, 1.f);
        return Length(p - (a + ab * t)) <= halfWidth;
    };
}

// A band of the ring between radius - thickness and radius, within `spread` of the direction
// `towards` (radians, 0 = right, clockwise on screen).
Inside Arc(Vector2 c, float radius, float thickness, float towards, float spread) {
    return [=](Vector2 p) {
        const float d = Length(p - c);
        if (d > radius || d < radius - thickness) return false;
        return AngleGap(std::atan2(p.y - c.y, p.x - c.x), towards) <= spread;
    };
}

Inside Polygon(std::vector<Vector2> points) {
    // The test owns its points, so it can outlive the list it was built from.
    return [points = std::move(points)](Vector2 p) { return Shapes::InPolygon(points, p); };
}

// Joining parts before painting matters for the look: each Figure call lays its own shadow, so
// parts painted one by one would cast shadows on each other and darken where shadows overlap.
Inside Union(std::vector<Inside> parts) {
    return [parts = std::move(parts)](Vector2 p) {
        return std::any_of(parts.begin(), parts.end(), [p](const Inside& in) { return in(p); });
    };
}

// The figure with its soft shadow just below it.
void Figure(Bitmap& b, const Inside& inside, Color color) {
    Shapes::FillRegion(
        b, kWhole, [&](Vector2 p) { return inside(p - kShadowOffset); }, kShadow);
    Shapes::FillRegion(b, kWhole, inside, color);
}

// The red stroke through an "off" icon, edged in white so it stands out on the grey.
void Slash(Bitmap& b, Vector2 from, Vector2 to) {
    // Half widths of 11 and 6.5 leave 4.5 pixels of white on each side of the red.
    Figure(b, Bar(from, to, 11.f), kWhite);
    Shapes::FillRegion(b, kWhole, Bar(from, to, 6.5f), kSlash);
}

// A box and a flaring cone, slid sideways by dx. They overlap by 4 pixels, from x = 38 to 42, so
// no seam shows between them.
Inside Speaker(float dx) {
    const Rect body{14.f + dx, 46.f, 28.f, 36.f};
    return Union(
        {[body](Vector2 p) { return InRoundedRect(body, 6.f, p); }, Polygon({{38.f + dx, 46.f},
                                                                             {68.f + dx, 20.f},
                                                                             {72.f + dx, 22.f},
                                                                             {72.f + dx, 106.f},
                                                                             {68.f + dx, 108.f},
                                                                             {38.f + dx, 82.f}})});
}

Inside Phone() {
    constexpr Rect outer{42.f, 14.f, 44.f, 100.f};
    constexpr Rect screen{50.f, 26.f, 28.f, 68.f};
    return [](Vector2 p) {
        // The screen and the round button are holes in the shape, not painted parts, so the
        // background and some of the shadow show through them.
        return InRoundedRect(outer, 11.f, p) && !InRoundedRect(screen, 4.f, p) &&
               Length(p - Vector2{64.f, 104.f}) > 4.f;
    };
}

Inside PhoneShakes() {
    std::vector<Inside> waves;
    for (float side : {0.f, kPi})
        for (float radius : {44.f, 58.f}) waves.push_back(Arc(kCentre, radius, 7.f, side, 0.42f));
    return Union(std::move(waves));
}

}  // namespace

Bitmap PaintGearIcon() {
    Bitmap b(kIcon, kIcon, 0);
    constexpr int teeth = 8;
    const Inside gear = [](Vector2 p) {
        const Vector2 d = p - kCentre;
        const float r = Length(d);
        // Radius 17 bounds the hole, 40 the solid ring and 56 the tips of the teeth; only points
        // between 40 and 56 go on to the tooth test.
        if (r < 17.f || r > 56.f) return false;
        if (r <= 40.f) return true;
        const float a = std::atan2(d.y, d.x);
        const float step = 2.f * kPi / teeth;
        // Snaps the angle to the closest of eight directions 45 degrees apart, so one tooth's test
        // serves them all. At radius 50 a tooth is 10.5 wide to each side: a point at 50 degrees
        // is 4.4 off the line and inside, one at 67 degrees is 18.7 off and outside.
        const float nearest = std::round(a / step) * step;
        // Teeth narrowing a little towards their tips.
        const float halfWidth = 12.5f - (r - 40.f) * 0.2f;
        return r * std::fabs(std::sin(a - nearest)) <= halfWidth;
    };
    Figure(b, gear, kWhite);
    return b;
}

Bitmap PaintSoundOnIcon() {
    Bitmap b(kIcon, kIcon, 0);
    Figure(b, Speaker(0.f), kWhite);
    // The waves are centred on the cone's front edge at x = 72, which holds only for a speaker
    // with dx = 0.
    const Vector2 mouth{72.f, 64.f};
    Figure(b, Union({Arc(mouth, 24.f, 9.f, 0.f, 0.8f), Arc(mouth, 44.f, 9.f, 0.f, 0.8f)}), kWhite);
    return b;
}

Bitmap PaintSoundOffIcon() {
    Bitmap b(kIcon, kIcon, 0);
    Figure(b, Speaker(4.f), kWhite);
    // Uses the same end points as PaintVibrationOffIcon, so both struck-out icons carry an
    // identical stroke; move them together.
    Slash(b, {20.f, 22.f}, {108.f, 106.f});
    return b;
}

Bitmap PaintVibrationOnIcon() {
    Bitmap b(kIcon, kIcon, 0);
    Figure(b, Phone(), kWhite);
    Figure(b, PhoneShakes(), kWhite);
    return b;
}

Bitmap PaintVibrationOffIcon() {
    Bitmap b(kIcon, kIcon, 0);
    Figure(b, Phone(), kWhite);
    Slash(b, {20.f, 22.f}, {108.f, 106.f});
    return b;
}

Bitmap PaintStarIcon() {
    Bitmap b(kIcon, kIcon, 0);
    // A five-pointed star reaches 58 above its centre but only about 47 below. Lowering it by 4
    // evens the margins to 10 at the top and 13 at the bottom.
    Figure(b, Polygon(Shapes::StarPoints(kCentre + Vector2{0.f, 4.f}, 58.f, 26.f, 5)), kWhite);
    return b;
}

Bitmap PaintShieldIcon() {
    Bitmap b(kIcon, kIcon, 0);
    // Flat shoulders, sides curving in to a point at the bottom.
    std::vector<Vector2> outline{{64.f, 8.f}, {106.f, 22.f}};
    // Runs down the right side from (106, 22) to (64, 118). With t squared the side leaves the
    // shoulder almost straight and bends in later: halfway down x is still 95.5.
    for (int i = 0; i <= 12; ++i) {
        const float t = float(i) / 12.f;
        outline.push_back({106.f - 42.f * t * t, 22.f + 96.f * t});
    }
    // Counts backwards so the left side is walked from the point up and the outline stays one
    // continuous loop. The repeated points where sides meet add edges of no length, which
    // InPolygon ignores.
    for (int i = 12; i >= 0; --i) {
        const float t = float(i) / 12.f;
        outline.push_back({22.f + 42.f * t * t, 22.f + 96.f * t});
    }
    outline.push_back({22.f, 22.f});
    Figure(b, Polygon(outline), kWhite);
    // A tick on the shield: the choices are the player's.
    const Color tick = Color::FromBytes(132, 70, 210);
    // The two strokes share (58, 76), where their round ends make a smooth elbow. FillRegion is
    // used directly, so the tick has no shadow.
    Shapes::FillRegion(
        b, kWhole,
        Union({Bar({42.f, 60.f}, {58.f, 76.f}, 7.f), Bar({58.f, 76.f}, {88.f, 44.f}, 7.f)}), tick);
    return b;
}

Bitmap PaintWandIcon() {
    Bitmap b(kIcon, kIcon, 0);
    Figure(b, Bar({22.f, 108.f}, {74.f, 56.f}, 8.f), kWhite);
    // Painted after the handle so the star covers its upper end and drops its shadow on it.
    Figure(b, Polygon(Shapes::StarPoints({86.f, 42.f}, 32.f, 14.f, 5)), kWhite);
    Shapes::FillSparkle(b, {30.f, 34.f}, 14.f, kWhite);
    Shapes::FillSparkle(b, {110.f, 94.f}, 11.f, kWhite);
    return b;
}

Bitmap PaintCrossIcon() {
    Bitmap b(kIcon, kIcon, 0);
    Figure(b, Union({Bar({32.f, 32.f}, {96.f, 96.f}, 12.f), Bar({32.f, 96.f}, {96.f, 32.f}, 12.f)}),
           kWhite);
    return b;
}

namespace {

// Each name is the picture's identity in the library, so a new icon needs one that isn't used
// under "settings/" yet.
Engine::TextureId Cached(Engine::Runtime& runtime, const char* name, Bitmap (*paint)()) {
    return Engine::TextureLibrary::Of(runtime).Texture(std::string("settings/") + name,
                                                       [paint] { return paint(); });
}

}  // namespace

Engine::TextureId GearIcon(Engine::Runtime& rt) {
    return Cached(rt, "gear", &PaintGearIcon);
}
Engine::TextureId SoundOnIcon(Engine::Runtime& rt) {
    return Cached(rt, "sound_on", &PaintSoundOnIcon);
}
Engine::TextureId SoundOffIcon(Engine::Runtime& rt) {
    return Cached(rt, "sound_off", &PaintSoundOffIcon);
}
Engine::TextureId VibrationOnIcon(Engine::Runtime& rt) {
    return Cached(rt, "vibration_on", &PaintVibrationOnIcon);
}
Engine::TextureId VibrationOffIcon(Engine::Runtime& rt) {
    return Cached(rt, "vibration_off", &PaintVibrationOffIcon);
}
Engine::TextureId StarIcon(Engine::Runtime& rt) {
    return Cached(rt, "star", &PaintStarIcon);
}
Engine::TextureId ShieldIcon(Engine::Runtime& rt) {
    return Cached(rt, "shield", &PaintShieldIcon);
}
Engine::TextureId WandIcon(Engine::Runtime& rt) {
    return Cached(rt, "wand", &PaintWandIcon);
}
Engine::TextureId CrossIcon(Engine::Runtime& rt) {
    return Cached(rt, "cross", &PaintCrossIcon);
}

}  // namespace Game::Art
