/*
 * Paints the sell circle, the diamond and the pill plates as bitmaps and hands them out as
 * textures. The painters lay their layers back to front, so a later call covers an earlier one and
 * the order of calls is part of the picture. Measures in the circle and the diamond are fractions
 * of the picture's size, so both keep their proportions at another pixel count. The accessors give
 * the texture library a key and a paint callback, and the painters keep no state between calls.
 */
#include "game/art/sell_art.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "game/art/shapes.h"
#include "platform/render/procedural.h"
#include "platform/render/texture_library.h"

namespace Game::Art {

namespace {

using Engine::Color;
using Engine::Vector2;
namespace PA = Engine::ProceduralArt;

constexpr float kPi = Engine::Mathf::PI;

// Alpha 90 of 255 leaves the disc translucent, so whatever lies under the circle shows through.
constexpr Color kZone = Color::FromBytes(120, 240, 190, 90);
constexpr Color kZoneGlow = Color::FromBytes(190, 255, 220, 120);
constexpr Color kRing = Color::FromBytes(255, 255, 255, 235);
constexpr Color kRingShade = Color::FromBytes(70, 190, 140, 220);
constexpr Color kCoin = Color::FromBytes(255, 200, 60);
constexpr Color kCoinRim = Color::FromBytes(220, 140, 30);
constexpr Color kCoinLight = Color::FromBytes(255, 236, 150);
constexpr Color kDollar = Color::FromBytes(150, 84, 16);

constexpr Color kGem = Color::FromBytes(70, 200, 255);
constexpr Color kGemDark = Color::FromBytes(30, 120, 220);
constexpr Color kGemLight = Color::FromBytes(170, 235, 255);
constexpr Color kGemEdge = Color::FromBytes(20, 70, 160);

// A "$" of two bowls of centre-line radius s and stroke width w, centred at c.
void PaintDollar(Engine::Bitmap& b, Vector2 c, float s, float w, Color color) {
    const Vector2 upper{c.x, c.y - s};
    const Vector2 lower{c.x, c.y + s};
    // The upper bowl opens to the lower right, the lower one to the upper left (y is down).
    constexpr float kUpperEnd = kPi * 1.85f, kLowerEnd = kPi * 0.85f;
    // StrokeArc takes the outer edge of its band, so s + w / 2 with thickness w centres the stroke
    // on radius s. The upper bowl sweeps from straight down (90 degrees) through left and top to
    // 333 degrees. The lower one starts straight up, at the same point c, so the two strokes join
    // there.
    Shapes::StrokeArc(b, upper, s + w * 0.5f, w, kPi * 0.5f, kUpperEnd, color);
    Shapes::StrokeArc(b, lower, s + w * 0.5f, w, -kPi * 0.5f, kLowerEnd, color);
    // StrokeArc cuts its ends square; a disc of half the stroke's width rounds each open end.
    auto cap = [&](Vector2 centre, float angle) {
        PA::FillCircle(b, {centre.x + std::cos(angle) * s, centre.y + std::sin(angle) * s},
                       w * 0.5f, color);
    };
    cap(upper, kUpperEnd);
    cap(lower, kLowerEnd);
    // The bowls' outer edges lie 2s + 0.5w from c, so the bar sticks out by 0.8w at both ends.
    // With the coin's s = 0.27 and w = 0.15 it reaches 0.735 of the coin's radius, short of the
    // ring at 0.86.
    const float top = c.y - 2.f * s - w * 1.3f, bottom = c.y + 2.f * s + w * 1.3f;
    PA::FillRoundedRect(b, {c.x - w * 0.3f, top, w * 0.6f, bottom - top}, w * 0.3f, color);
}

}  // namespace

Engine::Bitmap PaintSellCircle(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float size = float(pixels);
    const Vector2 c{size * 0.5f, size * 0.5f};
    const float R = size * 0.5f - 1.f;

    PA::FillCircle(b, c, R * 0.9f, kZone);
    PA::AddGlow(b, c, R * 0.9f, kZoneGlow);
    // The green ring goes down first and is the thicker of the two, so it still shows as an edge
    // beside the white one.
    PA::StrokeRing(b, c, R, R * 0.11f, kRingShade);
    PA::StrokeRing(b, c, R - R * 0.015f, R * 0.08f, kRing);
    // A dashed inner ring that reads as "drop here".
    const int dashes = 16;
    for (int i = 0; i < dashes; ++i) {
        // Each dash starts 22.5 degrees after the last and spans 11.25, which makes dashes and
        // gaps equally long.
        const float a0 = 2.f * kPi * float(i) / float(dashes);
        Shapes::StrokeArc(b, c, R * 0.8f, R * 0.035f, a0, a0 + kPi / float(dashes), kRing);
    }

    // The coin in the middle.
    const float coin = R * 0.42f;
    // A darker disc 8% lower peeks out below the coin as its thickness; the coin must be painted
    // after it.
    PA::FillCircle(b, {c.x, c.y + coin * 0.08f}, coin, kCoinRim);
    PA::FillCircle(b, c, coin, kCoin);
    PA::StrokeRing(b, c, coin * 0.86f, coin * 0.06f, kCoinRim);
    PA::AddGlow(b, {c.x - coin * 0.35f, c.y - coin * 0.4f}, coin * 0.5f, kCoinLight);
    PaintDollar(b, c, coin * 0.27f, coin * 0.15f, kDollar);
    return b;
}

Engine::Bitmap PaintDiamond(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float s = float(pixels);
    // Crown from y 0.2 to 0.42, pavilion down to the point at 0.88.
    const float top = s * 0.18f, girdle = s * 0.40f, point = s * 0.88f;
    const float outer = s * 0.44f, inner = s * 0.22f, mid = s * 0.5f;
    const std::array<Vector2, 5> whole{Vector2{mid - inner, top}, Vector2{mid + inner, top},
                                       Vector2{mid + outer, girdle}, Vector2{mid, point},
                                       Vector2{mid - outer, girdle}};
    // A dark rim first, then the facets inside it.
    std::array<Vector2, 5> rim = whole;
    // Scaling the outline by 1.08 about a point inside the gem gives the rim. At 96 pixels the
    // left corner moves from x = 5.8 to 2.4 and the lower point from y = 84.5 to 87.8, still
    // inside the picture.
    for (Vector2& p : rim) p = Vector2{mid, s * 0.45f} + (p - Vector2{mid, s * 0.45f}) * 1.08f;
    Shapes::FillPolygon(b, rim, kGemEdge);
    Shapes::FillPolygon(b, whole, kGem);
    // The facets only cover parts of the base gem. The middle strip of the pavilion and the two
    // crown corners stay in kGem, which is why the whole shape is filled first.
    const std::array<Vector2, 3> leftPavilion{
        Vector2{mid - outer, girdle}, Vector2{mid - inner * 0.4f, girdle}, Vector2{mid, point}};
    Shapes::FillPolygon(b, leftPavilion, kGemLight);
    const std::array<Vector2, 3> rightPavilion{
        Vector2{mid + outer, girdle}, Vector2{mid + inner * 0.4f, girdle}, Vector2{mid, point}};
    Shapes::FillPolygon(b, rightPavilion, kGemDark);
    const std::array<Vector2, 4> table{Vector2{mid - inner, top}, Vector2{mid + inner, top},
                                       Vector2{mid + inner * 0.4f, girdle},
                                       Vector2{mid - inner * 0.4f, girdle}};
    Shapes::FillPolygon(b, table, kGemLight);
    Shapes::FillSparkle(b, {mid - inner * 0.6f, top + s * 0.08f}, s * 0.12f, Color::White());
    return b;
}

Engine::Bitmap PaintPill(int width, int height) {
    Engine::Bitmap b(width, height);
    const float h = float(height);
    // The rectangle is inset by one pixel on every side and the corner is half of what remains: a
    // height of 40 gives a bar 38 high with corners of 19, exactly half circles.
    PA::FillRoundedRect(b, {1.f, 1.f, float(width) - 2.f, h - 2.f}, h * 0.5f - 1.f, Color::White());
    return b;
}

Engine::TextureId SellCircle(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("selling/circle",
                                                       [] { return PaintSellCircle(); });
}

Engine::TextureId DiamondIcon(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("selling/diamond",
                                                       [] { return PaintDiamond(); });
}

Engine::TextureId Pill(Engine::Runtime& runtime, int width, int height) {
    // The size is part of the key, so a 200 by 60 pill is stored as "selling/pill/200x60" and
    // never shares a texture with another size. The callback copies both numbers and doesn't
    // depend on the caller's variables.
    return Engine::TextureLibrary::Of(runtime).Texture(
        fmt::format("selling/pill/{}x{}", width, height), [=] { return PaintPill(width, height); });
}

}  // namespace Game::Art
