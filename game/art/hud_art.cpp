/*
 * Paints the icons and badges of the heads-up display and serves them through one caching helper.
 * Every accessor passes a name and a painter to that helper, and the grey variants pass the same
 * pair with a flag that drains the colour after painting. A grey icon therefore follows its
 * coloured one when the painter changes. Sizes and positions are fixed pixel values, so changing a
 * bitmap's size means adjusting the shapes in it as well.
 */
#include "game/art/hud_art.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/art/art_textures.h"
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

constexpr int kIcon = 128;

Bitmap PaintCoin() {
    Bitmap b(kIcon, kIcon, 0);
    const Vector2 c{kIcon * 0.5f, kIcon * 0.5f};
    // The darker disc lies 5 pixels lower and shows as the coin's edge. It ends at 64 + 5 + 58 =
    // 127, just inside the 128 pixels.
    P::FillCircle(b, c + Vector2{0.f, 5.f}, 58.f, Color::FromBytes(176, 110, 20));
    P::FillCircle(b, c, 58.f, Color::FromBytes(255, 196, 40));
    P::FillCircle(b, c, 46.f, Color::FromBytes(244, 168, 24));
    P::StrokeRing(b, c, 46.f, 4.f, Color::FromBytes(255, 226, 120));
    // The "$": an S of two arcs and a bar through it.
    const Color mark = Color::FromBytes(255, 244, 190);
    // This arc leaves its gap on the right and the next one on the left, which together make the
    // S. Angles are in radians, and the second sweep ends at 8.05, past a full turn, so that its
    // end stays greater than its start.
    Shapes::StrokeArc(b, c + Vector2{0.f, -12.f}, 17.f, 8.f, 0.6f, 4.9f, mark);
    Shapes::StrokeArc(b, c + Vector2{0.f, 12.f}, 17.f, 8.f, 3.75f, 8.05f, mark);
    P::FillRoundedRect(b, Rect{c.x - 3.5f, c.y - 40.f, 7.f, 80.f}, 3.f, mark);
    P::FillCircle(b, c + Vector2{-26.f, -28.f}, 8.f, Color(1.f, 1.f, 1.f, 0.55f));
    return b;
}

Bitmap PaintLevelBadge() {
    Bitmap b(256, 128, 0);
    P::FillRoundedRect(b, Rect{4.f, 10.f, 248.f, 114.f}, 40.f, Color::FromBytes(90, 40, 150, 210));
    // Ends at 114 while the dark plate under it ends at 124, which leaves a lip of 10 pixels along
    // the bottom.
    P::FillRoundedRect(b, Rect{4.f, 4.f, 248.f, 110.f}, 40.f, Color::FromBytes(150, 84, 230));
    P::FillRoundedRect(b, Rect{14.f, 12.f, 228.f, 44.f}, 22.f, Color(1.f, 1.f, 1.f, 0.18f));
    return b;
}

Bitmap PaintBadgeCircle() {
    Bitmap b(96, 96, 0);
    const Vector2 c{48.f, 48.f};
    P::FillCircle(b, c + Vector2{0.f, 3.f}, 45.f, Color(0.55f, 0.55f, 0.55f, 1.f));
    P::FillCircle(b, c, 43.f, Color::White());
    Shapes::FillEllipse(b, c + Vector2{-10.f, -20.f}, {20.f, 9.f}, Color(1.f, 1.f, 1.f, 0.6f));
    return b;
}

Bitmap PaintJellyPlus() {
    Bitmap b(kIcon, kIcon, 0);
    P::BallShading shading;
    shading.base = Color::FromBytes(255, 92, 160);
    // Set left of and below the centre to leave room for the plus disc at the upper right, which
    // is painted later and overlaps the ball.
    P::DrawGlossyBall(b, {58.f, 66.f}, 46.f, shading);
    const Vector2 plus{98.f, 32.f};
    P::FillCircle(b, plus, 26.f, Color::FromBytes(255, 255, 255));
    const Color green = Color::FromBytes(60, 190, 90);
    P::FillRoundedRect(b, Rect{plus.x - 16.f, plus.y - 5.f, 32.f, 10.f}, 4.f, green);
    P::FillRoundedRect(b, Rect{plus.x - 5.f, plus.y - 16.f, 10.f, 32.f}, 4.f, green);
    return b;
}

// Draws a triangular head and a shaft back from the tip, 26 + 22 = 48 pixels in all. The direction
// must have length 1, because it scales the lengths and, through its perpendicular, the widths.
void Arrow(Bitmap& b, Vector2 tip, Vector2 dir, Color color) {
    const Vector2 side{-dir.y, dir.x};
    const Vector2 base = tip - dir * 26.f;
    const std::array<Vector2, 3> head{tip, base + side * 18.f, base - side * 18.f};
    Shapes::FillPolygon(b, head, color);
    const Vector2 tail = base - dir * 22.f;
    const std::array<Vector2, 4> shaft{base + side * 7.f, base - side * 7.f, tail - side * 7.f,
                                       tail + side * 7.f};
    Shapes::FillPolygon(b, shaft, color);
}

Bitmap PaintExpand() {
    Bitmap b(kIcon, kIcon, 0);
    P::FillRoundedRect(b, Rect{40.f, 40.f, 48.f, 48.f}, 10.f, Color::FromBytes(255, 180, 220));
    const Color white = Color::White();
    // About one over the square root of two, which gives the diagonals unit length as Arrow needs.
    // An arrow with its tip at 10 has its tail near 44, so it overlaps the corner of the square
    // that starts at 40.
    const float d = 0.7071f;
    Arrow(b, {10.f, 10.f}, {-d, -d}, white);
    Arrow(b, {118.f, 10.f}, {d, -d}, white);
    Arrow(b, {10.f, 118.f}, {-d, d}, white);
    Arrow(b, {118.f, 118.f}, {d, d}, white);
    return b;
}

Bitmap PaintNextLevel() {
    Bitmap b(kIcon, kIcon, 0);
    P::FillRoundedRect(b, Rect{26.f, 14.f, 10.f, 104.f}, 4.f, Color::FromBytes(255, 255, 255));
    // A chequered flag.
    const Rect flag{36.f, 16.f, 72.f, 50.f};
    const int cols = 6, rows = 4;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            // Neighbouring cells differ by one in x + y, so the colours alternate in both
            // directions, starting with white at the top left. Cells are 12 by 12.5 pixels.
            const Color c = (x + y) % 2 ? Color::FromBytes(40, 40, 60) : Color::White();
            P::FillRoundedRect(b,
                               Rect{flag.x + flag.width / cols * x, flag.y + flag.height / rows * y,
                                    flag.width / cols, flag.height / rows},
                               0.f, c);
        }
    return b;
}

// Keeps the shape and its light and shade, without its colour.
Bitmap Grey(Bitmap b) {
    for (uint32_t& px : b.pixels) {
        const Color c = P::Unpack(px);
        // Weighted brightness; the weights add up to 1, so the value stays between 0 and 1.
        const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
        // Squeezes the range to between 0.35 for black and 0.85 for white, which gives a flat,
        // muted look while light and dark parts stay apart.
        const float g = 0.35f + 0.5f * l;
        px = P::Pack(Color(g, g, g, c.a));
    }
    return b;
}

Engine::TextureId Cached(Engine::Runtime& runtime, const char* name, Bitmap (*paint)(),
                         bool grey = false) {
    // The suffix keeps the two variants apart, as in "hud/expand" and "hud/expand/grey". Without
    // it they would share one cache entry.
    const std::string key = std::string("hud/") + name + (grey ? "/grey" : "");
    // The lambda refers to this function's own parameters, so it must run before Cached returns
    // and must not be stored for later.
    return Engine::TextureLibrary::Of(runtime).Texture(
        key, [&] { return grey ? Grey(paint()) : paint(); });
}

}  // namespace

Engine::TextureId CoinIcon(Engine::Runtime& rt) {
    return Cached(rt, "coin", &PaintCoin);
}
Engine::TextureId LevelBadge(Engine::Runtime& rt) {
    return Cached(rt, "level_badge", &PaintLevelBadge);
}
Engine::TextureId BadgeCircle(Engine::Runtime& rt) {
    return Cached(rt, "badge_circle", &PaintBadgeCircle);
}
Engine::TextureId JellyPlusIcon(Engine::Runtime& rt) {
    return Cached(rt, "jelly_plus", &PaintJellyPlus);
}
Engine::TextureId ExpandIcon(Engine::Runtime& rt) {
    return Cached(rt, "expand", &PaintExpand);
}
Engine::TextureId NextLevelIcon(Engine::Runtime& rt) {
    return Cached(rt, "next_level", &PaintNextLevel);
}
Engine::TextureId JellyPlusIconGrey(Engine::Runtime& rt) {
    // Keeps the name and painter of the coloured icon; the flag alone selects the other key and
    // the grey pass.
    return Cached(rt, "jelly_plus", &PaintJellyPlus, true);
}
Engine::TextureId ExpandIconGrey(Engine::Runtime& rt) {
    return Cached(rt, "expand", &PaintExpand, true);
}
Engine::TextureId NextLevelIconGrey(Engine::Runtime& rt) {
    return Cached(rt, "next_level", &PaintNextLevel, true);
}

}  // namespace Game::Art
