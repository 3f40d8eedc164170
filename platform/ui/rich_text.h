#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"

// The rich-text markup of labels: <color=#RRGGBB> or #RRGGBBAA (or a few colour names), <b>,
// <i>, <size=N>, each closed by its </...> tag and nestable.
namespace Engine::UI {

// A stretch of the plain text with one style; unset fields take the label's own settings.
struct RichSpan {
    uint32_t begin = 0, end = 0;  // byte range in the plain text
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    std::optional<float> size;
    bool operator==(const RichSpan&) const = default;
};

// Splits markup into the plain text and spans that cover it in order. Tags that are not
// understood, and closing tags without an open one, stay in the text as written.
void ParseRichText(std::string_view source, std::string& plain, std::vector<RichSpan>& spans);

// "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, ...).
std::optional<Color> ParseMarkupColor(std::string_view value);

}  // namespace Engine::UI
