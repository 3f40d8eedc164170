/*
 * Picks an index by weight, from a given number or a random one.
 */
#include "core/extensions/utils.h"

#include "platform/engine/random.h"

namespace KelvraCore::Utilities::Utils {

int PossibilityControl(float value, std::span<const float> possibilities) {
    float sum = 0.f;
    for (std::size_t i = 0; i < possibilities.size(); ++i) {
        sum += possibilities[i];
        // Chances 0.2 and 0.3 give windows 0.4 to 0.6, then 0.25 to 0.75, so 0.3 picks index 1.
        if (value >= 0.5f - sum / 2.f && value <= 0.5f + sum / 2.f) return static_cast<int>(i);
    }
    return -1;
}

int PossibilityControl(std::span<const float> possibilities) {
    return PossibilityControl(possibilities, [] { return Engine::Random::Value(); });
}

}  // namespace KelvraCore::Utilities::Utils
