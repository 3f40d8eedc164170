/*
 * Builds the button pictures as bitmaps, serves them as shared textures, and works out how
 * strongly their nine-slice corners must be scaled for a given button. The painters take no
 * arguments, so the accessors pass their addresses straight to the texture library. The two slice
 * functions share the corner radius with the painters, so changing that radius changes the
 * pictures and the scaling together.
 */
#include "game/art/button_art.h"

#include <algorithm>
#include <array>

#include "game/art/shapes.h"
#include "platform/render/procedural.h"
#include "platform/render/texture_library.h"

namespace Game::Art {

namespace {

using Engine::Bitmap;
using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
namespace PA = Engine::ProceduralArt;

constexpr float kSize = static_cast<float>(kButtonPixels);
// Inset by one pixel, so the shape covers 1 to 127 and keeps a transparent edge.
constexpr Rect kBody{1.f, 1.f, kSize - 2.f, kSize - 2.f};

Color Grey(float v, float a = 1.f) {
    return {v, v, v, a};
}

}  // namespace

Bitmap PaintButtonFace() {
    Bitmap b(kButtonPixels, kButtonPixels);
    // Lit from above: the tint at its brightest on top, a little deeper towards the bottom.
    PA::FillRoundedRect(b, kBody, kButtonCornerPixels, Grey(0.84f));
    Bitmap light(kButtonPixels, kButtonPixels);
    PA::FillVerticalGradient(light, kBody, Grey(1.f), Grey(0.86f));
    // The two bitmaps have the same size, so one index names the same pixel in both. Colour comes
    // from the gradient and alpha from the rounded shape, which keeps the corners round; the grey
    // the shape was filled with is replaced.
    for (size_t i = 0; i < b.pixels.size(); ++i) {
        Color body = PA::Unpack(b.pixels[i]);
        if (body.a <= 0.f) continue;
        Color shade = PA::Unpack(light.pixels[i]);
        b.pixels[i] = PA::Pack({shade.r, shade.g, shade.b, body.a});
    }
    // A glossy band across the top, inside the top border so it stays thin at any height.
    PA::FillRoundedRect(b, {16.f, 9.f, kSize - 32.f, 14.f}, 7.f, Grey(1.f, 0.9f));
    return b;
}

Bitmap PaintButtonSlab() {
    return PA::RoundedRect(kButtonPixels, kButtonPixels, kButtonCornerPixels, Color::White());
}

Bitmap PaintVideoIcon() {
    Bitmap b(kIconPixels, kIconPixels);
    const Color white = Color::White();
    PA::FillRoundedRect(b, {4.f, 16.f, 38.f, 32.f}, 7.f, white);
    const std::array<Vector2, 3> lens{Vector2{44.f, 32.f}, Vector2{60.f, 20.f},
                                      Vector2{60.f, 44.f}};
    Shapes::FillPolygon(b, lens, white);
    // Two reels on top.
    PA::FillCircle(b, {14.f, 12.f}, 7.f, white);
    // The reels reach down to 19 while the body starts at 16, so the shapes join without a gap.
    PA::FillCircle(b, {31.f, 12.f}, 7.f, white);
    return b;
}

Bitmap PaintMultiplierBadge() {
    Bitmap b(kIconPixels, kIconPixels);
    const Vector2 centre{kIconPixels * 0.5f, kIconPixels * 0.5f};
    const float r = kIconPixels * 0.5f - 1.f;
    PA::FillCircle(b, centre, r, Color::White());
    // The radius is 31, so the red disc of 26 leaves a white rim five pixels wide.
    PA::FillCircle(b, centre, r - 5.f, Color::FromBytes(236, 64, 96));
    PA::FillCircle(b, {centre.x, centre.y - r * 0.35f}, r * 0.45f,
                   Color::FromBytes(255, 255, 255, 46));
    return b;
}

Bitmap PaintToggleKnob() {
    Bitmap b(kIconPixels, kIconPixels);
    const Vector2 centre{kIconPixels * 0.5f, kIconPixels * 0.5f};
    // The shadow is larger and sits four pixels lower than the knob. At the top the knob starts at
    // 4 and the shadow at 5, so it shows below and not above.
    PA::FillCircle(b, {centre.x, centre.y + 3.f}, kIconPixels * 0.5f - 2.f,
                   Color{0.f, 0.f, 0.f, 0.22f});
    PA::FillCircle(b, {centre.x, centre.y - 1.f}, kIconPixels * 0.5f - 5.f, Color::White());
    return b;
}

Engine::TextureId ButtonFaceTexture(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("button/face", &PaintButtonFace);
}

Engine::TextureId ButtonSlabTexture(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("button/slab", &PaintButtonSlab);
}

Engine::TextureId VideoIconTexture(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("button/video_icon", &PaintVideoIcon);
}

Engine::TextureId MultiplierBadgeTexture(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("button/multiplier_badge",
                                                       &PaintMultiplierBadge);
}

Engine::TextureId ToggleKnobTexture(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("button/toggle_knob", &PaintToggleKnob);
}

float SliceMultiplierForCorner(float cornerUnits) {
    // A corner of 18 units gives 36 / 18 = 2. The lower limit of 1 prevents a division by zero and
    // caps the result at 36.
    return kButtonCornerPixels / std::max(cornerUnits, 1.f);
}

float ButtonSliceMultiplier(float height) {
    // A height of 80 gives a corner of 20 and a multiplier of 1.8; from 144 upwards the corner
    // stays at 36 and the result is 1. A height of zero falls to the limit in
    // SliceMultiplierForCorner and gives 36.
    return SliceMultiplierForCorner(std::min(height * 0.25f, 36.f));
}

}  // namespace Game::Art
