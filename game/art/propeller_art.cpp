/*
 * Paints the propeller's parts and hands them out as textures. Each Paint function fills a new
 * bitmap from the largest shape to the smallest or from back to front, with sizes taken from the
 * bitmap's own dimensions, so a part keeps its proportions at other resolutions. The TextureId
 * functions pass the library a name and a painter to call, not a finished bitmap.
 */
#include "game/art/propeller_art.h"

#include <algorithm>
#include <cmath>

#include "game/art/shapes.h"
#include "platform/render/procedural.h"
#include "platform/render/texture_library.h"

namespace Game::Art {

namespace {

using Shapes::InRoundedRect;
using Shapes::Mix;

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
namespace PA = Engine::ProceduralArt;

constexpr Color kRim = Color::FromBytes(70, 34, 96);
constexpr Color kStripeA = Color::FromBytes(255, 128, 96);
constexpr Color kStripeB = Color::FromBytes(255, 232, 178);
constexpr Color kSteel = Color::FromBytes(96, 106, 140);
constexpr Color kSteelDark = Color::FromBytes(52, 56, 86);
constexpr Color kSteelLight = Color::FromBytes(196, 206, 232);
constexpr Color kBolt = Color::FromBytes(255, 214, 90);

}  // namespace

Engine::Bitmap PaintPropellerArm(int width, int height) {
    Engine::Bitmap b(width, height);
    const float w = float(width), h = float(height);
    const Rect outer{1.f, 1.f, w - 2.f, h - 2.f};
    // The corner radius is half the height of the outer rectangle, which makes the ends full half
    // circles; the striped face repeats this with its own height.
    PA::FillRoundedRect(b, outer, h * 0.5f - 1.f, kRim);
    const float inset = h * 0.16f;
    const Rect face{outer.x + inset, outer.y + inset, outer.width - inset * 2.f,
                    outer.height - inset * 2.f};
    const float radius = face.height * 0.5f;
    // Diagonal stripes, darker towards the bottom edge so the bar has a round body.
    const float stripe = h * 0.9f;
    Shapes::ShadeRegion(
        b, face, [&](Vector2 p) { return InRoundedRect(face, radius, p); },
        [&](Vector2 p) {
            // Two stripes make one period. Adding 4 * stripe shifts by two whole periods, which
            // leaves the pattern alone but keeps the dividend positive, as fmod takes its sign
            // from it. With h = 40 a stripe is 36 wide, so x + y = 50 gives 50 and falls in the
            // second colour.
            const float band = std::fmod(p.x + p.y + 4.f * stripe, 2.f * stripe);
            const Color base = band < stripe ? kStripeA : kStripeB;
            const float t = (p.y - face.y) / face.height;
            // Squaring t holds the darkening back to the lower part: halfway down only a quarter
            // of it applies.
            return Mix(base, Mix(base, kRim, 0.35f), std::clamp(t * t, 0.f, 1.f));
        });
    // A light edge along the top.
    PA::FillRoundedRect(b,
                        {face.x + radius, face.y + face.height * 0.12f, face.width - radius * 2.f,
                         face.height * 0.2f},
                        face.height * 0.1f, Color::FromBytes(255, 255, 255, 120));
    return b;
}

Engine::Bitmap PaintPropellerHub(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float s = float(pixels);
    const Vector2 c{s * 0.5f, s * 0.5f};
    PA::FillCircle(b, c, s * 0.49f, kRim);
    PA::BallShading steel;
    steel.base = kSteel;
    steel.rimDarkening = 0.35f;
    steel.highlight = 0.6f;
    PA::DrawGlossyBall(b, c, s * 0.42f, steel);
    PA::StrokeRing(b, c, s * 0.34f, s * 0.03f, kSteelDark);
    for (int i = 0; i < 4; ++i) {
        // Starts at 45 degrees and steps by 90, which puts the rivets on the diagonals. At 0.25 of
        // the size they sit between the bolt (0.14) and the dark ring (0.34).
        const float a = 0.785398f + float(i) * 1.570796f;
        const Vector2 rivet{c.x + std::cos(a) * s * 0.25f, c.y + std::sin(a) * s * 0.25f};
        PA::FillCircle(b, rivet, s * 0.045f, kSteelDark);
        // Shifted up and left, so the dark circle shows as shade at the lower right.
        PA::FillCircle(b, {rivet.x - s * 0.01f, rivet.y - s * 0.01f}, s * 0.025f, kSteelLight);
    }
    PA::BallShading bolt;
    bolt.base = kBolt;
    bolt.highlight = 0.9f;
    PA::DrawGlossyBall(b, c, s * 0.14f, bolt);
    return b;
}

Engine::Bitmap PaintPropellerBadge(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float s = float(pixels);
    const Vector2 c{s * 0.5f, s * 0.5f};
    // A dark outline that stays dark whatever the tint, a white rim, then the tinted face.
    PA::FillCircle(b, c, s * 0.49f, Color::FromBytes(40, 24, 56));
    // Shrinking radii leave an outline of 0.05 and a white rim of 0.07 of the size.
    PA::FillCircle(b, c, s * 0.44f, Color::White());
    PA::BallShading face;
    face.base = Color::FromBytes(236, 236, 240);
    face.rimDarkening = 0.3f;
    face.highlight = 0.85f;
    face.highlightSize = 0.45f;
    PA::DrawGlossyBall(b, c, s * 0.37f, face);
    return b;
}

Engine::Bitmap PaintPropellerFlash(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float s = float(pixels);
    const Vector2 c{s * 0.5f, s * 0.5f};
    // The layers are all white and differ in shape and alpha; the glow's radius reaches the middle
    // of each bitmap edge.
    PA::AddGlow(b, c, s * 0.5f, Color::FromBytes(255, 255, 255, 200));
    PA::StrokeRing(b, c, s * 0.42f, s * 0.06f, Color::FromBytes(255, 255, 255, 230));
    Shapes::FillSparkle(b, c, s * 0.3f, Color::FromBytes(255, 255, 255, 220));
    return b;
}

// The painter runs with its default size. Each name must belong to one picture, since the name is
// what the library is asked for.
Engine::TextureId PropellerArm(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("propeller/arm",
                                                       [] { return PaintPropellerArm(); });
}

Engine::TextureId PropellerHub(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("propeller/hub",
                                                       [] { return PaintPropellerHub(); });
}

Engine::TextureId PropellerBadge(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("propeller/badge",
                                                       [] { return PaintPropellerBadge(); });
}

Engine::TextureId PropellerFlash(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("propeller/flash",
                                                       [] { return PaintPropellerFlash(); });
}

}  // namespace Game::Art
