#include "game/art/tutorial_art.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "game/art/shapes.h"
#include "platform/render/procedural.h"
#include "platform/render/texture_library.h"

namespace Game::Art {

namespace {

using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
namespace PA = Engine::ProceduralArt;

constexpr Color kOutline = Color::FromBytes(60, 30, 110);
constexpr Color kGlove = Color::FromBytes(255, 255, 255);
constexpr Color kGloveShade = Color::FromBytes(214, 208, 236);
constexpr Color kCrease = Color::FromBytes(150, 135, 190);
constexpr Color kCuff = Color::FromBytes(255, 196, 64);
constexpr Color kCuffShade = Color::FromBytes(226, 150, 40);

// The hand's parts as rounded boxes in fractions of the picture, grown by `grow` pixels: the
// outline is the same parts grown, painted first in the outline colour.
struct Part {
    float x, y, w, h, r;
};
// Index finger up; three folded fingers as knuckles on the right of the palm; the thumb folded
// across the palm's left; the cuff at the bottom.
constexpr Part kFinger{0.23f, 0.03f, 0.16f, 0.52f, 0.08f};
constexpr Part kPalm{0.2f, 0.38f, 0.56f, 0.42f, 0.14f};
constexpr Part kKnuckles[3]{{0.38f, 0.36f, 0.15f, 0.2f, 0.075f},
                            {0.5f, 0.39f, 0.15f, 0.2f, 0.075f},
                            {0.62f, 0.43f, 0.14f, 0.19f, 0.07f}};
constexpr Part kThumb{0.1f, 0.5f, 0.3f, 0.15f, 0.075f};
constexpr Part kCuffPart{0.24f, 0.78f, 0.5f, 0.16f, 0.05f};

void FillPart(Engine::Bitmap& b, const Part& p, float grow, Color color) {
    const float s = float(b.width);
    PA::FillRoundedRect(
        b, Rect{p.x * s - grow, p.y * s - grow, p.w * s + 2.f * grow, p.h * s + 2.f * grow},
        p.r * s + grow, color);
}

// Every part of the glove (not the cuff) in one colour.
void FillGlove(Engine::Bitmap& b, float grow, Color color) {
    FillPart(b, kPalm, grow, color);
    FillPart(b, kFinger, grow, color);
    for (const Part& k : kKnuckles) FillPart(b, k, grow, color);
    FillPart(b, kThumb, grow, color);
}

}  // namespace

Engine::Bitmap PaintPointingHand(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float s = float(pixels);
    const float line = s * 0.028f;
    FillGlove(b, line, kOutline);
    FillPart(b, kCuffPart, line, kOutline);

    // Shade first (the lower right of each part), then the lit glove over it, shifted up left.
    FillGlove(b, 0.f, kGloveShade);
    Engine::Bitmap lit(pixels, pixels);
    FillGlove(lit, -s * 0.012f, kGlove);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            const int sx = std::min(x + int(s * 0.012f), pixels - 1);
            const int sy = std::min(y + int(s * 0.014f), pixels - 1);
            const Color c = PA::Unpack(lit.pixels[size_t(sy) * size_t(pixels) + size_t(sx)]);
            if (c.a > 0.f) PA::Blend(b, x, y, c);
        }
    // The creases between the folded fingers and along the thumb.
    for (int i = 0; i < 2; ++i) {
        const Part& k = kKnuckles[i + 1];
        PA::FillRoundedRect(
            b, Rect{k.x * s - line * 0.3f, (k.y + 0.04f) * s, line * 0.6f, k.h * s * 0.55f},
            line * 0.3f, kCrease);
    }
    PA::FillRoundedRect(b,
                        Rect{(kThumb.x + 0.06f) * s, (kThumb.y + kThumb.h) * s - line * 0.9f,
                             kThumb.w * s * 0.75f, line * 0.6f},
                        line * 0.3f, kCrease);
    // A nail-shaped shine near the fingertip.
    Shapes::FillEllipse(b, {(kFinger.x + 0.055f) * s, (kFinger.y + 0.09f) * s},
                        {s * 0.025f, s * 0.05f}, Color(1.f, 1.f, 1.f, 0.9f));

    FillPart(b, kCuffPart, 0.f, kCuffShade);
    FillPart(b, {kCuffPart.x, kCuffPart.y, kCuffPart.w, kCuffPart.h * 0.6f, kCuffPart.r}, 0.f,
             kCuff);
    return b;
}

Engine::Bitmap PaintHandShadow(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float s = float(pixels);
    // Layers grown a little more each time and fainter: a soft edge without a blur pass.
    constexpr int kLayers = 6;
    for (int i = kLayers; i >= 0; --i) {
        const float grow = s * 0.01f * float(i);
        const Color c(0.08f, 0.02f, 0.16f, 0.1f);
        FillGlove(b, grow, c);
        FillPart(b, kCuffPart, grow, c);
    }
    return b;
}

Engine::Bitmap PaintHintGlow(int width, int height, float cornerRadius, float spread) {
    Engine::Bitmap b(width, height);
    // The button's rounded outline sits `spread` pixels inside the picture's edge; the light is
    // brightest on that outline and fades outwards, and leaves the button's face clear.
    const float hx = float(width) * 0.5f - spread, hy = float(height) * 0.5f - spread;
    const float r = std::min({cornerRadius, hx, hy});
    const Color warm = Color::FromBytes(255, 190, 40);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float px = std::abs(float(x) + 0.5f - float(width) * 0.5f) - (hx - r);
            const float py = std::abs(float(y) + 0.5f - float(height) * 0.5f) - (hy - r);
            const float outside = std::hypot(std::max(px, 0.f), std::max(py, 0.f)) +
                                  std::min(std::max(px, py), 0.f) - r;
            if (outside < -spread * 0.25f) continue;
            const float d = std::max(outside, 0.f) / spread;
            const float ring = outside < 0.f ? 1.f + outside / (spread * 0.25f) : 1.f;
            const float light = std::clamp(ring * (1.f - d) * (1.f - d), 0.f, 1.f);
            Color c = d < 0.12f ? Color::FromBytes(255, 250, 220) : warm;
            c.a = light;
            PA::Blend(b, x, y, c);
        }
    return b;
}

Engine::TextureId PointingHand(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("tutorial/hand",
                                                       [] { return PaintPointingHand(); });
}

Engine::TextureId HandShadow(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("tutorial/hand_shadow",
                                                       [] { return PaintHandShadow(); });
}

Engine::TextureId HintGlow(Engine::Runtime& runtime, int width, int height, float cornerRadius,
                           float spread) {
    return Engine::TextureLibrary::Of(runtime).Texture(
        fmt::format("tutorial/hint_glow/{}x{}/{}/{}", width, height, cornerRadius, spread),
        [=] { return PaintHintGlow(width, height, cornerRadius, spread); });
}

Engine::Bitmap PaintPointingHandDown(int pixels) {
    Engine::Bitmap up = PaintPointingHand(pixels);
    Engine::Bitmap down(pixels, pixels);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) down.at(x, pixels - 1 - y) = up.at(x, y);
    return down;
}

Engine::TextureId PointingHandDown(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("tutorial/hand_down",
                                                       [] { return PaintPointingHandDown(); });
}

}  // namespace Game::Art
