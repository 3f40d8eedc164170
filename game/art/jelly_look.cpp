/*
 * Turns a jelly's look into text and back: decorations go through one name table in both
 * directions, colours go through hex digits, and Key joins the two into a texture name.
 */
#include "game/art/jelly_look.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Game::Art {

namespace {

// Indexed by the enum's value, so the order must match JellyDecoration; a value past the end makes
// at() throw.
constexpr std::array<std::string_view, 10> kNames = {
    "Plain", "Ring", "Stripes", "Dots", "Star", "Heart", "Crown", "Gem", "Rainbow", "Cosmic"};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Clamping first keeps an out-of-range channel within two hex digits; 0.5 gives 127.5, which
// rounds to 128.
int Byte(float channel) {
    return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f));
}

}  // namespace

std::string_view DecorationName(JellyDecoration decoration) {
    return kNames.at(static_cast<size_t>(decoration));
}

std::optional<JellyDecoration> DecorationFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<JellyDecoration>(i);
    return std::nullopt;
}

std::string JellyLook::Key() const {
    return fmt::format("jelly/{}/{}", DecorationName(decoration), ToHex(baseColor));
}

std::optional<Engine::Color> ParseHexColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits mean opaque: "#FF8000" gives 255, 128, 0, 255.
    std::array<int, 4> bytes{0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = hi * 16 + lo;
    }
    return Engine::Color::FromBytes(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                                    static_cast<uint8_t>(bytes[2]), static_cast<uint8_t>(bytes[3]));
}

std::string ToHex(Engine::Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", Byte(color.r), Byte(color.g), Byte(color.b),
                       Byte(color.a));
}

}  // namespace Game::Art
