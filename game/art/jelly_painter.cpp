#include "game/art/jelly_painter.h"

#include <array>
#include <cmath>

#include "game/art/shapes.h"
#include "platform/render/procedural.h"

namespace Game::Art {

namespace {

using Engine::Bitmap;
using Engine::Color;
using Engine::Rect;
using Engine::Vector2;
namespace PA = Engine::ProceduralArt;

constexpr Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr Color kInk = Color::FromBytes(52, 30, 64);
constexpr Color kGold = Color::FromBytes(255, 200, 48);
constexpr Color kGoldDark = Color::FromBytes(196, 120, 20);
constexpr Color kGoldLight = Color::FromBytes(255, 240, 150);

Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}
Color Lighter(Color c, float t) {
    return Color::Lerp(c, WithAlpha(kWhite, c.a), t);
}
Color Darker(Color c, float t) {
    return Color::Lerp(c, Color{0.f, 0.f, 0.f, c.a}, t);
}

// The shape every mark is clipped to: the ball, a hair inside its soft edge.
struct Ball {
    Vector2 c;
    float r;
    bool Contains(Vector2 p, float scale = 0.985f) const {
        return (p - c).SqrMagnitude() <= r * r * scale * scale;
    }
    Rect Box() const { return {c.x - r, c.y - r, r * 2.f, r * 2.f}; }
    Vector2 At(float x, float y) const { return {c.x + x * r, c.y + y * r}; }
    // Fades marks towards the rim so they sit on the curved surface.
    float RimFade(Vector2 p) const {
        const float rr = (p - c).Magnitude() / r;
        return 1.f - 0.55f * std::clamp((rr - 0.55f) / 0.45f, 0.f, 1.f);
    }
};

void PaintStripes(Bitmap& b, const Ball& ball, Color base) {
    const Color stripe = Lighter(base, 0.55f);
    const float period = ball.r * 0.42f;
    Shapes::ShadeRegion(
        b, ball.Box(),
        [&](Vector2 p) {
            if (!ball.Contains(p)) return false;
            const float t = (p.x - p.y) / period;
            return t - std::floor(t) < 0.42f;
        },
        [&](Vector2 p) { return WithAlpha(stripe, 0.75f * ball.RimFade(p)); });
}

void PaintDots(Bitmap& b, const Ball& ball, Color base) {
    const Color dot = Lighter(base, 0.65f);
    const float spacing = ball.r * 0.44f, dotRadius = ball.r * 0.11f;
    Shapes::ShadeRegion(
        b, ball.Box(),
        [&](Vector2 p) {
            if (!ball.Contains(p)) return false;
            const float row = std::round((p.y - ball.c.y) / spacing);
            const float shift = (static_cast<int>(std::fabs(row)) % 2) ? spacing * 0.5f : 0.f;
            const float col = std::round((p.x - ball.c.x - shift) / spacing);
            const Vector2 centre{ball.c.x + col * spacing + shift, ball.c.y + row * spacing};
            return (p - centre).SqrMagnitude() <= dotRadius * dotRadius;
        },
        [&](Vector2 p) { return WithAlpha(dot, 0.85f * ball.RimFade(p)); });
}

void PaintRainbowRim(Bitmap& b, const Ball& ball) {
    static constexpr std::array<Color, 6> bands = {
        Color::FromBytes(255, 80, 96),  Color::FromBytes(255, 160, 60),
        Color::FromBytes(255, 228, 72), Color::FromBytes(96, 214, 120),
        Color::FromBytes(72, 160, 255), Color::FromBytes(168, 108, 255)};
    const float outer = ball.r * 0.985f, width = ball.r * 0.06f;
    for (size_t i = 0; i < bands.size(); ++i)
        PA::StrokeRing(b, ball.c, outer - width * static_cast<float>(i), width + 0.6f,
                       WithAlpha(bands[i], 0.9f));
}

void PaintCosmic(Bitmap& b, const Ball& ball) {
    // Night-sky depth at the bottom, a scatter of tiny stars, and a golden rim.
    Shapes::ShadeRegion(
        b, ball.Box(), [&](Vector2 p) { return ball.Contains(p); },
        [&](Vector2 p) {
            const float t = std::clamp((p.y - (ball.c.y - ball.r)) / (2.f * ball.r), 0.f, 1.f);
            return Color{0.16f, 0.06f, 0.32f, 0.15f + 0.45f * t};
        });
    static constexpr std::array<Vector2, 9> stars = {
        Vector2{-0.55f, 0.15f}, {0.58f, -0.1f}, {-0.2f, 0.62f}, {0.35f, 0.55f}, {0.66f, 0.32f},
        {-0.62f, -0.28f},       {0.05f, 0.8f},  {-0.4f, 0.42f}, {0.48f, 0.22f}};
    for (size_t i = 0; i < stars.size(); ++i) {
        const float size = ball.r * (i % 3 == 0 ? 0.1f : 0.055f);
        Shapes::FillSparkle(b, ball.At(stars[i].x, stars[i].y), size, WithAlpha(kWhite, 0.9f));
    }
    PA::StrokeRing(b, ball.c, ball.r * 0.985f, ball.r * 0.07f, kGold);
    PA::StrokeRing(b, ball.c, ball.r * 0.93f, ball.r * 0.02f, WithAlpha(kGoldLight, 0.8f));
}

void PaintRing(Bitmap& b, const Ball& ball, Color base) {
    PA::StrokeRing(b, ball.c, ball.r * 0.9f, ball.r * 0.13f, WithAlpha(kWhite, 0.8f));
    PA::StrokeRing(b, ball.c, ball.r * 0.9f, ball.r * 0.03f, WithAlpha(Darker(base, 0.25f), 0.6f));
    PA::StrokeRing(b, ball.c, ball.r * 0.8f, ball.r * 0.03f, WithAlpha(Darker(base, 0.25f), 0.6f));
}

// A star with a darker border, for the forehead.
void PaintStarMark(Bitmap& b, Vector2 at, float size, Color fill, Color border) {
    const auto outer = Shapes::StarPoints(at, size * 1.18f, size * 0.56f, 5);
    const auto inner = Shapes::StarPoints(at, size, size * 0.46f, 5);
    Shapes::FillPolygon(b, outer, border);
    Shapes::FillPolygon(b, inner, fill);
    Shapes::FillEllipse(b, at + Vector2{-size * 0.15f, -size * 0.2f}, {size * 0.2f, size * 0.12f},
                        WithAlpha(kWhite, 0.7f));
}

void PaintHeartMark(Bitmap& b, Vector2 at, float size) {
    Shapes::FillHeart(b, at, size * 1.2f, kWhite);
    Shapes::FillHeart(b, at, size, Color::FromBytes(255, 56, 110));
    Shapes::FillEllipse(b, at + Vector2{-size * 0.4f, -size * 0.3f}, {size * 0.22f, size * 0.14f},
                        WithAlpha(kWhite, 0.75f));
}

void PaintCrown(Bitmap& b, const Ball& ball) {
    const float w = ball.r * 0.5f, base = ball.c.y - ball.r * 0.5f, top = ball.c.y - ball.r * 0.98f;
    const float mid = (base + top) * 0.5f;
    const std::array<Vector2, 7> crown = {
        Vector2{ball.c.x - w, base}, {ball.c.x - w * 1.08f, top + ball.r * 0.08f},
        {ball.c.x - w * 0.45f, mid}, {ball.c.x, top},
        {ball.c.x + w * 0.45f, mid}, {ball.c.x + w * 1.08f, top + ball.r * 0.08f},
        {ball.c.x + w, base}};
    std::array<Vector2, 7> border = crown;
    for (Vector2& p : border) p = p + (p - Vector2{ball.c.x, mid}) * 0.12f;
    Shapes::FillPolygon(b, border, kGoldDark);
    Shapes::FillPolygon(b, crown, kGold);
    // A lighter band along the base and three jewels.
    Shapes::FillRegion(
        b, {ball.c.x - w, base - ball.r * 0.12f, w * 2.f, ball.r * 0.12f},
        [&](Vector2 p) { return Shapes::InPolygon(crown, p); }, kGoldLight);
    PA::FillCircle(b, {ball.c.x, base - ball.r * 0.2f}, ball.r * 0.07f,
                   Color::FromBytes(236, 40, 90));
    PA::FillCircle(b, {ball.c.x - w * 0.6f, base - ball.r * 0.17f}, ball.r * 0.05f,
                   Color::FromBytes(60, 150, 255));
    PA::FillCircle(b, {ball.c.x + w * 0.6f, base - ball.r * 0.17f}, ball.r * 0.05f,
                   Color::FromBytes(60, 150, 255));
    for (float x : {-1.08f, 0.f, 1.08f})
        PA::FillCircle(b, {ball.c.x + w * x, (x == 0.f ? top : top + ball.r * 0.08f)},
                       ball.r * 0.055f, kGoldLight);
}

void PaintGem(Bitmap& b, const Ball& ball) {
    const Vector2 at = ball.At(0.f, -0.5f);
    const float w = ball.r * 0.3f, h = ball.r * 0.34f;
    const std::array<Vector2, 5> gem = {Vector2{at.x - w, at.y - h * 0.15f},
                                        {at.x - w * 0.55f, at.y - h * 0.6f},
                                        {at.x + w * 0.55f, at.y - h * 0.6f},
                                        {at.x + w, at.y - h * 0.15f},
                                        {at.x, at.y + h * 0.75f}};
    std::array<Vector2, 5> border = gem;
    for (Vector2& p : border) p = at + (p - at) * 1.2f;
    Shapes::FillPolygon(b, border, kWhite);
    Shapes::FillPolygon(b, gem, Color::FromBytes(40, 200, 240));
    const std::array<Vector2, 3> facet = {gem[1], gem[2], Vector2{at.x, at.y - h * 0.15f}};
    Shapes::FillPolygon(b, facet, Color::FromBytes(170, 245, 255));
    const std::array<Vector2, 3> shade = {gem[3], gem[4], Vector2{at.x, at.y - h * 0.15f}};
    Shapes::FillPolygon(b, shade, Color::FromBytes(20, 130, 200));
    Shapes::FillSparkle(b, at + Vector2{w * 0.9f, -h * 0.8f}, ball.r * 0.16f, kWhite);
    Shapes::FillSparkle(b, ball.At(-0.62f, 0.45f), ball.r * 0.1f, WithAlpha(kWhite, 0.9f));
    Shapes::FillSparkle(b, ball.At(0.64f, 0.4f), ball.r * 0.08f, WithAlpha(kWhite, 0.9f));
}

float Luminance(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

void PaintFace(Bitmap& b, const Ball& ball, Color base, JellyDetail detail) {
    const float r = ball.r;
    // Dark jellies get light eyes so the face still reads.
    const bool dark = Luminance(base) < 0.3f;
    const Color eyeColor = dark ? Color::FromBytes(250, 244, 255) : kInk;
    const Color glint = dark ? kInk : kWhite;
    for (float side : {-1.f, 1.f}) {
        const Vector2 eye = ball.At(side * 0.3f, 0.08f);
        Shapes::FillEllipse(b, eye, {r * 0.1f, r * 0.14f}, eyeColor);
        PA::FillCircle(b, eye + Vector2{-r * 0.03f, -r * 0.05f}, r * 0.04f, glint);
        if (detail == JellyDetail::Full) {
            PA::FillCircle(b, eye + Vector2{r * 0.035f, r * 0.05f}, r * 0.018f,
                           WithAlpha(glint, 0.8f));
            Shapes::FillEllipse(b, ball.At(side * 0.54f, 0.3f), {r * 0.13f, r * 0.08f},
                                Color{1.f, 0.35f, 0.5f, 0.35f});
        }
    }
    const Color mouth = dark ? eyeColor : Color::Lerp(kInk, Darker(base, 0.5f), 0.3f);
    Shapes::StrokeArc(b, ball.At(0.f, 0.2f), r * 0.16f, r * 0.055f, Engine::Mathf::PI * 0.15f,
                      Engine::Mathf::PI * 0.85f, mouth);
}

void PaintGloss(Bitmap& b, const Ball& ball) {
    PA::AddGlow(b, ball.At(-0.34f, -0.42f), ball.r * 0.55f, WithAlpha(kWhite, 0.45f));
    Shapes::FillEllipse(b, ball.At(-0.42f, -0.5f), {ball.r * 0.17f, ball.r * 0.1f},
                        WithAlpha(kWhite, 0.85f));
    PA::FillCircle(b, ball.At(-0.18f, -0.62f), ball.r * 0.045f, WithAlpha(kWhite, 0.8f));
    // Light bouncing back from the tray along the lower right edge.
    Shapes::StrokeArc(b, ball.c, ball.r * 0.9f, ball.r * 0.06f, Engine::Mathf::PI * 0.1f,
                      Engine::Mathf::PI * 0.45f, WithAlpha(kWhite, 0.3f));
}

}  // namespace

void PaintJellyInto(Bitmap& b, Vector2 centre, float radius, const JellyLook& look,
                    JellyDetail detail) {
    const Ball ball{centre, radius};
    const Color base = look.baseColor;
    PA::BallShading shading;
    shading.base = base;
    shading.rimDarkening = 0.42f;
    shading.highlight = 0.f;  // the gloss goes on last, over the marks
    PA::DrawGlossyBall(b, centre, radius, shading);
    // A soft inner glow makes the body read as jelly rather than plastic.
    PA::AddGlow(b, ball.At(0.1f, 0.25f), radius * 0.7f, WithAlpha(Lighter(base, 0.5f), 0.35f));

    switch (look.decoration) {
        case JellyDecoration::Stripes:
            PaintStripes(b, ball, base);
            break;
        case JellyDecoration::Dots:
            PaintDots(b, ball, base);
            break;
        case JellyDecoration::Rainbow:
            PaintRainbowRim(b, ball);
            break;
        case JellyDecoration::Cosmic:
            PaintCosmic(b, ball);
            break;
        case JellyDecoration::Ring:
            PaintRing(b, ball, base);
            break;
        default:
            break;
    }
    if (detail != JellyDetail::Tiny) PaintFace(b, ball, base, detail);
    switch (look.decoration) {
        case JellyDecoration::Star:
            PaintStarMark(b, ball.At(0.f, -0.48f), radius * 0.36f, kGold, kGoldDark);
            break;
        case JellyDecoration::Heart:
            PaintHeartMark(b, ball.At(0.f, -0.5f), radius * 0.3f);
            break;
        case JellyDecoration::Crown:
            PaintCrown(b, ball);
            break;
        case JellyDecoration::Gem:
            PaintGem(b, ball);
            break;
        case JellyDecoration::Cosmic:
            PaintStarMark(b, ball.At(0.f, -0.52f), radius * 0.22f, kGoldLight, kGold);
            break;
        default:
            break;
    }
    PaintGloss(b, ball);
    PA::StrokeRing(b, centre, radius, std::max(1.f, radius * 0.035f),
                   WithAlpha(Darker(base, 0.45f), 0.75f));
}

Bitmap PaintJelly(const JellyLook& look, int pixels, JellyDetail detail) {
    Bitmap b(pixels, pixels);
    const float half = static_cast<float>(pixels) * 0.5f;
    PaintJellyInto(b, {half, half}, half - 1.5f, look, detail);
    return b;
}

Bitmap PaintJellyIcon(const JellyLook& look, int pixels) {
    Bitmap b(pixels, pixels);
    const float half = static_cast<float>(pixels) * 0.5f;
    const float radius = half - 2.f;
    PA::AddGlow(b, {half, half + 2.f}, radius + 1.f, Color{0.2f, 0.05f, 0.3f, 0.35f});
    PA::FillCircle(b, {half, half}, radius, kWhite);
    PaintJellyInto(b, {half, half}, radius * 0.86f, look, JellyDetail::Full);
    return b;
}

}  // namespace Game::Art
