/*
 * Checks the easing function, which maps a time from 0 to 1 to a progress value, against closed
 * formulas and against relations between curves. The rules for the whole enum come first: start at
 * 0, end at 1, clamp the input. Mirroring then ties In curves to Out curves, and halving ties
 * InOut curves to both, so an error in one member of a family shows against the others. The last
 * tests vary the two parameters, whose meaning depends on the curve.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Engine::Ease;
using Engine::EaseParams;
using Engine::Easing::Evaluate;

constexpr float kPi = 3.14159265358979f;
constexpr float kEps = 1e-5f;

// Relies on the enum running without gaps from 0 to InOutFlash. A curve added after InOutFlash
// would be skipped unless the bound moves with it.
std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i)
        all.push_back(static_cast<Ease>(i));
    return all;
}

// The two numbers change meaning with the family: overshoot is the pull of Back, the amplitude of
// Elastic and the number of flashes of Flash, while period is the Elastic period or the Flash
// decay.
EaseParams Params(float overshoot, float period) {
    EaseParams p;
    p.overshoot = overshoot;
    p.period = period;
    return p;
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneAndClampsItsInput) {
    for (Ease e : AllEases()) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_NEAR(Evaluate(e, 0.f), 0.f, kEps);
        EXPECT_NEAR(Evaluate(e, 1.f), 1.f, kEps);
        EXPECT_EQ(Evaluate(e, -0.5f), Evaluate(e, 0.f));
        EXPECT_EQ(Evaluate(e, 1.5f), Evaluate(e, 1.f));
    }
}

struct KnownValue {
    Ease ease;
    float t;
    float expected;
};

TEST(EaseTest, MatchesTheClosedFormsAtSamplePoints) {
    // The default overshoot. The calls below pass no parameters, so Back uses it as its pull and
    // Elastic as its amplitude.
    const float s = 1.70158f;
    // OutBounce is made of parabola pieces, so its samples hit different ones: 0.2 lies in the
    // first and gives 0.3025, while 0.5 lies between 1/2.75 and 2/2.75 and gives 0.015625 + 0.75 =
    // 0.765625. InBounce at 0.2 is 1 minus OutBounce at 0.8, or 1 - 0.94 = 0.06. The circle
    // samples use the 0.6, 0.8, 1 triangle to get a plain root.
    const std::vector<KnownValue> cases = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InSine, 0.5f, 1.f - std::cos(kPi / 4.f)},
        {Ease::OutSine, 0.5f, std::sin(kPi / 4.f)},
        {Ease::InOutSine, 0.25f, (1.f - std::cos(kPi * 0.25f)) / 2.f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 2.f * 0.0625f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 1.f - 4.f * 0.25f * 0.25f * 0.25f},
        {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutQuart, 0.25f, 8.f * std::pow(0.25f, 4.f)},
        {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 1.f - 16.f * std::pow(0.25f, 5.f)},
        {Ease::InExpo, 0.5f, std::pow(2.f, -5.f)},
        {Ease::OutExpo, 0.5f, 1.f - std::pow(2.f, -5.f)},
        {Ease::InOutExpo, 0.25f, std::pow(2.f, -5.f) / 2.f},
        {Ease::InCirc, 0.6f, 1.f - 0.8f},
        {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InOutCirc, 0.25f, (1.f - std::sqrt(0.75f)) / 2.f},
        {Ease::InBack, 0.5f, 0.25f * ((s + 1.f) * 0.5f - s)},
        {Ease::OutBack, 0.5f, 1.f + 0.25f * ((s + 1.f) * -0.5f + s)},
        {Ease::OutBounce, 0.5f, 7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.f) + 0.75f},
        {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
        {Ease::InBounce, 0.2f, 1.f - (7.5625f * std::pow(0.8f - 2.25f / 2.75f, 2.f) + 0.9375f)},
        // Elastic with amplitude a >= 1: q = p / (2 pi) * asin(1 / a), default p = 0.3.
        {Ease::OutElastic, 0.5f,
         s * std::pow(2.f, -5.f) *
                 std::sin((0.5f - 0.3f / (2.f * kPi) * std::asin(1.f / s)) * 2.f * kPi / 0.3f) +
             1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.ease)) + " at " + std::to_string(c.t));
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, kEps);
    }
}

// The In and Out curves of a family mirror each other: In(t) = 1 - Out(1 - t).
TEST(EaseTest, InAndOutCurvesArePointMirrors) {
    const std::vector<std::pair<Ease, Ease>> pairs = {
        {Ease::InSine, Ease::OutSine},     {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},   {Ease::InQuart, Ease::OutQuart},
        {Ease::InQuint, Ease::OutQuint},   {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},     {Ease::InBack, Ease::OutBack},
        {Ease::InBounce, Ease::OutBounce},
    };
    for (const auto& [in, out] : pairs) {
        SCOPED_TRACE(static_cast<int>(in));
        // The samples run from 0.05 to 0.95 and leave out the ends, which have their own test. The
        // tolerance is wider than kEps to allow for rounding in 1 - t and in the summed t.
        for (float t = 0.05f; t < 1.f; t += 0.1f)
            EXPECT_NEAR(Evaluate(in, t), 1.f - Evaluate(out, 1.f - t), 1e-4f) << "t=" << t;
    }
}

// An InOut curve is its In curve squeezed into the first half and its Out curve into the second.
TEST(EaseTest, InOutCurvesJoinTheHalvesOfInAndOut) {
    // The order In, Out, InOut within a row is fixed, since the loop picks the curves by index.
    const std::vector<std::vector<Ease>> families = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& f : families) {
        SCOPED_TRACE(static_cast<int>(f[2]));
        // One t serves both halves. For the quadratic family at t = 0.25, the first half gives
        // 0.25 / 2 = 0.125 and the second, at 0.75, gives 0.5 + 0.75 / 2 = 0.875.
        for (float t = 0.05f; t < 0.5f; t += 0.1f) {
            EXPECT_NEAR(Evaluate(f[2], t), Evaluate(f[0], 2.f * t) / 2.f, 1e-4f) << "t=" << t;
            EXPECT_NEAR(Evaluate(f[2], 0.5f + t), 0.5f + Evaluate(f[1], 2.f * t) / 2.f, 1e-4f)
                << "t=" << 0.5f + t;
        }
    }
}

// InBack is t * t * ((s + 1) * t - s). At t = 0.3 an overshoot of 4 gives 0.09 * -2.5 = -0.225,
// against about -0.08 for the default; with s = 0 only t cubed remains.
TEST(EaseTest, BackOvershootAndElasticPeriodChangeTheCurve) {
    // A larger overshoot dips further below the start.
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f, Params(4.f, 0.f)), Evaluate(Ease::InBack, 0.3f));
    EXPECT_NEAR(Evaluate(Ease::InBack, 0.5f, Params(0.f, 0.f)), 0.125f, kEps);  // plain cubic
    // Back with the default overshoot peaks above 1; OutElastic swings past 1 too.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1.f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.f);
    // With amplitude 1 the phase shift is a quarter period, so at 0.35 the sine is about 0.87 for
    // period 0.6 and -0.5 for period 0.3: one curve is above 1, the other below.
    EXPECT_NE(Evaluate(Ease::OutElastic, 0.35f, Params(1.f, 0.6f)),
              Evaluate(Ease::OutElastic, 0.35f, Params(1.f, 0.3f)));
    // An amplitude below 1 cannot reach the end, so it behaves as amplitude 1.
    EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.35f, Params(0.2f, 0.3f)),
                Evaluate(Ease::OutElastic, 0.35f, Params(1.f, 0.3f)), kEps);
}

TEST(EaseTest, FlashWithoutFlashesIsLinear) {
    // Steps of 1/8 are exact in binary, so the loop does reach t = 1.
    for (float t = 0.f; t <= 1.f; t += 0.125f)
        EXPECT_NEAR(Evaluate(Ease::Flash, t, Params(0.f, 0.f)), t, kEps);
}

// n flashes make 2n + 1 strokes of equal length. One flash gives thirds, so 1/6 is halfway up the
// first stroke and 2/3 is the end of the way back; the odd count is what lets the curve finish at
// 1.
TEST(EaseTest, FlashStrokesToTheEndAndBackOncePerFlash) {
    // Default: one flash, three strokes: up, back to the start, up again.
    const std::vector<std::pair<float, float>> single = {
        {1.f / 6.f, 0.5f}, {1.f / 3.f, 1.f}, {0.5f, 0.5f}, {2.f / 3.f, 0.f}, {5.f / 6.f, 0.5f}};
    for (const auto& [t, v] : single) EXPECT_NEAR(Evaluate(Ease::Flash, t), v, 1e-4f) << t;

    // Two flashes with decay 0.5: the first return reaches 0.5, the second only 0.75.
    const EaseParams twoDecaying = Params(2.f, 0.5f);
    // Five strokes of 0.2 each, so these samples are the turning points. The depth of a return
    // shrinks by the decay each time: 1 - 0.5 = 0.5, then 1 - 0.25 = 0.75.
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.2f, twoDecaying), 1.f, 1e-4f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.4f, twoDecaying), 0.5f, 1e-4f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.6f, twoDecaying), 1.f, 1e-4f);
    EXPECT_NEAR(Evaluate(Ease::Flash, 0.8f, twoDecaying), 0.75f, 1e-4f);
    // The whole curve stays within the start and the end.
    for (float t = 0.f; t <= 1.f; t += 0.01f) {
        const float v = Evaluate(Ease::Flash, t, Params(3.f, 0.2f));
        EXPECT_GE(v, -kEps);
        EXPECT_LE(v, 1.f + kEps);
    }
}

TEST(EaseTest, FlashVariantsRetimeTheSameStrokes) {
    const EaseParams p = Params(2.f, 0.25f);
    // Only the time is warped, by the quadratic curves; the strokes keep their heights. At t =
    // 0.25 InFlash would show Flash at 0.0625, OutFlash at 0.4375 and InOutFlash at 0.125.
    for (float t = 0.05f; t < 1.f; t += 0.1f) {
        EXPECT_NEAR(Evaluate(Ease::InFlash, t, p), Evaluate(Ease::Flash, t * t, p), kEps);
        EXPECT_NEAR(Evaluate(Ease::OutFlash, t, p),
                    Evaluate(Ease::Flash, Evaluate(Ease::OutQuad, t), p), kEps);
        EXPECT_NEAR(Evaluate(Ease::InOutFlash, t, p),
                    Evaluate(Ease::Flash, Evaluate(Ease::InOutQuad, t), p), kEps);
    }
}

}  // namespace
