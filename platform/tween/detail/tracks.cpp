/*
 * Displaces a value by sine swings that fade linearly to nothing.
 */
#include "platform/tween/detail/tracks.h"

#include <algorithm>
#include <cmath>

namespace Engine::detail {

void PunchTrack::Apply(float e) const {
    constexpr float kTwoPi = 6.28318530717959f;
    // Incremental loops pass e above 1; clamped, they rest on the start.
    const float t = std::clamp(e, 0.f, 1.f);
    const float swings = static_cast<float>(std::max(vibrato, 1));
    float wave = std::sin(kTwoPi * swings * t) * (1.f - t);
    if (wave < 0.f) wave *= elasticity;
    set(start + punch * wave);
}

}  // namespace Engine::detail
