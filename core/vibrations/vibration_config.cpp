/*
 * Pulls vibration settings back into their allowed ranges, in place, after loading.
 */
#include "core/vibrations/vibration_config.h"

#include <algorithm>
#include <cmath>

namespace KelvraCore::Vibrations {

void VibrationConfig::OnAfterDeserialize() {
    intensity = std::clamp(intensity, 0.f, 1.f);
    sharpness = std::clamp(sharpness, 0.f, 1.f);
    if (!(timeInterval >= MIN_INTERVAL)) timeInterval = MIN_INTERVAL;  // NaN included
    count = std::max(count, MIN_COUNT);
    // Comes last, once the interval and count have their final values.
    if (!(time >= MinTime())) time = MinTime();
}

}  // namespace KelvraCore::Vibrations
