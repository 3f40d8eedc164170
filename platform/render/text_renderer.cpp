/*
 * Draws a line of text in screen pixels: the world scale sets the font size, the measured line
 * sets the pen position, and lines wholly off screen are dropped. Shadow, outline and fill then
 * follow in that order, because each is painted over the one before.
 */
#include "platform/render/text_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/render/camera.h"

namespace Engine {

namespace {

// Scales the alpha so that shadow and rim fade along with the text: 0.35 at half alpha gives
// 0.175.
Color Faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

}  // namespace

void TextRenderer::DrawWorld(Renderer& renderer, const WorldView& view) const {
    if (text.empty() || color.a <= 0.f) return;
    const Transform& t = transform();
    const float scale = std::fabs(t.GetLossyScale().y);
    const float pixels = fontSize * scale * view.pixelsPerUnit;
    if (pixels < kMinimumPixels) return;

    const FontStyle style{pixels, bold, false};
    const float width = renderer.MeasureText(text, style);
    const float ascent = renderer.Ascent(style);
    const float descent = renderer.LineHeight(style) - ascent;
    const Vector3 anchor = view.camera.WorldToScreenPoint(t.GetPosition(), view.viewport);
    const float along = alignment == Alignment::Left    ? 0.f
                        : alignment == Alignment::Right ? 1.f
                                                        : 0.5f;
    // The pen is the left end of the baseline, with y growing upwards. With ascent 16 and descent
    // 4 it sits 6 below the anchor, so the line reaches 10 pixels to either side of it.
    const Vector2 pen{anchor.x - width * along, anchor.y - (ascent - descent) * 0.5f};

    const float outline = outlineWidth * scale * view.pixelsPerUnit;
    const float reach = outline + 2.f;
    if (pen.x + width + reach < 0.f || pen.x - reach > view.viewport.x ||
        pen.y + ascent + reach < 0.f || pen.y - descent - reach > view.viewport.y)
        return;

    if (shadowOffset.x != 0.f || shadowOffset.y != 0.f) {
        const Vector2 shift = shadowOffset * (scale * view.pixelsPerUnit);
        renderer.DrawText(text, style, pen + shift, Faded(shadowColor, color.a));
    }
    if (outline > 0.f) {
        // Eight copies around the glyphs read as a solid rim at these sizes.
        const float d = std::max(1.f, outline);
        // About d divided by the square root of two, which keeps the diagonal copies as far out as
        // the straight ones: d = 2 gives 1.41.
        const float k = d * 0.7071f;
        const std::array<Vector2, 8> around{Vector2{d, 0.f},  Vector2{-d, 0.f}, Vector2{0.f, d},
                                            Vector2{0.f, -d}, Vector2{k, k},    Vector2{-k, k},
                                            Vector2{k, -k},   Vector2{-k, -k}};
        const Color rim = Faded(outlineColor, color.a);
        for (Vector2 offset : around) renderer.DrawText(text, style, pen + offset, rim);
    }
    renderer.DrawText(text, style, pen, color);
}

}  // namespace Engine
