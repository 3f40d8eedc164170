/*
 * Paints the tray from the outside in: stacked rounded rectangles form the rim, then a shaded
 * floor covers their middle. Rim and floor sizes derive from the border constant rather than the
 * bitmap's size, so corners look the same at any width and height. Each step paints over the last,
 * so the order matters.
 */
#include "game/art/play_area_tray.h"

#include <algorithm>

#include "game/art/shapes.h"
#include "platform/render/procedural.h"

namespace Game::Art {

namespace {

using Shapes::InRoundedRect;

using Engine::Color;
using Engine::Rect;
namespace PA = Engine::ProceduralArt;

constexpr Color kRim = Color::FromBytes(236, 150, 206);
constexpr Color kRimLight = Color::FromBytes(255, 206, 236);
constexpr Color kRimShade = Color::FromBytes(196, 104, 176);
constexpr Color kFloorTop = Color::FromBytes(255, 238, 248);
constexpr Color kFloorBottom = Color::FromBytes(250, 214, 238);
constexpr Color kInnerShadow = Color::FromBytes(150, 70, 150, 70);

// Inside a rounded rectangle (pixels).
}  // namespace

Engine::Bitmap PaintPlayAreaTray(int width, int height) {
    Engine::Bitmap b(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float border = static_cast<float>(kTrayBorderPixels);
    const Rect outer{2.f, 2.f, w - 4.f, h - 4.f};
    // With a border of 48 the floor starts 21.6 pixels in, and its rounded corners end at 43.2,
    // inside the fixed border that nine-slicing relies on.
    const Rect floor{border * 0.45f, border * 0.45f, w - border * 0.9f, h - border * 0.9f};

    // A thick candy rim, lit from above, with a darker lip below.
    PA::FillRoundedRect(b, outer, border * 0.8f, kRimShade);
    // Six pixels shorter than the shade beneath, which stays visible as the lower lip.
    PA::FillRoundedRect(b, {outer.x, outer.y, outer.width, outer.height - 6.f}, border * 0.8f,
                        kRim);
    PA::FillRoundedRect(b, {outer.x + border * 0.5f, outer.y + 5.f, outer.width - border, 7.f},
                        3.5f, Color{kRimLight.r, kRimLight.g, kRimLight.b, 0.85f});

    // The floor: a gentle gradient with an inner shadow under the rim.
    Shapes::ShadeRegion(
        b, floor, [&](Engine::Vector2 p) { return InRoundedRect(floor, border * 0.45f, p); },
        [&](Engine::Vector2 p) {
            const float t = std::clamp((p.y - floor.y) / floor.height, 0.f, 1.f);
            Color c = Color::Lerp(kFloorTop, kFloorBottom, t);
            const float edge = std::min({p.x - floor.x, floor.x + floor.width - p.x, p.y - floor.y,
                                         floor.y + floor.height - p.y});
            // Strongest at the floor's edge and gone 16.8 pixels in.
            const float shadow = 1.f - std::clamp(edge / (border * 0.35f), 0.f, 1.f);
            // The shadow's alpha serves as blend strength, so the floor itself stays opaque.
            return Color::Lerp(c, Color{kInnerShadow.r, kInnerShadow.g, kInnerShadow.b, 1.f},
                               shadow * kInnerShadow.a);
        });
    return b;
}

}  // namespace Game::Art
