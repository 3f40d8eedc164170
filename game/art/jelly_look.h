#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math.h"

namespace Game::Art {

// The mark a jelly wears on top of its colour; each leveling index has its own so that a merged
// jelly reads as "one step up" at a glance.
enum class JellyDecoration {
    Plain,
    Ring,
    Stripes,
    Dots,
    Star,
    Heart,
    Crown,
    Gem,
    Rainbow,
    Cosmic,
};

std::string_view DecorationName(JellyDecoration decoration);
// The decoration written as in the level assets ("Plain", "Ring", ...), if it is one.
std::optional<JellyDecoration> DecorationFromName(std::string_view name);

// Everything a jelly picture depends on; equal looks share one texture.
struct JellyLook {
    Engine::Color baseColor = Engine::Color::White();
    JellyDecoration decoration = JellyDecoration::Plain;

    bool operator==(const JellyLook&) const = default;
    // A texture-library name unique to the look.
    std::string Key() const;
};

// "#RRGGBB" or "#RRGGBBAA" (the # optional), as authored; nothing for other text.
std::optional<Engine::Color> ParseHexColor(std::string_view text);
std::string ToHex(Engine::Color color);

}  // namespace Game::Art
