#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/ui/rich_text.h"

// Line breaking and alignment of a label into runs of one style each.
namespace Engine::UI {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

struct TextSettings {
    float fontSize = 36.f;  // local units
    bool bold = false;
    bool italic = false;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Overflow;
    float lineSpacing = 1.f;
    bool operator==(const TextSettings&) const = default;
};

// Measures text in local units: the renderer works in pixels, pixelScale pixels per unit.
struct TextMeasurer {
    Renderer& renderer;
    float pixelScale = 1.f;

    FontStyle ToPixels(FontStyle style) const {
        style.size *= pixelScale;
        return style;
    }
    float Width(std::string_view text, const FontStyle& style) const {
        return renderer.MeasureText(text, ToPixels(style)) / pixelScale;
    }
    float LineHeight(const FontStyle& style) const {
        return renderer.LineHeight(ToPixels(style)) / pixelScale;
    }
    float Ascent(const FontStyle& style) const {
        return renderer.Ascent(ToPixels(style)) / pixelScale;
    }
};

// One piece of a line in one style. The baseline start is in the box's local space.
struct TextRun {
    uint32_t begin = 0, length = 0;  // bytes of the plain text
    int span = -1;                   // the rich span it belongs to, -1 for none
    FontStyle style;                 // size in local units
    Vector2 baseline;
    float width = 0.f;
};

struct TextLayoutResult {
    std::vector<TextRun> runs;
    float fontSize = 0.f;  // the base size used (best fit may shrink it)
    int lineCount = 0;     // lines shown
    Vector2 contentSize;   // widest line, height of the lines shown
    bool fits = true;      // every line shown, no word broken, nothing wider than the box
};

// Lays the plain text out in box (local space). spans cover the text; empty spans mean one
// plain style.
void LayoutText(const TextMeasurer& measure, std::string_view plain,
                std::span<const RichSpan> spans, const TextSettings& settings, const Rect& box,
                TextLayoutResult& out);

// The largest whole font size in [minSize, maxSize] at which the text fits the box (minSize
// when none does), and the layout at that size.
void LayoutTextBestFit(const TextMeasurer& measure, std::string_view plain,
                       std::span<const RichSpan> spans, TextSettings settings, const Rect& box,
                       float minSize, float maxSize, TextLayoutResult& out);

}  // namespace Engine::UI
