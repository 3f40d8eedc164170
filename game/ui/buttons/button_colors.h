#pragma once

#include <algorithm>

#include "platform/engine/math.h"

namespace Game::ButtonColors {

// The slab under a button face: the face colour moved `amount` of the way towards opaque black.
// Red, green and blue shrink by that fraction; alpha grows towards 1 by it.
constexpr Engine::Color TowardsBlack(Engine::Color c, float amount) {
    return {c.r - c.r * amount, c.g - c.g * amount, c.b - c.b * amount, c.a + (1.f - c.a) * amount};
}

constexpr Engine::Color TowardsBlackClamped(Engine::Color c, float amount) {
    return TowardsBlack(c, std::clamp(amount, 0.f, 1.f));
}

}  // namespace Game::ButtonColors
