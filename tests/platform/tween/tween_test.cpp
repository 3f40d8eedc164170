/*
 * Checks the values a single tween produces over time and the callbacks it runs on the way. Most
 * tests create a tween through `Tweens`, step it with `Frames` and compare the written value with
 * one worked out by hand. They cover easing, delays, start and end values, loops, time scale,
 * pausing and the special tweens for angles, alpha and punches. Frame lengths are mostly binary
 * fractions, which is why some comparisons can be exact while others allow a small tolerance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/tween/tweens.h"
#include "tween_fixture.h"

namespace {

using Engine::Color;
using Engine::Ease;
using Engine::LoopType;
using Engine::RotateMode;
using Engine::Tween;
using Engine::Vector2;
using Engine::Vector3;
namespace Easing = Engine::Easing;
namespace Tweens = Engine::Tweens;

class TweenTest : public TweenTesting::TweenFixture {
protected:
    // A float tween on `value` from its current value to `end`.
    Tween FloatTo(float end, float duration) {
        // The start value is not passed in: the tween calls the getter when it needs it. That lets
        // a test change `value` after creating the tween and see whether the change is picked up.
        return Tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end,
                                 duration);
    }
    float value = 0.f;
};

TEST_F(TweenTest, FollowsItsEaseAndLandsOnTheEndValue) {
    const std::vector<Ease> eases = {Ease::Linear, Ease::InQuad, Ease::OutSine, Ease::InOutBack,
                                     Ease::OutBounce};
    for (Ease ease : eases) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The previous ease left 10 here. Without the reset the tween would run from 10 to 10 and
        // any curve would pass.
        value = 2.f;
        Tween t = FloatTo(10.f, 1.f).SetEase(ease);
        // The first three frames compare with the curve at 0.25, 0.5 and 0.75. The fourth is
        // compared exactly, because the end value must be reached without rounding error from the
        // interpolation.
        for (int frame = 1; frame <= 3; ++frame) {
            Frames(1, 0.25f);
            EXPECT_NEAR(value, 2.f + 8.f * Easing::Evaluate(ease, 0.25f * frame), 1e-4f);
        }
        Frames(1, 0.25f);
        EXPECT_EQ(value, 10.f);
        EXPECT_FALSE(t.IsActive());
    }
}

// No ease is set here. At half time the curve gives 1 - 0.5 * 0.5 = 0.75, where a linear tween
// would be at 0.5.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    FloatTo(1.f, 1.f);
    Frames(1, 0.5f);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TweenTest, EveryValueTypeInterpolatesComponentwise) {
    Vector2 v2{0.f, 10.f};
    Vector3 v3{1.f, 2.f, 3.f};
    Color c{0.f, 0.f, 0.f, 1.f};
    Tweens::To<Vector2>([&] { return v2; }, [&](Vector2 v) { v2 = v; }, {4.f, 0.f}, 1.f)
        .SetEase(Ease::Linear);
    Tweens::To<Vector3>([&] { return v3; }, [&](Vector3 v) { v3 = v; }, {3.f, 2.f, -1.f}, 1.f)
        .SetEase(Ease::Linear);
    Tweens::To<Color>([&] { return c; }, [&](Color v) { c = v; }, {1.f, 0.5f, 0.f, 0.f}, 1.f)
        .SetEase(Ease::Linear);
    // At a quarter of the way each component moves by its own distance: 10 to 0 gives 7.5, 3 to -1
    // gives 2, and alpha from 1 to 0 gives 0.75.
    Frames(1, 0.25f);
    EXPECT_EQ(v2, (Vector2{1.f, 7.5f}));
    EXPECT_EQ(v3, (Vector3{1.5f, 2.f, 2.f}));
    EXPECT_EQ(c, (Color{0.25f, 0.125f, 0.f, 0.75f}));
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    int writes = 0;
    Tween t = Tweens::To<float>([this] { return value; },
                                [this, &writes](float v) {
                                    value = v;
                                    ++writes;
                                },
                                10.f, 1.f)
                  .SetDelay(0.5f)
                  .SetEase(Ease::Linear)
                  .OnStart([this] { journal.push_back("start at " + std::to_string(value)); });
    Frames(1, 0.25f);
    value = 4.f;  // changed by someone else while the tween waits
    // 0.25 + 0.2 = 0.45 s, just short of the delay of 0.5. A waiting tween writes nothing, yet it
    // counts as playing.
    Frames(1, 0.2f);
    EXPECT_EQ(writes, 0);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(t.IsPlaying());
    // This frame ends the delay and plays 0.25 s of the tween from 4.
    Frames(1, 0.3f);
    ASSERT_EQ(journal.size(), 1u);
    // The callback saw 4 and not 5.5, so `OnStart` runs before the first write of the frame.
    EXPECT_EQ(journal[0], "start at " + std::to_string(4.f));
    EXPECT_NEAR(value, 4.f + 6.f * 0.25f, 1e-4f);
    // The elapsed time leaves out the delay: 0.75 s have passed, of which 0.25 belong to the
    // tween.
    EXPECT_NEAR(t.Elapsed(), 0.25f, 1e-5f);
}

TEST_F(TweenTest, FromPlaysTowardsTheCurrentValueAndAppliesItsStartAtOnce) {
    value = 3.f;
    // `From()` swaps the ends: 10 becomes the start and is written immediately, and the current 3
    // becomes the end. Halfway lies 6.5.
    FloatTo(10.f, 1.f).SetEase(Ease::Linear).From();
    EXPECT_EQ(value, 10.f);
    Frames(1, 0.5f);
    EXPECT_NEAR(value, 6.5f, 1e-5f);
    Frames(1, 0.5f);
    EXPECT_EQ(value, 3.f);

    value = 3.f;
    // The given start is written at once in spite of the delay. After 1.5 s half a second of play
    // is done, halfway from -2 to 10, which is 4.
    FloatTo(10.f, 1.f).SetEase(Ease::Linear).SetDelay(1.f).From(-2.f);
    EXPECT_EQ(value, -2.f);
    value = 100.f;  // the start was given, so this is not read
    Frames(1, 1.5f);
    EXPECT_NEAR(value, 4.f, 1e-5f);
}

TEST_F(TweenTest, FromWithAnotherValueTypeIsIgnored) {
    value = 1.f;
    // A `Vector2` start does not fit a float tween, so the call changes nothing and the tween
    // plays from 1 to 5, with 3 at half time.
    FloatTo(5.f, 1.f).SetEase(Ease::Linear).From(Vector2{9.f, 9.f});
    EXPECT_EQ(value, 1.f);
    Frames(1, 0.5f);
    EXPECT_NEAR(value, 3.f, 1e-5f);
}

TEST_F(TweenTest, RelativeEndIsAnOffsetFromTheStart) {
    value = 5.f;
    // The offset is applied to the start read after the delay, so the end is 7 - 2 = 5. Applied at
    // creation, it would have been 3.
    FloatTo(-2.f, 1.f).SetRelative().SetEase(Ease::Linear).SetDelay(0.5f);
    value = 7.f;
    Frames(1, 1.5f);
    EXPECT_EQ(value, 5.f);
}

struct LoopCase {
    std::string name;
    LoopType type;
    int loops;
    Ease ease;
    // Times must ascend in steps of 0.25, because the test plays the frames that lie between one
    // sample and the next.
    std::vector<std::pair<float, float>> samples;  // (time, value) in order
    float end;
};

TEST_F(TweenTest, LoopsRestartYoyoOrIncrement) {
    // The expected ease-in curve from 0 to 10. On the way back, 1.25 s lies a quarter into the
    // second loop and mirrors to 0.75, which gives 5.625.
    auto quad = [](float t) { return 10.f * t * t; };
    const std::vector<LoopCase> cases = {
        {"restart",
         LoopType::Restart,
         3,
         Ease::Linear,
         {{0.5f, 5.f}, {1.5f, 5.f}, {2.25f, 2.5f}},
         10.f},
        {"yoyo even",
         LoopType::Yoyo,
         2,
         Ease::Linear,
         {{0.5f, 5.f}, {1.25f, 7.5f}, {1.75f, 2.5f}},
         0.f},
        {"yoyo odd", LoopType::Yoyo, 3, Ease::Linear, {{1.75f, 2.5f}, {2.25f, 2.5f}}, 10.f},
        // Backward loops mirror the curve in time, so an ease-in is retraced.
        {"yoyo eased",
         LoopType::Yoyo,
         2,
         Ease::InQuad,
         {{0.25f, quad(0.25f)}, {1.25f, quad(0.75f)}},
         0.f},
        {"incremental",
         LoopType::Incremental,
         3,
         Ease::Linear,
         {{0.5f, 5.f}, {1.5f, 15.f}, {2.5f, 25.f}},
         30.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0.f;
        int steps = 0;
        Tween t = FloatTo(10.f, 1.f).SetEase(c.ease).SetLoops(c.loops, c.type).OnStepComplete([&] {
            ++steps;
        });
        float now = 0.f;
        for (const auto& [time, expected] : c.samples) {
            // Frames since the previous sample: going from 0.5 to 1.5 plays (1.5 - 0.5) / 0.25 =
            // 4. Rounding keeps a float error from dropping a frame.
            Frames(static_cast<int>(std::lround((time - now) / 0.25f)), 0.25f);
            now = time;
            EXPECT_NEAR(value, expected, 1e-4f) << "at " << time;
            // Each loop lasts one second, so the whole part of the time is the number of finished
            // loops, for example 2 at 2.25 s.
            EXPECT_EQ(steps, static_cast<int>(time)) << "at " << time;
        }
        // Plays what is left of the loops, such as 0.75 s or three frames for "restart", so that
        // the tween ends before the next case begins.
        Frames(static_cast<int>(std::lround((c.loops - now) / 0.25f)), 0.25f);
        EXPECT_NEAR(value, c.end, 1e-4f);
        EXPECT_EQ(steps, c.loops);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsPlayUntilKilled) {
    int steps = 0;
    Tween t = FloatTo(1.f, 0.5f).SetLoops(Engine::kEndlessLoops).OnStepComplete([&] { ++steps; });
    // 40 frames of 0.25 s are 10 s, which holds 20 loops of half a second.
    Frames(40, 0.25f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(steps, 20);
    EXPECT_EQ(t.CompletedLoops(), 20);
    EXPECT_TRUE(std::isinf(t.Duration()));
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ALongFrameFinishesEveryLoopItCrosses) {
    int steps = 0;
    FloatTo(10.f, 1.f).SetEase(Ease::Linear).SetLoops(5).OnStepComplete([&] { ++steps; });
    // The frame passes the loop ends at 1 and 2 s, and each must report its step. The remaining
    // 0.5 s puts the third loop halfway.
    Frames(1, 2.5f);
    EXPECT_EQ(steps, 2);
    EXPECT_NEAR(value, 5.f, 1e-4f);
    // Far longer than the 2.5 s that remain. The surplus is dropped, so the count stops at 5.
    Frames(1, 10.f);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(value, 10.f);
}

TEST_F(TweenTest, CallbacksRunInTheirOrder) {
    FloatTo(1.f, 1.f)
        .SetLoops(2)
        .OnStart([&] { journal.push_back("start"); })
        .OnUpdate([&] { journal.push_back("update"); })
        .OnStepComplete([&] { journal.push_back("step"); })
        .OnComplete([&] { journal.push_back("complete"); })
        .OnKill([&] { journal.push_back("kill"); });
    Frames(4, 0.5f);
    // In a frame that ends a loop, the update comes before the step. The last frame adds complete
    // and then kill, and the frames played afterwards leave the nine entries unchanged.
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "update", "update", "step", "update",
                                                 "update", "step", "complete", "kill"}));
    Frames(2, 0.5f);
    EXPECT_EQ(journal.size(), 9u);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.f;
    Tween s = Tweens::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1.f)
                  .SetEase(Ease::Linear);
    // `SetUpdate(true)` makes the tween follow the second time given to `Update`, for its delay as
    // well: 0.5 s minus the delay of 0.25 leaves 0.25 of play.
    Tween u = FloatTo(1.f, 1.f).SetEase(Ease::Linear).SetDelay(0.25f).SetUpdate(true);
    manager.Update(0.f, 0.5f);  // the game is paused by a time scale of 0
    EXPECT_EQ(scaled, 0.f);
    EXPECT_NEAR(value, 0.25f, 1e-5f);
    // The scaled tween advances by 0.1 alone, while the full second finishes the unscaled one.
    manager.Update(0.1f, 1.f);
    EXPECT_NEAR(scaled, 0.1f, 1e-5f);
    EXPECT_EQ(value, 1.f);
    EXPECT_TRUE(s.IsActive());
    EXPECT_FALSE(u.IsActive());
}

TEST_F(TweenTest, PausedTweenHoldsItsValueAndDelay) {
    Tween t = FloatTo(1.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(1, 0.25f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    // One second passes while paused, more than the rest of the delay, and none of it may count.
    Frames(4, 0.25f);
    EXPECT_EQ(value, 0.f);
    t.Play();
    Frames(2, 0.25f);  // 0.25 s of delay left, then 0.25 s of play
    EXPECT_NEAR(value, 0.25f, 1e-5f);
}

TEST_F(TweenTest, SpeedBasedDurationFollowsTheDistance) {
    value = 2.f;
    // Speed-based, the 5 is units per second and not a duration. The distance from 2 to 12 is 10,
    // so the tween takes 2 s and stands at 7 after one.
    Tween t = FloatTo(12.f, 5.f).SetEase(Ease::Linear).SetSpeedBased();
    Frames(1, 1.f);
    EXPECT_NEAR(value, 7.f, 1e-5f);
    EXPECT_NEAR(t.Duration(), 2.f, 1e-5f);
    Frames(1, 1.f);
    EXPECT_EQ(value, 12.f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, AlphaTweenLeavesTheOtherChannelsToOthers) {
    Color c{0.2f, 0.4f, 0.6f, 1.f};
    Tweens::ToAlpha([&] { return c; }, [&](Color v) { c = v; }, 0.f, 1.f).SetEase(Ease::Linear);
    Frames(1, 0.5f);
    EXPECT_EQ(c, (Color{0.2f, 0.4f, 0.6f, 0.5f}));
    // Each step must take the current colour and replace its alpha. If it kept the colour from the
    // start, the next frame would put red back to 0.2.
    c.r = 0.9f;  // another animation changes the colour meanwhile
    Frames(1, 0.25f);
    EXPECT_EQ(c, (Color{0.9f, 0.4f, 0.6f, 0.25f}));
}

TEST_F(TweenTest, AngleTweenTakesTheShortWayUnlessToldToTurnThroughTheDifference) {
    struct Case {
        RotateMode mode;
        float start, end, halfway;
    };
    // Going from 170 to -170 the short way is 20 degrees up, with 180 in the middle.
    // `FastBeyond360` uses the plain difference of -340, so its middle is 170 - 170 = 0.
    const std::vector<Case> cases = {
        {RotateMode::Fast, 170.f, -170.f, 180.f},
        {RotateMode::Fast, 10.f, 350.f, 0.f},
        {RotateMode::FastBeyond360, 170.f, -170.f, 0.f},
        {RotateMode::FastBeyond360, 0.f, 720.f, 360.f},
    };
    for (const auto& c : cases) {
        value = c.start;
        Tweens::ToAngle([this] { return value; }, [this](float v) { value = v; }, c.end, 1.f,
                        c.mode)
            .SetEase(Ease::Linear);
        Frames(1, 0.5f);
        EXPECT_NEAR(value, c.halfway, 1e-3f) << c.start << " to " << c.end;
        // Finishes the tween before the next case; otherwise it would go on writing `value`
        // alongside the new one.
        Frames(1, 0.5f);
    }
}

TEST_F(TweenTest, PunchSwingsAroundTheStartAndSettlesThere) {
    Vector3 scale{1.f, 1.f, 1.f};
    const Vector3 punch{0.5f, 0.5f, 0.f};
    // The starting values lie outside the range the scale can take, so the first update replaces
    // both.
    float peak = 0.f, lowest = 10.f;
    Tweens::Punch([&] { return scale; }, [&](Vector3 v) { scale = v; }, punch, 1.f, 4, 0.5f)
        .OnUpdate([&] {
            peak = std::max(peak, scale.x);
            lowest = std::min(lowest, scale.x);
        });
    // 1.1 s of frames for a tween of one second, so that rounding in the summed steps cannot leave
    // it unfinished.
    Frames(110, 0.01f);
    EXPECT_EQ(scale, (Vector3{1.f, 1.f, 1.f}));
    EXPECT_GT(peak, 1.4f);           // the first swing reaches nearly the whole push
    EXPECT_LT(lowest, 1.f);          // with elasticity the swings pass the start
    // Half of the 0.5 push is 0.25, and the extra 0.01 is tolerance.
    EXPECT_GT(lowest, 1.f - 0.26f);  // but by at most half the push
}

TEST_F(TweenTest, VirtualValueReportsEveryStep) {
    std::vector<float> seen;
    Tweens::To(1.f, 3.f, 1.f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Frames(3, 0.5f);
    // The start value 1 is not reported, and the third frame adds nothing because the tween has
    // ended.
    EXPECT_EQ(seen, (std::vector<float>{2.f, 3.f}));
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsTime) {
    int calls = 0;
    Tween t = Tweens::DelayedCall(0.6f, [&] { ++calls; });
    // Two frames reach 0.5 s, short of 0.6. The third passes it at 0.75, and the call runs then.
    Frames(2, 0.25f);
    EXPECT_EQ(calls, 0);
    Frames(1, 0.25f);
    EXPECT_EQ(calls, 1);
    Frames(4, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CustomCurveReplacesTheEase) {
    // The curve receives the fraction of time and returns the fraction of the way: the root of
    // 0.25 is 0.5, so the value is 5.
    FloatTo(10.f, 1.f).SetEase([](float t) { return std::sqrt(t); });
    Frames(1, 0.25f);
    EXPECT_NEAR(value, 5.f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationTweenCompletesOnItsFirstUpdate) {
    int completes = 0;
    // Endless loops of no length would never use up a frame. The tween therefore completes once
    // and is removed, even though the frame itself lasts 0 s.
    FloatTo(4.f, 0.f).SetLoops(Engine::kEndlessLoops).OnComplete([&] { ++completes; });
    Frames(1, 0.f);
    EXPECT_EQ(value, 4.f);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

}  // namespace
