/*
 * Paints the hanging chest, its stick and pivot, and its light effects as bitmaps, then offers
 * each as a named texture. Measures are fractions of the bitmap's width and height with y growing
 * downwards, so a picture scales with its canvas. Later shapes cover earlier ones, which makes the
 * order of calls in a painter its layering. Both chest pictures share the body and the hanging
 * ring and differ in the lid and what shows inside.
 */
#include "game/art/box_with_stick_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/art/shapes.h"
#include "platform/render/procedural.h"
#include "platform/render/texture_library.h"

namespace Game::Art {

namespace {

using Shapes::Mix;

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
namespace PA = Engine::ProceduralArt;

// Wood, gold and steel each come in three tones: the dark one for outlines and rims, the middle
// one for faces, the light one for highlights.
constexpr Color kWoodDark = Color::FromBytes(92, 48, 26);
constexpr Color kWood = Color::FromBytes(168, 96, 48);
constexpr Color kWoodLight = Color::FromBytes(214, 140, 78);
// Partly transparent, so the shading of the wood shows through the lines.
constexpr Color kGrain = Color::FromBytes(120, 64, 32, 150);
constexpr Color kGold = Color::FromBytes(255, 204, 62);
constexpr Color kGoldDark = Color::FromBytes(196, 128, 24);
constexpr Color kGoldLight = Color::FromBytes(255, 240, 160);
constexpr Color kSteel = Color::FromBytes(96, 106, 140);
constexpr Color kSteelDark = Color::FromBytes(52, 58, 88);
constexpr Color kSteelLight = Color::FromBytes(180, 190, 220);
constexpr Color kRope = Color::FromBytes(226, 196, 132);
constexpr Color kRopeDark = Color::FromBytes(160, 124, 70);
constexpr Color kInside = Color::FromBytes(64, 28, 20);

// The chest's body (the lower box) with its bands, corners and lock plate; shared by both looks.
void PaintChestBody(Engine::Bitmap& b, float w, float h, float top) {
    // The foot is fixed at 0.94 of the height and only the top varies: the closed chest passes
    // 0.42 and gets a body 0.52 high, the open one passes 0.46 and gets 0.48.
    const Rect body{w * 0.06f, top, w * 0.88f, h * 0.94f - top};
    PA::FillRoundedRect(b, body, w * 0.05f, kWoodDark);
    // Inset by 0.025 of the width at the sides, 0.02 at the top and 0.03 at the foot, which leaves
    // the dark box showing as an outline.
    const Rect face{body.x + w * 0.025f, body.y + w * 0.02f, body.width - w * 0.05f,
                    body.height - w * 0.05f};
    Shapes::ShadeRegion(
        b, face, [&](Vector2 p) { return p.x >= face.x && p.x <= face.x + face.width; },
        [&](Vector2 p) { return Mix(kWoodLight, kWood, (p.y - face.y) / face.height); });
    // Planks.
    for (float y : {0.36f, 0.68f})
        PA::FillRoundedRect(b, {face.x, face.y + face.height * y, face.width, h * 0.012f},
                            h * 0.006f, kGrain);
    // Gold bands down the sides and the corners.
    for (float x : {0.2f, 0.8f - 0.09f})
        PA::FillRoundedRect(b, {w * x, body.y, w * 0.09f, body.height}, w * 0.02f, kGoldDark);
    // The bands span 0.20 to 0.29 and 0.71 to 0.80 of the width, mirrored about the middle. The
    // bright strips are not mirrored: each starts 0.01 inside its band's left edge and leaves 0.03
    // dark on the right, as if lit from the left.
    for (float x : {0.21f, 0.81f - 0.09f})
        PA::FillRoundedRect(b, {w * x, body.y + h * 0.01f, w * 0.05f, body.height - h * 0.02f},
                            w * 0.02f, kGold);
    // The lock plate.
    const Vector2 lock{w * 0.5f, body.y + body.height * 0.3f};
    PA::FillRoundedRect(b, {lock.x - w * 0.09f, lock.y - h * 0.08f, w * 0.18f, h * 0.2f}, w * 0.04f,
                        kGoldDark);
    // Inset by 0.02 of the width and 0.015 of the height on each side, so an even dark edge
    // remains around the plate.
    PA::FillRoundedRect(b, {lock.x - w * 0.07f, lock.y - h * 0.065f, w * 0.14f, h * 0.17f},
                        w * 0.03f, kGold);
    // The keyhole: the slot below starts at this circle's centre, so the two join without a gap.
    PA::FillCircle(b, {lock.x, lock.y + h * 0.01f}, w * 0.025f, kWoodDark);
    PA::FillRoundedRect(b, {lock.x - w * 0.01f, lock.y + h * 0.01f, w * 0.02f, h * 0.05f},
                        w * 0.01f, kWoodDark);
}

// Both chest painters call this first, so the lid covers any part of the ring that reaches down to
// it.
void PaintHangingRing(Engine::Bitmap& b, float w, float h) {
    PA::StrokeRing(b, {w * 0.5f, h * 0.07f}, w * 0.06f, w * 0.025f, kGoldDark);
    PA::StrokeRing(b, {w * 0.5f, h * 0.07f}, w * 0.05f, w * 0.012f, kGoldLight);
}

}  // namespace

Engine::Bitmap PaintStick(int width, int height) {
    Engine::Bitmap b(width, height);
    const float w = float(width), h = float(height);
    // Runs the full height with no end caps, so the pole is cut off square at both ends of the
    // bitmap.
    const Rect pole{w * 0.18f, 0.f, w * 0.64f, h};
    Shapes::ShadeRegion(
        b, pole, [&](Vector2 p) { return p.x >= pole.x && p.x <= pole.x + pole.width; },
        [&](Vector2 p) {
            const float u = (p.x - pole.x) / pole.width;  // lit from the left
            // Brightest at u = 0.3, falling off to 0.58 at the left edge and 0.02 at the right,
            // which makes the flat strip look round.
            const float light = 1.f - std::abs(u - 0.3f) * 1.4f;
            return Mix(kWoodDark, kWoodLight, std::clamp(light, 0.f, 1.f));
        });
    // Grain lines lengthwise.
    for (float x : {0.38f, 0.6f})
        PA::FillRoundedRect(b, {w * x, 0.f, w * 0.04f, h}, w * 0.02f, kGrain);
    return b;
}

Engine::Bitmap PaintStickPivot(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float s = float(pixels);
    const Vector2 c{s * 0.5f, s * 0.5f};
    // A bracket behind the hub, then the hub in steel with a gold bolt.
    PA::FillRoundedRect(b, {s * 0.1f, s * 0.08f, s * 0.8f, s * 0.3f}, s * 0.08f, kSteelDark);
    PA::FillRoundedRect(b, {s * 0.13f, s * 0.1f, s * 0.74f, s * 0.2f}, s * 0.06f, kSteel);
    // The screws sit about 0.43 from the centre, so with their radius of 0.04 they stay clear of
    // the hub's 0.36.
    for (float x : {0.2f, 0.8f}) PA::FillCircle(b, {s * x, s * 0.19f}, s * 0.04f, kSteelLight);
    // Each pair of circles leaves a dark rim: 0.06 wide around the steel hub, 0.04 around the gold
    // bolt.
    PA::FillCircle(b, c, s * 0.36f, kSteelDark);
    PA::FillCircle(b, c, s * 0.3f, kSteel);
    // The gloss goes on before the bolt, which covers the part of it nearest the centre.
    PA::FillCircle(b, {c.x - s * 0.08f, c.y - s * 0.08f}, s * 0.1f,
                   Color::FromBytes(200, 210, 236, 120));
    PA::FillCircle(b, c, s * 0.15f, kGoldDark);
    PA::FillCircle(b, c, s * 0.11f, kGold);
    PA::FillCircle(b, {c.x - s * 0.03f, c.y - s * 0.03f}, s * 0.04f, kGoldLight);
    return b;
}

Engine::Bitmap PaintChestClosed(int width, int height) {
    Engine::Bitmap b(width, height);
    const float w = float(width), h = float(height);
    PaintHangingRing(b, w, h);
    const float lidTop = h * 0.12f, lidBottom = h * 0.44f;
    // The body starts 0.02 of the height above the lid's lower edge, and the lid is painted over
    // it, so no gap can show between them.
    PaintChestBody(b, w, h, lidBottom - h * 0.02f);
    // The domed lid: a rounded top over the body's width.
    const Rect lid{w * 0.04f, lidTop, w * 0.92f, lidBottom - lidTop};
    PA::FillRoundedRect(b, lid, w * 0.14f, kWoodDark);
    const Rect lidFace{lid.x + w * 0.025f, lid.y + w * 0.025f, lid.width - w * 0.05f,
                       lid.height - w * 0.04f};
    Shapes::ShadeRegion(
        b, lidFace,
        [&](Vector2 p) {
            // Rounds only the top corners. The pixel is compared with the nearest point of an area
            // inset by 0.12 of the width at the sides and top. With a width of 100, the extreme
            // corner is 12 away both ways, 288 against 144, and is left out; a pixel 11 straight
            // above the area gives 121 and is kept. Further down dy is 0 and the whole row passes.
            const float cx =
                std::clamp(p.x, lidFace.x + w * 0.12f, lidFace.x + lidFace.width - w * 0.12f);
            const float cy = std::max(p.y, lidFace.y + w * 0.12f);
            const float dx = p.x - cx, dy = p.y - cy;
            return dy >= 0.f || dx * dx + dy * dy <= w * 0.12f * w * 0.12f;
        },
        [&](Vector2 p) { return Mix(kWoodLight, kWood, (p.y - lidFace.y) / lidFace.height); });
    // The lid's gold rim and bands.
    PA::FillRoundedRect(b, {lid.x, lidBottom - h * 0.06f, lid.width, h * 0.06f}, h * 0.02f,
                        kGoldDark);
    // Takes the upper part of the rim and leaves 0.025 of the height dark beneath it, as a shadow
    // edge.
    PA::FillRoundedRect(
        b, {lid.x + w * 0.01f, lidBottom - h * 0.055f, lid.width - w * 0.02f, h * 0.03f},
        h * 0.015f, kGold);
    // Same horizontal positions as the bands in PaintChestBody, so they run on from lid to body;
    // move both together. Painted after the rim, they overlap its upper part.
    for (float x : {0.2f, 0.8f - 0.09f})
        PA::FillRoundedRect(b, {w * x, lidTop + h * 0.01f, w * 0.09f, lid.height - h * 0.04f},
                            w * 0.02f, kGoldDark);
    for (float x : {0.21f, 0.81f - 0.09f})
        PA::FillRoundedRect(b, {w * x, lidTop + h * 0.02f, w * 0.05f, lid.height - h * 0.06f},
                            w * 0.02f, kGold);
    // A gloss on the lid.
    PA::FillRoundedRect(b, {w * 0.32f, lidTop + h * 0.05f, w * 0.3f, h * 0.05f}, h * 0.025f,
                        Color::FromBytes(255, 255, 255, 90));
    return b;
}

Engine::Bitmap PaintChestOpen(int width, int height) {
    Engine::Bitmap b(width, height);
    const float w = float(width), h = float(height);
    PaintHangingRing(b, w, h);
    // The lid thrown back: its dark inside, seen from below, above the body.
    const std::array<Vector2, 4> lid{Vector2{w * 0.06f, h * 0.4f}, Vector2{w * 0.94f, h * 0.4f},
                                     Vector2{w * 0.86f, h * 0.16f}, Vector2{w * 0.14f, h * 0.16f}};
    // Narrows from 0.88 of the width at the bottom to 0.72 at the top, so the lid seems to lean
    // away. The smaller shape inside it leaves a wooden frame.
    Shapes::FillPolygon(b, lid, kWoodDark);
    const std::array<Vector2, 4> lidInside{
        Vector2{w * 0.1f, h * 0.38f}, Vector2{w * 0.9f, h * 0.38f}, Vector2{w * 0.83f, h * 0.19f},
        Vector2{w * 0.17f, h * 0.19f}};
    Shapes::FillPolygon(b, lidInside, kInside);
    PA::FillRoundedRect(b, {w * 0.12f, h * 0.14f, w * 0.76f, h * 0.05f}, h * 0.02f, kGold);
    // The light and the treasure inside the rim.
    PA::AddGlow(b, {w * 0.5f, h * 0.44f}, w * 0.5f, Color::FromBytes(255, 236, 150, 220));
    // Painted after the glow, so it hides the glow's lower half and the light seems to rise out of
    // the chest.
    PaintChestBody(b, w, h, h * 0.46f);
    // Covers the body's top edge at 0.46 of the height; the coins come later and lie over this
    // rim.
    PA::FillRoundedRect(b, {w * 0.08f, h * 0.4f, w * 0.84f, h * 0.09f}, h * 0.03f, kGoldDark);
    for (int i = 0; i < 7; ++i) {
        const float x = w * (0.18f + 0.11f * float(i));
        // The remainder runs 0, 3, 2, 1, 0, 3, 2 over the seven coins, giving heights of 0.42,
        // 0.33, 0.36, 0.39 and so on: an uneven heap that is the same on every painting.
        const float y = h * (0.42f - 0.03f * float((i * 3) % 4));
        PA::FillCircle(b, {x, y}, w * 0.055f, kGoldDark);
        PA::FillCircle(b, {x - w * 0.01f, y - w * 0.01f}, w * 0.04f, kGold);
    }
    Shapes::FillSparkle(b, {w * 0.3f, h * 0.3f}, w * 0.08f, Color::White());
    Shapes::FillSparkle(b, {w * 0.72f, h * 0.26f}, w * 0.06f, Color::White());
    return b;
}

Engine::Bitmap PaintChestGlow(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float s = float(pixels);
    // The wide glow reaches the edges of the bitmap; the paler one on top, at 0.32, makes the
    // bright core.
    PA::AddGlow(b, {s * 0.5f, s * 0.5f}, s * 0.5f, Color::FromBytes(255, 200, 70, 255));
    PA::AddGlow(b, {s * 0.5f, s * 0.5f}, s * 0.32f, Color::FromBytes(255, 240, 170, 230));
    return b;
}

Engine::Bitmap PaintChestFlash(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float s = float(pixels);
    PA::AddGlow(b, {s * 0.5f, s * 0.5f}, s * 0.5f, Color::FromBytes(255, 255, 255, 255));
    // Four points at 0.48 with the inner corners at only 0.08 give long thin rays that end just
    // inside the bitmap.
    const auto star = Shapes::StarPoints({s * 0.5f, s * 0.5f}, s * 0.48f, s * 0.08f, 4);
    Shapes::FillPolygon(b, star, Color::FromBytes(255, 255, 255, 230));
    return b;
}

// The name carries no size because the painter is called with its default one; painting at another
// size would need the size in the name, as in JellyTexture.
Engine::TextureId Stick(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("box_with_stick/stick",
                                                       [] { return PaintStick(); });
}

Engine::TextureId StickPivot(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("box_with_stick/pivot",
                                                       [] { return PaintStickPivot(); });
}

Engine::TextureId ChestClosed(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("box_with_stick/chest_closed",
                                                       [] { return PaintChestClosed(); });
}

Engine::TextureId ChestOpen(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("box_with_stick/chest_open",
                                                       [] { return PaintChestOpen(); });
}

Engine::TextureId ChestGlow(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("box_with_stick/chest_glow",
                                                       [] { return PaintChestGlow(); });
}

// Names must differ between these getters, since the library finds a picture by name: sharing one
// with the glow would give both the same texture.
Engine::TextureId ChestFlash(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("box_with_stick/chest_flash",
                                                       [] { return PaintChestFlash(); });
}

}  // namespace Game::Art
