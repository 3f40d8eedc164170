/*
 * Feeds a frame clock with time stamps in seconds and durations in milliseconds, then compares its
 * rolling one-second summary with its running totals.
 */
#include "platform/render/frame_step_clock.h"

#include <gtest/gtest.h>

namespace {

using Engine::FrameStepClock;

TEST(FrameStepClockTest, TheReadoutKeepsTheLastSecondAndTheTotalsEverythingSinceARestart) {
    FrameStepClock clock;
    EXPECT_EQ(clock.LastSecond().frames, 0u);
    EXPECT_EQ(clock.LastSecond().meanMs, 0.0);
    clock.Record(10.0, 30.0);  // a slow frame, then quick ones
    clock.Restart();
    clock.Record(10.5, 2.0);
    clock.Record(10.9, 4.0);
    // Restart clears the totals but not the window, so the mean here is (30 + 2 + 4) / 3 = 12.
    auto second = clock.LastSecond();
    EXPECT_EQ(second.frames, 3u);
    EXPECT_DOUBLE_EQ(second.meanMs, 12.0);
    EXPECT_DOUBLE_EQ(second.worstMs, 30.0);
    auto totals = clock.Totals();
    EXPECT_EQ(totals.frames, 2u) << "the totals start at the restart";
    EXPECT_DOUBLE_EQ(totals.meanMs, 3.0);
    EXPECT_DOUBLE_EQ(totals.worstMs, 4.0);

    // 11.2 - 10.0 = 1.2 s, so the window now holds 2, 4 and 6 ms.
    clock.Record(11.2, 6.0);  // more than a second after the slow frame
    second = clock.LastSecond();
    EXPECT_EQ(second.frames, 3u);
    EXPECT_DOUBLE_EQ(second.worstMs, 6.0) << "the slow frame has left the window";
    EXPECT_DOUBLE_EQ(clock.Totals().meanMs, 4.0);
}

}  // namespace
