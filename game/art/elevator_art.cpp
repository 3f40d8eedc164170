/*
 * Draws the elevator's cabin, shaft and gift as layered shapes and exposes them as cached
 * textures. Nearly all measures are fractions of the bitmap's width or height, so a picture keeps
 * its layout at other sizes. Within a painter the order of calls is the depth order: later shapes
 * cover the joints and loose ends of earlier ones, so moving a call can expose them. The accessors
 * paint at the default sizes and use one fixed key per picture.
 */
#include "game/art/elevator_art.h"

#include <algorithm>
#include <array>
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

constexpr Color kSteel = Color::FromBytes(86, 96, 128);
constexpr Color kSteelDark = Color::FromBytes(48, 54, 82);
constexpr Color kSteelLight = Color::FromBytes(170, 182, 214);
constexpr Color kLamp = Color::FromBytes(255, 226, 120);
constexpr Color kWindow = Color::FromBytes(250, 248, 238);
constexpr Color kWindowShade = Color::FromBytes(206, 214, 232);
// The glass and brace colours are partly transparent (alpha 105, 70 and 170 of 255), so what lies
// behind the shaft shows through. The rails and pulley use the opaque steel colours.
constexpr Color kShaftGlass = Color::FromBytes(52, 44, 104, 105);
constexpr Color kShaftGlassLight = Color::FromBytes(120, 110, 190, 70);
constexpr Color kBrace = Color::FromBytes(96, 106, 146, 170);

constexpr Color kGift = Color::FromBytes(255, 84, 132);
constexpr Color kGiftDark = Color::FromBytes(204, 44, 98);
constexpr Color kRibbon = Color::FromBytes(255, 206, 64);
constexpr Color kRibbonDark = Color::FromBytes(222, 150, 30);

}  // namespace

Engine::Bitmap PaintElevatorCabinBody(int width, int height) {
    Engine::Bitmap b(width, height);
    const float w = float(width), h = float(height);
    const Rect body{1.f, 1.f, w - 2.f, h - 2.f};
    const float radius = w * 0.14f;
    // A darker rim, then the face shaded from white down to a soft grey.
    PA::FillRoundedRect(b, body, radius, Color::FromBytes(150, 150, 160));
    // The inset is taken from the width on both axes, so the rim is equally thick on all sides:
    // 7.6 pixels at a width of 152. Using the height for the vertical inset would make it uneven.
    const Rect face{body.x + w * 0.05f, body.y + w * 0.05f, body.width - w * 0.1f,
                    body.height - w * 0.1f};
    Shapes::ShadeRegion(
        b, face, [&](Vector2 p) { return InRoundedRect(face, radius * 0.8f, p); },
        [&](Vector2 p) {
            // Runs from 0 at the top edge of the face to 1 at its bottom, measured on the face and
            // not on the whole bitmap.
            const float t = (p.y - face.y) / face.height;
            return Mix(Color::White(), Color::FromBytes(196, 196, 206), t);
        });
    // A gloss along the left side.
    PA::FillRoundedRect(b, {face.x + w * 0.06f, face.y + h * 0.08f, w * 0.07f, h * 0.7f},
                        w * 0.035f, Color::FromBytes(255, 255, 255, 110));
    return b;
}

// Must be painted at the same size as the body, since the two are laid over each other. At a
// height of 208 the window frame ends near 125 and the floor bar starts near 187; the rivets at
// 137 and 177 sit in the strip between them.
Engine::Bitmap PaintElevatorCabinTrim(int width, int height) {
    Engine::Bitmap b(width, height);
    const float w = float(width), h = float(height);
    // Roof with a lamp, and the floor bar.
    PA::FillRoundedRect(b, {1.f, 1.f, w - 2.f, h * 0.1f}, h * 0.04f, kSteelDark);
    PA::FillRoundedRect(b, {w * 0.06f, h * 0.02f, w * 0.88f, h * 0.05f}, h * 0.025f, kSteel);
    // The lamp is centred close to the roof's lower edge, so about half of it hangs below. At the
    // default size it ends near 30, just above the window frame at 33.
    PA::FillCircle(b, {w * 0.5f, h * 0.1f}, w * 0.06f, kLamp);
    // The glow reaches to about 45 and so runs into the window area. The frame and glass are
    // painted later and cover that part.
    PA::AddGlow(b, {w * 0.5f, h * 0.1f}, w * 0.16f, Color::FromBytes(255, 240, 170, 150));
    PA::FillRoundedRect(b, {1.f, h * 0.9f, w - 2.f, h * 0.1f - 1.f}, h * 0.04f, kSteelDark);
    PA::FillRoundedRect(b, {w * 0.06f, h * 0.92f, w * 0.88f, h * 0.03f}, h * 0.015f, kSteel);
    // The window the wished jelly looks out of, in the upper half.
    const Rect frame{w * 0.12f, h * 0.16f, w * 0.76f, h * 0.44f};
    PA::FillRoundedRect(b, frame, w * 0.12f, kSteelDark);
    // Inset by a share of the width on both axes, which leaves an even dark frame of about 6
    // pixels around the glass.
    const Rect glass{frame.x + w * 0.04f, frame.y + w * 0.04f, frame.width - w * 0.08f,
                     frame.height - w * 0.08f};
    Shapes::ShadeRegion(
        b, glass, [&](Vector2 p) { return InRoundedRect(glass, w * 0.09f, p); },
        [&](Vector2 p) { return Mix(kWindow, kWindowShade, (p.y - glass.y) / glass.height); });
    // A rivet at each corner of the body.
    for (float x : {w * 0.12f, w * 0.88f})
        for (float y : {h * 0.66f, h * 0.85f}) PA::FillCircle(b, {x, y}, w * 0.03f, kSteelLight);
    return b;
}

Engine::Bitmap PaintElevatorShaft(int width, int height) {
    Engine::Bitmap b(width, height);
    const float w = float(width), h = float(height);
    const float rail = w * 0.09f;
    // The glassy channel.
    PA::FillRoundedRect(b, {rail * 0.5f, w * 0.2f, w - rail, h - w * 0.2f - 1.f}, w * 0.1f,
                        kShaftGlass);
    PA::FillRoundedRect(b, {w * 0.28f, w * 0.3f, w * 0.12f, h - w * 0.5f}, w * 0.06f,
                        kShaftGlassLight);
    // Cross braces between the rails, evenly down the shaft.
    const int braces = std::max(2, int(h / (w * 1.1f)));
    // At 160 by 720 the count is int(720 / 176) = 4. The braces share a span of 624 pixels, 156
    // for each: the first runs from 56 to 212 and the last ends at 680. The minimum of two also
    // keeps the divisor above zero on a short shaft.
    for (int i = 0; i < braces; ++i) {
        const float y0 = w * 0.35f + (h - w * 0.6f) * float(i) / float(braces);
        const float y1 = y0 + (h - w * 0.6f) / float(braces);
        // The corners go round the slanted bar in order: top left, top right, bottom right, bottom
        // left. Swapping the last two would make the outline cross itself.
        const std::array<Vector2, 4> down{Vector2{rail, y0}, Vector2{rail * 1.9f, y0},
                                          Vector2{w - rail, y1}, Vector2{w - rail * 1.9f, y1}};
        Shapes::FillPolygon(b, down, kBrace);
    }
    // The two rails.
    for (float x : {0.f, w - rail * 1.3f}) {
        // Painted after the braces to hide their cut ends. At a width of 160 the left rail covers
        // 1 to about 17.7, while the braces start at 14.4; the right side mirrors this.
        PA::FillRoundedRect(b, {x + 1.f, w * 0.2f, rail * 1.3f - 2.f, h - w * 0.2f - 1.f},
                            rail * 0.5f, kSteelDark);
        PA::FillRoundedRect(b, {x + rail * 0.35f, w * 0.22f, rail * 0.4f, h - w * 0.26f},
                            rail * 0.2f, kSteelLight);
    }
    // The pulley at the top.
    const Vector2 hub{w * 0.5f, w * 0.2f};
    PA::FillRoundedRect(b, {rail, w * 0.14f, w - rail * 2.f, w * 0.1f}, w * 0.05f, kSteelDark);
    // With its centre at 32 and a radius of 30.4, the wheel stays just inside the top of a bitmap
    // 160 wide. The hub height is a share of the width, so the wheel does not move when the shaft
    // gets taller.
    PA::FillCircle(b, hub, w * 0.19f, kSteelDark);
    PA::FillCircle(b, hub, w * 0.14f, kSteel);
    PA::FillCircle(b, hub, w * 0.05f, kSteelLight);
    return b;
}

Engine::Bitmap PaintGiftBox(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float s = float(pixels);
    // The box and its lid.
    PA::FillRoundedRect(b, {s * 0.16f, s * 0.44f, s * 0.68f, s * 0.48f}, s * 0.06f, kGiftDark);
    // Narrower and shorter than the dark shape beneath it, so a dark edge remains at the sides and
    // bottom. The lid below uses the same trick.
    PA::FillRoundedRect(b, {s * 0.18f, s * 0.44f, s * 0.64f, s * 0.44f}, s * 0.05f, kGift);
    PA::FillRoundedRect(b, {s * 0.1f, s * 0.32f, s * 0.8f, s * 0.16f}, s * 0.05f, kGiftDark);
    PA::FillRoundedRect(b, {s * 0.11f, s * 0.32f, s * 0.78f, s * 0.13f}, s * 0.05f, kGift);
    // The ribbon across and down, and the bow.
    PA::FillRoundedRect(b, {s * 0.43f, s * 0.32f, s * 0.14f, s * 0.6f}, s * 0.02f, kRibbon);
    // Ends at the same right edge as the ribbon, 0.57 of the size, and so reads as its shaded
    // side.
    PA::FillRoundedRect(b, {s * 0.52f, s * 0.32f, s * 0.05f, s * 0.6f}, s * 0.02f, kRibbonDark);
    Shapes::FillEllipse(b, {s * 0.36f, s * 0.25f}, {s * 0.14f, s * 0.09f}, kRibbonDark);
    Shapes::FillEllipse(b, {s * 0.64f, s * 0.25f}, {s * 0.14f, s * 0.09f}, kRibbonDark);
    Shapes::FillEllipse(b, {s * 0.37f, s * 0.24f}, {s * 0.11f, s * 0.065f}, kRibbon);
    Shapes::FillEllipse(b, {s * 0.63f, s * 0.24f}, {s * 0.11f, s * 0.065f}, kRibbon);
    // The dark loops meet at the middle of the box; the knot comes after them to cover that joint.
    PA::FillCircle(b, {s * 0.5f, s * 0.29f}, s * 0.06f, kRibbonDark);
    Shapes::FillSparkle(b, {s * 0.82f, s * 0.16f}, s * 0.12f, Color::White());
    Shapes::FillSparkle(b, {s * 0.2f, s * 0.62f}, s * 0.07f, Color::FromBytes(255, 255, 255, 200));
    return b;
}

Engine::TextureId ElevatorCabinBody(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("elevator/cabin_body",
                                                       [] { return PaintElevatorCabinBody(); });
}

Engine::TextureId ElevatorCabinTrim(Engine::Runtime& runtime) {
    // The trim has its own key, apart from the body, so that a tint can be applied to the body
    // alone.
    return Engine::TextureLibrary::Of(runtime).Texture("elevator/cabin_trim",
                                                       [] { return PaintElevatorCabinTrim(); });
}

Engine::TextureId ElevatorShaft(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("elevator/shaft",
                                                       [] { return PaintElevatorShaft(); });
}

Engine::TextureId GiftBox(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("elevator/gift",
                                                       [] { return PaintGiftBox(); });
}

}  // namespace Game::Art
