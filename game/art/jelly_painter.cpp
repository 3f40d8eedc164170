/*
 * Builds a jelly picture in layers: shaded body, marks that cover the body, face, forehead marks,
 * gloss and outline. PaintJelly and PaintJellyIcon make a bitmap and pass it to PaintJellyInto,
 * which wraps the centre and radius in a Ball and calls the painters in turn. They share no state
 * but the bitmap, and later layers cover earlier ones, so the order of calls decides what stays
 * visible. Nearly all sizes are fractions of the radius, so the picture scales; the detail level
 * becomes a boldness from 0 to 1, and Mix picks each size and strength between a fine and a bold
 * value.
 */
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
// The target colour carries c's own alpha, so only the colour channels move: t = 0 leaves c as it
// is, t = 1 gives white.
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
    // Compares squared distances, which spares a square root for each pixel. With a radius of 62.5
    // the marks end about 61.6 pixels from the centre.
    bool Contains(Vector2 p, float scale = 0.985f) const {
        return (p - c).SqrMagnitude() <= r * r * scale * scale;
    }
    Rect Box() const { return {c.x - r, c.y - r, r * 2.f, r * 2.f}; }
    // Takes a position in radii from the centre, with y growing downwards: At(0, -0.5) lies
    // halfway between the centre and the top.
    Vector2 At(float x, float y) const { return {c.x + x * r, c.y + y * r}; }
    // Fades marks towards the rim so they sit on the curved surface.
    float RimFade(Vector2 p) const {
        // Full strength up to 0.55 of the radius, then a straight fall to 0.45 at the rim; at
        // 0.775 of the radius the factor is 0.725. The division needs a radius above zero.
        const float rr = (p - c).Magnitude() / r;
        return 1.f - 0.55f * std::clamp((rr - 0.55f) / 0.45f, 0.f, 1.f);
    }
};

// How bold the marks are drawn: 0 for a close-up jelly, 1 for one only a few pixels across,
// where fine lines would blur away; the mark keeps its shape and grows thicker and fewer.
float Boldness(JellyDetail detail) {
    // Simple stays under the 0.75 threshold that several painters test, so it keeps their small
    // extras; only Tiny drops them.
    switch (detail) {
        case JellyDetail::Full:
            return 0.f;
        case JellyDetail::Simple:
            return 0.5f;
        default:
            return 1.f;
    }
}

// A plain linear blend: Mix(0.42, 0.78, 0.5) gives 0.6.
float Mix(float fine, float bold, float boldness) {
    return fine + (bold - fine) * boldness;
}

void PaintStripes(Bitmap& b, const Ball& ball, Color base, float bold) {
    const Color stripe = Lighter(base, Mix(0.55f, 0.8f, bold));
    const float period = ball.r * Mix(0.42f, 0.78f, bold);
    Shapes::ShadeRegion(
        b, ball.Box(),
        [&](Vector2 p) {
            if (!ball.Contains(p)) return false;
            // x - y is constant along a 45 degree line, which makes the stripes diagonal.
            // Subtracting the floor keeps the fraction in 0 to 1 for negative t too: -0.3 becomes
            // 0.7. A truncated remainder would stay negative and pass the test, filling the gaps
            // on that side.
            const float t = (p.x - p.y) / period;
            return t - std::floor(t) < Mix(0.42f, 0.45f, bold);
        },
        [&](Vector2 p) { return WithAlpha(stripe, Mix(0.75f, 0.92f, bold) * ball.RimFade(p)); });
}

void PaintDots(Bitmap& b, const Ball& ball, Color base, float bold) {
    const Color dot = Lighter(base, Mix(0.65f, 0.85f, bold));
    const float spacing = ball.r * Mix(0.44f, 0.7f, bold);
    // Must stay below half the spacing, since each pixel is tested against a single dot centre,
    // the nearest one. It is 0.11 against 0.22 radii when fine and 0.19 against 0.35 when bold.
    const float dotRadius = ball.r * Mix(0.11f, 0.19f, bold);
    Shapes::ShadeRegion(
        b, ball.Box(),
        [&](Vector2 p) {
            if (!ball.Contains(p)) return false;
            const float row = std::round((p.y - ball.c.y) / spacing);
            // Odd rows move half a spacing sideways, so the dots are staggered. The shift is taken
            // off before rounding to a column and added back for the centre.
            const float shift = (static_cast<int>(std::fabs(row)) % 2) ? spacing * 0.5f : 0.f;
            const float col = std::round((p.x - ball.c.x - shift) / spacing);
            const Vector2 centre{ball.c.x + col * spacing + shift, ball.c.y + row * spacing};
            return (p - centre).SqrMagnitude() <= dotRadius * dotRadius;
        },
        [&](Vector2 p) { return WithAlpha(dot, Mix(0.85f, 0.97f, bold) * ball.RimFade(p)); });
}

void PaintRainbowRim(Bitmap& b, const Ball& ball, float bold) {
    static constexpr std::array<Color, 6> bands = {
        Color::FromBytes(255, 80, 96),  Color::FromBytes(255, 160, 60),
        Color::FromBytes(255, 228, 72), Color::FromBytes(96, 214, 120),
        Color::FromBytes(72, 160, 255), Color::FromBytes(168, 108, 255)};
    // Far away, every other band, each twice as wide: three clear stripes of colour.
    const size_t step = bold > 0.75f ? 2 : 1;
    const float outer = ball.r * 0.985f, width = ball.r * Mix(0.06f, 0.075f, bold) * float(step);
    // i picks the colour and k counts the rings drawn, so skipped bands leave no gaps: Tiny uses
    // colours 0, 2 and 4 at ring places 0, 1 and 2. Each ring is 0.6 pixels wider than the step
    // between rings, so neighbours overlap instead of showing a seam.
    for (size_t i = 0, k = 0; i < bands.size(); i += step, ++k)
        PA::StrokeRing(b, ball.c, outer - width * static_cast<float>(k), width + 0.6f,
                       WithAlpha(bands[i], 0.95f));
}

void PaintCosmic(Bitmap& b, const Ball& ball, float bold) {
    // Night-sky depth at the bottom, a scatter of tiny stars, and a golden rim.
    Shapes::ShadeRegion(
        b, ball.Box(), [&](Vector2 p) { return ball.Contains(p); },
        [&](Vector2 p) {
            // Runs from 0 at the top of the ball to 1 at the bottom, taking the tint's alpha from
            // 0.15 to 0.6.
            const float t = std::clamp((p.y - (ball.c.y - ball.r)) / (2.f * ball.r), 0.f, 1.f);
            return Color{0.16f, 0.06f, 0.32f, 0.15f + 0.45f * t};
        });
    static constexpr std::array<Vector2, 9> stars = {
        Vector2{-0.55f, 0.15f}, {0.58f, -0.1f}, {-0.2f, 0.62f}, {0.35f, 0.55f}, {0.66f, 0.32f},
        {-0.62f, -0.28f},       {0.05f, 0.8f},  {-0.4f, 0.42f}, {0.48f, 0.22f}};
    // Far away only the big stars are kept, and they grow.
    for (size_t i = 0; i < stars.size(); ++i) {
        // Entries 0, 3 and 6 are the big stars, so the order of the table decides which three
        // remain at Tiny.
        const bool big = i % 3 == 0;
        if (!big && bold > 0.75f) continue;
        const float size = ball.r * (big ? Mix(0.1f, 0.17f, bold) : 0.055f);
        Shapes::FillSparkle(b, ball.At(stars[i].x, stars[i].y), size, WithAlpha(kWhite, 0.9f));
    }
    PA::StrokeRing(b, ball.c, ball.r * 0.985f, ball.r * Mix(0.07f, 0.13f, bold), kGold);
    if (bold < 0.75f)
        PA::StrokeRing(b, ball.c, ball.r * 0.93f, ball.r * 0.02f, WithAlpha(kGoldLight, 0.8f));
}

void PaintRing(Bitmap& b, const Ball& ball, Color base, float bold) {
    // The white band goes down first and the two thin lines over it. At Full the band is set at
    // 0.9 radii and the second line at 0.9 - 0.13 + 0.03 = 0.8.
    const float outer = ball.r * Mix(0.9f, 0.93f, bold), width = ball.r * Mix(0.13f, 0.24f, bold);
    const float edge = ball.r * Mix(0.03f, 0.045f, bold);
    const Color line = WithAlpha(Darker(base, Mix(0.25f, 0.4f, bold)), Mix(0.6f, 0.85f, bold));
    PA::StrokeRing(b, ball.c, outer, width, WithAlpha(kWhite, Mix(0.8f, 0.95f, bold)));
    PA::StrokeRing(b, ball.c, outer, edge, line);
    PA::StrokeRing(b, ball.c, outer - width + edge, edge, line);
}

// A star with a darker border, for the forehead.
void PaintStarMark(Bitmap& b, Vector2 at, float size, Color fill, Color border) {
    // The border is a larger star of its own, filled first; the smaller star then covers its
    // middle and leaves just the edge showing. Swapping the two fills would hide the gold.
    const auto outer = Shapes::StarPoints(at, size * 1.18f, size * 0.56f, 5);
    const auto inner = Shapes::StarPoints(at, size, size * 0.46f, 5);
    Shapes::FillPolygon(b, outer, border);
    Shapes::FillPolygon(b, inner, fill);
    Shapes::FillEllipse(b, at + Vector2{-size * 0.15f, -size * 0.2f}, {size * 0.2f, size * 0.12f},
                        WithAlpha(kWhite, 0.7f));
}

void PaintHeartMark(Bitmap& b, Vector2 at, float size) {
    // The white heart is a fifth larger and lies underneath, so it shows as an outline.
    Shapes::FillHeart(b, at, size * 1.2f, kWhite);
    Shapes::FillHeart(b, at, size, Color::FromBytes(255, 56, 110));
    Shapes::FillEllipse(b, at + Vector2{-size * 0.4f, -size * 0.3f}, {size * 0.22f, size * 0.14f},
                        WithAlpha(kWhite, 0.75f));
}

void PaintCrown(Bitmap& b, const Ball& ball, float bold) {
    const float w = ball.r * Mix(0.5f, 0.62f, bold),
                base = ball.c.y - ball.r * Mix(0.5f, 0.4f, bold);
    const float top = ball.c.y - ball.r * 0.98f;
    const float mid = (base + top) * 0.5f;
    // Runs from the left base corner over the three tips to the right base corner, and the closing
    // edge forms the base. At Full a side tip lies 0.54 radii across and 0.9 up, about 1.05 radii
    // from the centre, so the crown reaches slightly past the ball.
    const std::array<Vector2, 7> crown = {
        Vector2{ball.c.x - w, base}, {ball.c.x - w * 1.08f, top + ball.r * 0.08f},
        {ball.c.x - w * 0.45f, mid}, {ball.c.x, top},
        {ball.c.x + w * 0.45f, mid}, {ball.c.x + w * 1.08f, top + ball.r * 0.08f},
        {ball.c.x + w, base}};
    std::array<Vector2, 7> border = crown;
    // Grows the outline by 12% about the crown's middle height, so the border shows above, below
    // and at the sides; growing it from the base would leave no border there.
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
    // A bead on each tip. These offsets repeat those of the crown's points (1.08 w across, 0.08
    // radii down for the side tips) and must change with them.
    for (float x : {-1.08f, 0.f, 1.08f})
        PA::FillCircle(b, {ball.c.x + w * x, (x == 0.f ? top : top + ball.r * 0.08f)},
                       ball.r * 0.055f, kGoldLight);
}

void PaintGem(Bitmap& b, const Ball& ball, float bold) {
    const Vector2 at = ball.At(0.f, Mix(-0.5f, -0.46f, bold));
    const float w = ball.r * Mix(0.3f, 0.42f, bold), h = ball.r * Mix(0.34f, 0.46f, bold);
    // Points run left corner, upper left, upper right, right corner, bottom. The facets below pick
    // them by index, so the order matters.
    const std::array<Vector2, 5> gem = {Vector2{at.x - w, at.y - h * 0.15f},
                                        {at.x - w * 0.55f, at.y - h * 0.6f},
                                        {at.x + w * 0.55f, at.y - h * 0.6f},
                                        {at.x + w, at.y - h * 0.15f},
                                        {at.x, at.y + h * 0.75f}};
    std::array<Vector2, 5> border = gem;
    for (Vector2& p : border) p = at + (p - at) * 1.2f;
    Shapes::FillPolygon(b, border, kWhite);
    Shapes::FillPolygon(b, gem, Color::FromBytes(40, 200, 240));
    // Both facets meet at a point level with the side corners: the light one fans up to the top
    // edge, the dark one covers the lower right.
    const std::array<Vector2, 3> facet = {gem[1], gem[2], Vector2{at.x, at.y - h * 0.15f}};
    Shapes::FillPolygon(b, facet, Color::FromBytes(170, 245, 255));
    const std::array<Vector2, 3> shade = {gem[3], gem[4], Vector2{at.x, at.y - h * 0.15f}};
    Shapes::FillPolygon(b, shade, Color::FromBytes(20, 130, 200));
    Shapes::FillSparkle(b, at + Vector2{w * 0.9f, -h * 0.8f}, ball.r * 0.16f, kWhite);
    if (bold > 0.75f) return;  // far away the side twinkles only blur the face
    Shapes::FillSparkle(b, ball.At(-0.62f, 0.45f), ball.r * 0.1f, WithAlpha(kWhite, 0.9f));
    Shapes::FillSparkle(b, ball.At(0.64f, 0.4f), ball.r * 0.08f, WithAlpha(kWhite, 0.9f));
}

// Weighted brightness, with green counting most. Pure blue gives 0.11, under PaintFace's limit of
// 0.3, and gets light eyes; pure green gives 0.59 and gets ink ones.
float Luminance(Color c) {
    return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

void PaintFace(Bitmap& b, const Ball& ball, Color base, JellyDetail detail) {
    const float r = ball.r;
    const float bold = Boldness(detail);
    // Dark jellies get light eyes so the face still reads.
    const bool dark = Luminance(base) < 0.3f;
    const Color eyeColor = dark ? Color::FromBytes(250, 244, 255) : kInk;
    const Color glint = dark ? kInk : kWhite;
    // Far away the eyes grow and drop a little, clear of the forehead mark.
    const float eyeY = Mix(0.08f, 0.14f, bold);
    for (float side : {-1.f, 1.f}) {
        const Vector2 eye = ball.At(side * Mix(0.3f, 0.32f, bold), eyeY);
        Shapes::FillEllipse(b, eye, {r * Mix(0.1f, 0.13f, bold), r * Mix(0.14f, 0.17f, bold)},
                            eyeColor);
        // The offset is not multiplied by side, so both glints sit at the upper left of their
        // eyes, matching the gloss on the body.
        PA::FillCircle(b, eye + Vector2{-r * 0.03f, -r * 0.05f}, r * Mix(0.04f, 0.05f, bold),
                       glint);
        // The second glint and the pink cheeks appear at Full only; they test the detail level
        // itself, so Simple loses them as well.
        if (detail == JellyDetail::Full) {
            PA::FillCircle(b, eye + Vector2{r * 0.035f, r * 0.05f}, r * 0.018f,
                           WithAlpha(glint, 0.8f));
            Shapes::FillEllipse(b, ball.At(side * 0.54f, 0.3f), {r * 0.13f, r * 0.08f},
                                Color{1.f, 0.35f, 0.5f, 0.35f});
        }
    }
    // On a dark jelly an ink mouth would vanish, so it takes the light eye colour. Otherwise the
    // ink is tinted 30% towards a darkened body colour.
    const Color mouth = dark ? eyeColor : Color::Lerp(kInk, Darker(base, 0.5f), 0.3f);
    // Angles grow clockwise on screen because y points down, so 27 to 153 degrees is the lower
    // part of the circle: a smile.
    Shapes::StrokeArc(b, ball.At(0.f, Mix(0.2f, 0.27f, bold)), r * Mix(0.16f, 0.18f, bold),
                      r * Mix(0.055f, 0.085f, bold), Engine::Mathf::PI * 0.15f,
                      Engine::Mathf::PI * 0.85f, mouth);
}

void PaintGloss(Bitmap& b, const Ball& ball, float bold) {
    // Far away the broad sheen would wash the forehead mark out; the sharp highlight stays.
    PA::AddGlow(b, ball.At(-0.34f, -0.42f), ball.r * 0.55f,
                WithAlpha(kWhite, Mix(0.45f, 0.2f, bold)));
    Shapes::FillEllipse(b, ball.At(-0.42f, -0.5f), {ball.r * 0.17f, ball.r * 0.1f},
                        WithAlpha(kWhite, 0.85f));
    PA::FillCircle(b, ball.At(-0.18f, -0.62f), ball.r * 0.045f, WithAlpha(kWhite, 0.8f));
    // Light bouncing back from the tray along the lower right edge.
    Shapes::StrokeArc(b, ball.c, ball.r * 0.9f, ball.r * 0.06f, Engine::Mathf::PI * 0.1f,
                      Engine::Mathf::PI * 0.45f, WithAlpha(kWhite, 0.3f));
}

}  // namespace

// Paints over whatever the bitmap already holds, without clearing it, which lets PaintJellyIcon
// lay a shadow and a disc first. The closing outline is at least 1 pixel wide, so it does not thin
// out on small radii.
void PaintJellyInto(Bitmap& b, Vector2 centre, float radius, const JellyLook& look,
                    JellyDetail detail) {
    const Ball ball{centre, radius};
    const Color base = look.baseColor;
    const float bold = Boldness(detail);
    PA::BallShading shading;
    shading.base = base;
    shading.rimDarkening = 0.42f;
    shading.highlight = 0.f;  // the gloss goes on last, over the marks
    PA::DrawGlossyBall(b, centre, radius, shading);
    // A soft inner glow makes the body read as jelly rather than plastic.
    PA::AddGlow(b, ball.At(0.1f, 0.25f), radius * 0.7f, WithAlpha(Lighter(base, 0.5f), 0.35f));

    // Marks that spread over the body go under the face, so stripes or dots cannot cover the eyes.
    // Plain matches neither switch, and Cosmic has a part in both.
    switch (look.decoration) {
        case JellyDecoration::Stripes:
            PaintStripes(b, ball, base, bold);
            break;
        case JellyDecoration::Dots:
            PaintDots(b, ball, base, bold);
            break;
        case JellyDecoration::Rainbow:
            PaintRainbowRim(b, ball, bold);
            break;
        case JellyDecoration::Cosmic:
            PaintCosmic(b, ball, bold);
            break;
        case JellyDecoration::Ring:
            PaintRing(b, ball, base, bold);
            break;
        default:
            break;
    }
    PaintFace(b, ball, base, detail);
    // Forehead marks go over the face but before the gloss, so the highlights fall on them too.
    switch (look.decoration) {
        case JellyDecoration::Star:
            PaintStarMark(b, ball.At(0.f, Mix(-0.48f, -0.44f, bold)),
                          radius * Mix(0.36f, 0.46f, bold), kGold, kGoldDark);
            break;
        case JellyDecoration::Heart:
            PaintHeartMark(b, ball.At(0.f, Mix(-0.5f, -0.46f, bold)),
                           radius * Mix(0.3f, 0.38f, bold));
            break;
        case JellyDecoration::Crown:
            PaintCrown(b, ball, bold);
            break;
        case JellyDecoration::Gem:
            PaintGem(b, ball, bold);
            break;
        case JellyDecoration::Cosmic:
            PaintStarMark(b, ball.At(0.f, Mix(-0.52f, -0.48f, bold)),
                          radius * Mix(0.22f, 0.32f, bold), kGoldLight, kGold);
            break;
        default:
            break;
    }
    PaintGloss(b, ball, bold);
    // A firm outline keeps neighbours apart in a crowd, firmer the smaller the jelly is drawn.
    PA::StrokeRing(b, centre, radius, std::max(1.f, radius * Mix(0.035f, 0.06f, bold)),
                   WithAlpha(Darker(base, 0.45f), Mix(0.75f, 0.9f, bold)));
}

Bitmap PaintJelly(const JellyLook& look, int pixels, JellyDetail detail) {
    Bitmap b(pixels, pixels);
    // A size of 128 gives a centre of 64 and a radius of 62.5. The size must be above 3, or the
    // radius drops to zero or less and the marks divide by it.
    const float half = static_cast<float>(pixels) * 0.5f;
    PaintJellyInto(b, {half, half}, half - 1.5f, look, detail);
    return b;
}

Bitmap PaintJellyIcon(const JellyLook& look, int pixels) {
    Bitmap b(pixels, pixels);
    const float half = static_cast<float>(pixels) * 0.5f;
    const float radius = half - 2.f;
    // The shadow is centred 2 pixels lower than the disc and has a slightly larger radius, so it
    // shows mostly below. It has to be painted before the white disc.
    PA::AddGlow(b, {half, half + 2.f}, radius + 1.f, Color{0.2f, 0.05f, 0.3f, 0.35f});
    PA::FillCircle(b, {half, half}, radius, kWhite);
    // At 96 pixels the disc's radius is 46 and the jelly's about 39.6, leaving a white border of
    // some 6.4 pixels. The icon uses Full detail whatever the zoom.
    PaintJellyInto(b, {half, half}, radius * 0.86f, look, JellyDetail::Full);
    return b;
}

}  // namespace Game::Art
