/*
 * Steps a runtime through the endless heartbeat animation of a transform's scale and samples the
 * scale after each step. Fixed steps of 0.01 s make 100 steps exactly one cycle, so frame numbers
 * can be read as hundredths of a second. The cycle check runs twice without a restart in between,
 * which shows that the sequence loops, and then the sequence is killed.
 */
#include "core/extensions/tweening_extensions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/tween/tween_system.h"

namespace {

using namespace Engine;

TEST(TweeningExtensionsTest, TheHeartbeatBeatsTwiceRestsAndRepeatsUntilKilled) {
    RuntimeOptions o;
    o.fixedStepMode = true;
    o.fixedStep = 0.01f;
    Runtime rt(o);
    TweenSystem::Of(rt);
    rt.RegisterScene(0, {"Main", [](Runtime&) {}});
    rt.Boot();
    auto& object = rt.CreateObject("Button");
    object.transform().localScale = {3.f, 3.f, 3.f};
    TweenSequence beat =
        KelvraCore::Extensions::TweeningExtensions::HeartTweenSequence(object.transform());
    // The scale was set to 3 and no step has run yet, so creating the sequence itself must reset
    // it.
    EXPECT_FLOAT_EQ(object.transform().localScale.x, 1.f);  // starts from a unit scale

    // One cycle is 0.5 s of beats and 0.5 s of rest.
    auto cycle = [&] {
        float peak = 0.f, restMax = 0.f, restMin = 10.f;
        for (int frame = 0; frame < 100; ++frame) {
            rt.Step(0.f);
            float s = object.transform().localScale.x;
            // Frames 48 to 52 and the last two are left out, because there the scale may be just
            // leaving or entering a beat. The peak gets a wider tolerance than the rest, since the
            // samples need not hit the exact top.
            if (frame < 48) peak = std::max(peak, s);
            if (frame > 52 && frame < 98) {
                restMax = std::max(restMax, s);
                restMin = std::min(restMin, s);
            }
        }
        EXPECT_NEAR(peak, 1.15f, 0.01f);
        EXPECT_NEAR(restMax, 1.f, 1e-4f);
        EXPECT_NEAR(restMin, 1.f, 1e-4f);
    };
    cycle();
    cycle();  // endless
    EXPECT_TRUE(beat.IsActive());
    beat.Kill();
    rt.Step(0.f);
    EXPECT_FALSE(beat.IsActive());
}

}  // namespace
