#include "platform/host/frame_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

using Engine::FramePacer;
using namespace std::chrono_literals;

TEST(FramePacerTest, IntervalFollowsTargetVsyncAndBackground) {
    struct Case {
        int targetFps;
        bool vsync, background;
        std::chrono::microseconds expected;
    };
    for (const Case& c : {
             Case{-1, true, false, 0us},       // the display paces
             Case{-1, false, false, 16667us},  // no vsync: 60 a second
             Case{30, true, false, 33333us},   // an explicit target holds even with vsync
             Case{120, false, false, 8333us}, Case{-1, true, true, 100000us},  // minimised: idle
             Case{5, false, true, 200000us},  // ...unless the target is slower still
         }) {
        auto got = std::chrono::duration_cast<std::chrono::microseconds>(
            FramePacer::Interval(c.targetFps, c.vsync, c.background));
        EXPECT_NEAR(double(got.count()), double(c.expected.count()), 1.0)
            << c.targetFps << " fps, vsync " << c.vsync << ", background " << c.background;
    }
}

TEST(FramePacerTest, WaitKeepsTheRateWithoutCatchingUp) {
    FramePacer pacer;
    const auto interval = 20ms;
    const auto start = FramePacer::Clock::now();
    for (int i = 0; i < 5; ++i) pacer.Wait(interval);
    const auto fiveFrames = FramePacer::Clock::now() - start;
    EXPECT_GE(fiveFrames, 5 * interval);
    EXPECT_LT(fiveFrames, 5 * interval + 60ms) << "each frame waits one interval, not more";

    // After a long stall the next frame is one interval later, not a burst of short ones.
    std::this_thread::sleep_for(100ms);
    const auto afterStall = FramePacer::Clock::now();
    pacer.Wait(interval);
    pacer.Wait(interval);
    EXPECT_GE(FramePacer::Clock::now() - afterStall, 2 * interval);
}

}  // namespace
