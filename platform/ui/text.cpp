/*
 * Draws a label from a cached layout. Drawing asks for the layout at the current box and scale,
 * which is rebuilt only when its inputs differ from the stored key, and then sends each run to the
 * renderer in screen pixels. The plain text, spans and layout are refreshed together, since runs
 * refer to the other two by offset and index.
 */
#include "platform/ui/text.h"

namespace Engine::UI {

TextSettings Text::Settings() const {
    // Copies just the settings base out of the label, giving a value that can be compared and
    // stored.
    return *this;
}

const TextLayoutResult& Text::Layout(Renderer& renderer, const Rect& box, float pixelScale) {
    TextSettings settings = Settings();
    // Anything new that affects the layout must be added to the key, this test and the assignments
    // below, or the label keeps a stale layout. Colours are left out because drawing reads them
    // directly.
    bool same = laidOut_ && key_.text == text && key_.settings == settings &&
                key_.richText == richText && key_.bestFit == bestFit &&
                key_.minSize == bestFitMinSize && key_.maxSize == bestFitMaxSize &&
                key_.pixelScale == pixelScale && key_.box == box && key_.renderer == &renderer;
    if (same) return layout_;

    key_.text = text;  // reuses the key's storage, so a steady label does not allocate
    key_.settings = settings;
    key_.richText = richText;
    key_.bestFit = bestFit;
    key_.minSize = bestFitMinSize;
    key_.maxSize = bestFitMaxSize;
    key_.pixelScale = pixelScale;
    key_.box = box;
    key_.renderer = &renderer;
    laidOut_ = true;

    if (richText) {
        ParseRichText(text, plain_, spans_);
    } else {
        plain_ = text;
        spans_.clear();
    }
    TextMeasurer measure{renderer, pixelScale};
    if (bestFit)
        LayoutTextBestFit(measure, plain_, spans_, settings, box, bestFitMinSize, bestFitMaxSize,
                          layout_);
    else
        LayoutText(measure, plain_, spans_, settings, box, layout_);
    return layout_;
}

void Text::Draw(const DrawContext& ctx) {
    float alpha = color.a * ctx.alpha;
    float scale = ctx.layout.toScreen.UniformScale();
    if (text.empty() || alpha <= 0.f || scale <= 0.f) return;
    const TextLayoutResult& result = Layout(ctx.renderer, ctx.layout.rect, scale);
    // Taken after the layout call, which may rewrite the plain text this view points into.
    std::string_view plain = plain_;
    if (shadowColor.a > 0.f) {
        const Vector2 offset = ctx.layout.toScreen.ApplyVector(shadowOffset);
        Color c = shadowColor;
        c.a *= color.a * ctx.alpha;
        // All shadows are drawn before any glyphs, so the shadow of one run cannot cover its
        // neighbour.
        for (const TextRun& run : result.runs) {
            FontStyle style = run.style;
            style.size *= scale;
            ctx.renderer.DrawText(plain.substr(run.begin, run.length), style,
                                  ctx.layout.toScreen.Apply(run.baseline) + offset, c);
        }
    }
    for (const TextRun& run : result.runs) {
        Color c = color;
        if (run.span >= 0 && spans_[run.span].color) {
            c = *spans_[run.span].color;
            // Alphas multiply: a tag colour at 0.5 in a label at 0.5 under a context alpha of 0.5
            // is drawn at 0.125.
            c.a *= color.a;
        }
        c.a *= ctx.alpha;
        FontStyle style = run.style;
        style.size *= scale;
        ctx.renderer.DrawText(plain.substr(run.begin, run.length), style,
                              ctx.layout.toScreen.Apply(run.baseline), c);
    }
}

}  // namespace Engine::UI
