#pragma once

#include <cstddef>
#include <string_view>

namespace Engine {

// Text metrics without a font: what layout uses when no typeface can be opened (and the null
// backend always). Widths count code points, not bytes.
inline float EstimateTextWidth(std::string_view utf8, float size) {
    size_t characters = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++characters;
    return 0.55f * size * float(characters);
}
inline float EstimateLineHeight(float size) {
    return 1.2f * size;
}
inline float EstimateAscent(float size) {
    return 0.8f * size;
}

}  // namespace Engine
