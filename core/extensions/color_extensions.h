#pragma once

#include <array>
#include <cstdint>

#include "platform/engine/math.h"

namespace KelvraCore::Extensions::ColorExtensions {

// The same colour with its alpha replaced.
constexpr Engine::Color SetAlpha(Engine::Color color, float alpha) {
    color.a = alpha;
    return color;
}

// The channels as bytes r, g, b, a: each clamped to [0, 1], times 255, rounded to the nearest
// integer with halves going to the even one (0.5 gives 128). Markup colours and the save file's
// packed colours both use this.
std::array<uint8_t, 4> ToBytes(Engine::Color color);

// The colour of four bytes, each byte / 255.
Engine::Color FromBytes(const std::array<uint8_t, 4>& bytes);

}  // namespace KelvraCore::Extensions::ColorExtensions
