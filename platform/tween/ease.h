#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// Easing curves: they map the played fraction of a tween (0 to 1) to the fraction of the change
// applied. Every curve starts at 0 and ends at 1; Back, Elastic and the flash family may leave
// [0, 1] in between.
namespace Engine {

// The first 31 members keep the order of the value tables' ease type, so a table's ease index
// converts directly.
enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    // The value strokes to the end, back towards the start and to the end again, once per flash,
    // and always finishes on the end. Overshoot is the number of flashes (rounded, default 1;
    // 0 makes Flash linear). Period is the decay in [0, 1]: each return falls short of the
    // start by that much more (0, the default, returns all the way). In/Out/InOut time the
    // strokes with a quadratic ease-in, ease-out or ease-in-out.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

// Optional shape parameters; unset ones take each curve's usual default:
// Back overshoot 1.70158, Elastic amplitude 1.70158 with period 0.3 (0.45 for InOutElastic),
// Flash one flash without decay.
struct EaseParams {
    std::optional<float> overshoot;
    std::optional<float> period;
};

// A custom curve for a tween, for example an authored animation curve.
using EaseFunction = std::function<float(float)>;

namespace Easing {

inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultElasticPeriod = 0.3f;
inline constexpr float kDefaultInOutElasticPeriod = 0.45f;

// The curve at t, which is clamped to [0, 1].
float Evaluate(Ease ease, float t, const EaseParams& params = {});

}  // namespace Easing
}  // namespace Engine
