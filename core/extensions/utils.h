#pragma once

#include <concepts>
#include <span>

#include "core/extensions/numeric_extensions.h"

namespace KelvraCore::Utilities::Utils {

// Weighted choice: walks the chances keeping their running sum s and returns the first index whose
// window [0.5 - s/2, 0.5 + s/2] holds value, or -1. The windows grow around 0.5, so for a uniform
// value in [0, 1] index i comes up with the chance of entry i, and -1 with 1 minus their sum.
int PossibilityControl(float value, std::span<const float> possibilities);

// The same with a value drawn from randomValue() (a uniform float in [0, 1]).
template <class RandomValue>
requires std::invocable<RandomValue&> && std::convertible_to < std::invoke_result_t<RandomValue&>,
float > int PossibilityControl(std::span<const float> possibilities, RandomValue&& randomValue) {
    return PossibilityControl(static_cast<float>(randomValue()), possibilities);
}

// The same with a value drawn from the game's random source.
int PossibilityControl(std::span<const float> possibilities);

using Extensions::NumericExtensions::Remap;

}  // namespace KelvraCore::Utilities::Utils
