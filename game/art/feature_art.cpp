/*
 * Paints the pictures used by feature pop-ups: a cluster of coloured jellies, a row of gold stars
 * and a plain glow. The first two are composed here from shared shape and jelly helpers, while the
 * glow comes ready from the procedural library. Painting runs back to front, and the public
 * accessors wrap each painter in a cached texture under a "features/" key.
 */
#include "game/art/feature_art.h"

#include <array>
#include <cmath>
#include <vector>

#include "game/art/jelly_painter.h"
#include "game/art/shapes.h"
#include "platform/render/procedural.h"
#include "platform/render/texture_library.h"

namespace Game::Art {

using Engine::Bitmap;
using Engine::Color;
using Engine::Vector2;
namespace P = Engine::ProceduralArt;

namespace {

constexpr int kPixels = 128;

Bitmap PaintAnyColorJelly() {
    Bitmap b(kPixels, kPixels, 0);
    const float half = kPixels * 0.5f;
    const float radius = half - 2.f;
    // The same sticker as a single jelly's picture, so the rows line up.
    P::AddGlow(b, {half, half + 2.f}, radius + 1.f, Color{0.2f, 0.05f, 0.3f, 0.35f});
    P::FillCircle(b, {half, half}, radius, Color::White());
    struct Blob {
        Vector2 at;  // in radii from the centre
        float size;  // in radii
        Color color;
    };
    // Back to front: the two behind peek out over the shoulders of the one in front.
    const std::array<Blob, 3> blobs = {
        Blob{{-0.34f, -0.2f}, 0.42f, Color::FromBytes(255, 107, 154)},
        Blob{{0.34f, -0.2f}, 0.42f, Color::FromBytes(46, 196, 241)},
        Blob{{0.f, 0.2f}, 0.48f, Color::FromBytes(255, 210, 63)},
    };
    // Array order is paint order, so the yellow jelly has to stay last to be in front.
    for (const Blob& blob : blobs) {
        JellyLook look;
        look.baseColor = blob.color;
        // Offsets scale with the sticker's radius of 62: the first blob, at -0.34 and -0.2, lands
        // near (43, 52) with a radius of 26.
        const Vector2 centre{half + blob.at.x * radius, half + blob.at.y * radius};
        // A white rim keeps each one apart from the one behind it.
        P::FillCircle(b, centre, blob.size * radius + 2.5f, Color::White());
        PaintJellyInto(b, centre, blob.size * radius, look, JellyDetail::Simple);
    }
    Shapes::FillSparkle(b, {half + radius * 0.62f, half - radius * 0.62f}, radius * 0.16f,
                        Color::FromBytes(255, 214, 90));
    return b;
}

// A gold star with a darker rim, a lighter face and a gloss spot.
void PaintStar(Bitmap& b, Vector2 at, float size, float tilt) {
    // Takes the points by value and turns that copy about the star's centre. With y growing
    // downwards, a positive tilt leans the star to the right. The rim star's centre is offset from
    // the pivot, so its offset turns too.
    auto turned = [&](std::vector<Vector2> points) {
        const float c = std::cos(tilt), s = std::sin(tilt);
        for (Vector2& p : points) {
            const Vector2 d = p - at;
            p = at + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
        }
        return points;
    };
    Shapes::FillPolygon(
        b, turned(Shapes::StarPoints(at + Vector2{0.f, size * 0.08f}, size, size * 0.5f, 5)),
        Color::FromBytes(176, 96, 16));
    Shapes::FillPolygon(b, turned(Shapes::StarPoints(at, size, size * 0.5f, 5)),
                        Color::FromBytes(236, 150, 20));
    Shapes::FillPolygon(b, turned(Shapes::StarPoints(at, size * 0.8f, size * 0.4f, 5)),
                        Color::FromBytes(255, 208, 60));
    // The gloss is placed without the turn, so the light stays at the upper left whatever the
    // tilt.
    Shapes::FillEllipse(b, at + Vector2{-size * 0.2f, -size * 0.22f}, {size * 0.22f, size * 0.12f},
                        Color(1.f, 1.f, 1.f, 0.6f));
}

Bitmap PaintCelebrationStars() {
    Bitmap b(384, 144, 0);
    // The outer stars lean away from the middle by 0.25 radians, about 14 degrees. Their darker
    // rim sits 4 pixels lower, so the lowest possible point is 88 + 4 + 50 = 142, within the
    // height of 144. The middle star spans 128 to 256 across and the left one stops by 122, so
    // they do not touch.
    PaintStar(b, {72.f, 88.f}, 50.f, -0.25f);
    PaintStar(b, {312.f, 88.f}, 50.f, 0.25f);
    PaintStar(b, {192.f, 68.f}, 64.f, 0.f);
    Shapes::FillSparkle(b, {128.f, 22.f}, 14.f, Color::FromBytes(255, 240, 170));
    Shapes::FillSparkle(b, {262.f, 18.f}, 10.f, Color::FromBytes(255, 240, 170));
    return b;
}

}  // namespace

Engine::TextureId CelebrationStars(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("features/celebration_stars",
                                                       [] { return PaintCelebrationStars(); });
}

Engine::TextureId GiftGlow(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture(
        "features/gift_glow", [] { return P::Glow(kPixels, Color::White()); });
}

Engine::TextureId AnyColorJellyIcon(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("features/any_color_jelly",
                                                       [] { return PaintAnyColorJelly(); });
}

}  // namespace Game::Art
