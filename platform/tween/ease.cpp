/*
 * Turns the played fraction of a tween into the fraction of its change to apply. Evaluate clamps
 * the input, resolves the optional shape parameters and picks a curve; the helpers keep no state
 * between calls. In the power, Back and Bounce families Out(t) equals 1 - In(1 - t). Results are
 * not clamped, so an overshoot reaches the track unless the caller limits it, as sequences do.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

namespace Engine::Easing {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.f;

float Power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}
float InPower(float t, int n) {
    return Power(t, n);
}
float OutPower(float t, int n) {
    return 1.f - Power(1.f - t, n);
}
float InOutPower(float t, int n) {
    const float k = static_cast<float>(1 << (n - 1));
    return t < 0.5f ? k * Power(t, n) : 1.f - k * Power(1.f - t, n);
}

// Four parabolas of equal steepness that meet at the value 1. Subtracting a bounce's centre puts
// its low point at t = 0, and the added constant is the height of that low point: the second
// bounce leaves 1 at 1 / 2.75, dips to 0.75 at 1.5 / 2.75 and is back at 1 at 2 / 2.75. Changing
// one constant alone makes the value jump between bounces.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.f - OutBounce(1.f - t);
}

// Amplitude and phase shift of the elastic curves; an amplitude below 1 cannot reach the end
// value, so it is raised to 1.
struct Elastic {
    float a, p, q;
    // The shift q makes a * Wave(0) equal -1, which brings OutElastic to 0 at its start, InElastic
    // to 1 at its end and both InOut halves to 0.5. With a = 1 that takes a quarter period; larger
    // amplitudes need less, about 0.03 for amplitude 1.70158 and period 0.3.
    Elastic(float amplitude, float period) : a(amplitude), p(period) {
        if (a < 1.f) {
            a = 1.f;
            q = p / 4.f;
        } else {
            q = p / kTwoPi * std::asin(1.f / a);
        }
    }
    float Wave(float x) const { return std::sin((x - q) * kTwoPi / p); }
};

float InElastic(float t, const Elastic& e) {
    // The exponential only shrinks to 2^-10 at t = 0, so the ends are returned outright to avoid a
    // small residue.
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    return -e.a * std::exp2(10.f * (t - 1.f)) * e.Wave(t - 1.f);
}
float OutElastic(float t, const Elastic& e) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    return e.a * std::exp2(-10.f * t) * e.Wave(t) + 1.f;
}
float InOutElastic(float t, const Elastic& e) {
    if (t <= 0.f || t >= 1.f) return t <= 0.f ? 0.f : 1.f;
    const float u = 2.f * t - 1.f;
    if (u < 0.f) return -0.5f * e.a * std::exp2(10.f * u) * e.Wave(u);
    return 0.5f * e.a * std::exp2(-10.f * u) * e.Wave(u) + 1.f;
}

float InBack(float t, float s) {
    return t * t * ((s + 1.f) * t - s);
}
float OutBack(float t, float s) {
    const float u = t - 1.f;
    return 1.f + u * u * ((s + 1.f) * u + s);
}
float InOutBack(float t, float s) {
    s *= 1.525f;
    const float u = 2.f * t;
    if (u < 1.f) return 0.5f * (u * u * ((s + 1.f) * u - s));
    const float v = u - 2.f;
    return 0.5f * (v * v * ((s + 1.f) * v + s) + 2.f);
}

// 2n + 1 straight strokes: up, then n times back (each return shallower by the decay) and up.
float FlashStrokes(float t, float flashes, float decay) {
    const int n = std::max(0, static_cast<int>(std::lround(flashes)));
    if (n == 0 || t >= 1.f) return std::min(t, 1.f);
    const int strokes = 2 * n + 1;
    const float u = t * static_cast<float>(strokes);
    // Rounding in the product can reach the stroke count for t just below 1; the cap keeps such a
    // t on the last stroke.
    const int k = std::min(static_cast<int>(u), strokes - 1);
    const float f = u - static_cast<float>(k);
    const float keep = 1.f - std::clamp(decay, 0.f, 1.f);
    // The low point reached by the j-th return.
    auto low = [keep](int j) { return 1.f - std::pow(keep, static_cast<float>(j)); };
    // Odd strokes fall from 1, even ones rise to it. With 2 flashes and decay 0.5 the lows are
    // 0.5, then 0.75; t = 0.5 gives u = 2.5 and k = 2, so the value is halfway from 0.5 to 1,
    // which is 0.75.
    if (k % 2 == 1) return 1.f + (low((k + 1) / 2) - 1.f) * f;
    const float from = k == 0 ? 0.f : low(k / 2);
    return from + (1.f - from) * f;
}

}  // namespace

float Evaluate(Ease ease, float t, const EaseParams& params) {
    t = std::clamp(t, 0.f, 1.f);
    const float overshoot = params.overshoot.value_or(kDefaultOvershoot);
    const float period = params.period.value_or(
        ease == Ease::InOutElastic ? kDefaultInOutElasticPeriod : kDefaultElasticPeriod);
    // The flash curves read the same two parameters with other meanings, so unset ones fall back
    // to one flash and no decay, not to the Back and Elastic defaults.
    const float flashes = params.overshoot.value_or(1.f);
    const float decay = params.period.value_or(0.f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.f) * 0.5f;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return t <= 0.f ? 0.f : std::exp2(10.f * (t - 1.f));
        case Ease::OutExpo:
            return t >= 1.f ? 1.f : 1.f - std::exp2(-10.f * t);
        case Ease::InOutExpo:
            if (t <= 0.f || t >= 1.f) return t;
            return t < 0.5f ? std::exp2(20.f * t - 10.f) * 0.5f
                            : (2.f - std::exp2(-20.f * t + 10.f)) * 0.5f;
        case Ease::InCirc:
            return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) * 0.5f
                            : (std::sqrt(1.f - (2.f * t - 2.f) * (2.f * t - 2.f)) + 1.f) * 0.5f;
        case Ease::InElastic:
            return InElastic(t, Elastic(overshoot, period));
        case Ease::OutElastic:
            return OutElastic(t, Elastic(overshoot, period));
        case Ease::InOutElastic:
            return InOutElastic(t, Elastic(overshoot, period));
        case Ease::InBack:
            return InBack(t, overshoot);
        case Ease::OutBack:
            return OutBack(t, overshoot);
        case Ease::InOutBack:
            return InOutBack(t, overshoot);
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? InBounce(2.f * t) * 0.5f : OutBounce(2.f * t - 1.f) * 0.5f + 0.5f;
        case Ease::Flash:
            return FlashStrokes(t, flashes, decay);
        case Ease::InFlash:
            return FlashStrokes(InPower(t, 2), flashes, decay);
        case Ease::OutFlash:
            return FlashStrokes(OutPower(t, 2), flashes, decay);
        case Ease::InOutFlash:
            return FlashStrokes(InOutPower(t, 2), flashes, decay);
    }
    // Reached only by a value outside the enumerators, such as one converted from an out-of-range
    // index; it plays linearly.
    return t;
}

}  // namespace Engine::Easing
