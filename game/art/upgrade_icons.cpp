/*
 * Paints two 128-pixel icons and hands each out as a texture. Both painters work back to front:
 * the subject first (a shaded ball, or two overlapping coins), then a round badge at the upper
 * right, then a white symbol on it. The public functions give Cached a painter and a name, and it
 * asks the runtime's texture library for the texture under that name.
 */
#include "game/art/upgrade_icons.h"

#include <array>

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

// Stacks a faint shadow 3 pixels lower, a white disc of radius 27 and a coloured one of radius 21,
// which leaves a 6-pixel white rim. A symbol has to stay within 21 pixels of the centre to keep
// off the rim.
void Badge(Bitmap& b, Vector2 centre, Color color) {
    P::FillCircle(b, centre + Vector2{0.f, 3.f}, 27.f, Color(0.f, 0.f, 0.f, 0.25f));
    P::FillCircle(b, centre, 27.f, Color::White());
    P::FillCircle(b, centre, 21.f, color);
}

Bitmap PaintLevelUpJelly() {
    Bitmap b(kIcon, kIcon, 0);
    P::BallShading shading;
    shading.base = Color::FromBytes(214, 138, 70);  // the first sellable level's bronze
    P::DrawGlossyBall(b, {56.f, 70.f}, 46.f, shading);
    const Vector2 badge{96.f, 32.f};
    Badge(b, badge, Color::FromBytes(60, 190, 90));
    const std::array<Vector2, 3> head{badge + Vector2{0.f, -15.f}, badge + Vector2{13.f, 1.f},
                                      badge + Vector2{-13.f, 1.f}};
    Shapes::FillPolygon(b, head, Color::White());
    // The stem starts at y 30, above the head's base at y 33, so the two white shapes overlap and
    // no seam shows.
    P::FillRoundedRect(b, Rect{badge.x - 5.f, badge.y - 2.f, 10.f, 16.f}, 2.f, Color::White());
    return b;
}

void Coin(Bitmap& b, Vector2 c, float r) {
    P::FillCircle(b, c + Vector2{0.f, 4.f}, r, Color::FromBytes(176, 110, 20));
    P::FillCircle(b, c, r, Color::FromBytes(255, 196, 40));
    P::FillCircle(b, c, r * 0.78f, Color::FromBytes(244, 168, 24));
    P::StrokeRing(b, c, r * 0.78f, 3.f, Color::FromBytes(255, 226, 120));
    P::FillCircle(b, c + Vector2{-r * 0.45f, -r * 0.5f}, r * 0.14f, Color(1.f, 1.f, 1.f, 0.55f));
}

Bitmap PaintIncomeMultiplier() {
    Bitmap b(kIcon, kIcon, 0);
    Coin(b, {46.f, 80.f}, 36.f);
    Coin(b, {74.f, 66.f}, 36.f);
    const Vector2 badge{98.f, 30.f};
    Badge(b, badge, Color::FromBytes(236, 72, 140));
    // The "x": two crossed bars.
    const float s = 10.f, w = 3.5f;
    // Offsets from the badge's centre run from (-13.5, -6.5) and (-6.5, -13.5) to their opposites:
    // a bar about 9.9 pixels thick whose corners, about 15 pixels out, stay on the coloured disc.
    const std::array<Vector2, 4> a{badge + Vector2{-s - w, -s + w}, badge + Vector2{-s + w, -s - w},
                                   badge + Vector2{s + w, s - w}, badge + Vector2{s - w, s + w}};
    const std::array<Vector2, 4> c{badge + Vector2{s - w, -s - w}, badge + Vector2{s + w, -s + w},
                                   badge + Vector2{-s + w, s + w}, badge + Vector2{-s - w, s - w}};
    Shapes::FillPolygon(b, a, Color::White());
    Shapes::FillPolygon(b, c, Color::White());
    return b;
}

Engine::TextureId Cached(Engine::Runtime& runtime, const char* name, Bitmap (*paint)()) {
    return Engine::TextureLibrary::Of(runtime).Texture(std::string("upgrade/") + name,
                                                       [&] { return paint(); });
}

}  // namespace

Engine::TextureId LevelUpJellyIcon(Engine::Runtime& rt) {
    return Cached(rt, "level_up_jelly", &PaintLevelUpJelly);
}

Engine::TextureId IncomeMultiplierIcon(Engine::Runtime& rt) {
    return Cached(rt, "income_multiplier", &PaintIncomeMultiplier);
}

}  // namespace Game::Art
