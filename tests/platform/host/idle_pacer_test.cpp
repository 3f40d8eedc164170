#include "platform/host/idle_pacer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using Engine::IdlePacer;
using Mode = IdlePacer::Mode;
using namespace std::chrono_literals;

constexpr IdlePacer::Duration kFullRate = 16'667us;

// A pacer on a clock of its own: frames at the rate the pacer asks for.
struct FakeWindow {
    IdlePacer::Clock::time_point now{};
    IdlePacer pacer{now};

    // Draws frames for `length`, each showing something new when `changing` says so, and
    // returns how many it drew.
    int Run(IdlePacer::Duration length, bool changing) {
        int frames = 0;
        for (const auto end = now + length; now < end; ++frames) {
            pacer.OnFrame(now, changing);
            now += pacer.Interval(kFullRate);
        }
        return frames;
    }
    void Touch() { pacer.OnInput(now); }
};

TEST(IdlePacerTest, FullRateUntilFiveSecondsWithoutInput) {
    FakeWindow w;
    EXPECT_NEAR(w.Run(4900ms, false), 294, 1);  // nothing changes, but the player just came
    EXPECT_EQ(w.pacer.mode(), Mode::Active);
    EXPECT_EQ(w.pacer.Interval(kFullRate), kFullRate);
    w.Touch();
    w.Run(4900ms, true);
    EXPECT_EQ(w.pacer.mode(), Mode::Active) << "the touch restarted the five seconds";
}

TEST(IdlePacerTest, IdleRatesFollowWhatTheScreenShows) {
    struct Case {
        bool changing;
        Mode mode;
        int most, least;  // frames in the ten idle seconds
    };
    for (const Case& c : {Case{true, Mode::Idle, 300, 290},     // moving: 30 a second at most
                          Case{false, Mode::Still, 42, 38}}) {  // still: 4 a second
        SCOPED_TRACE(c.changing);
        FakeWindow w;
        w.Run(5s, c.changing);
        const int frames = w.Run(10s, c.changing);
        EXPECT_EQ(w.pacer.mode(), c.mode);
        EXPECT_LE(frames, c.most);
        EXPECT_GE(frames, c.least);
    }
}

TEST(IdlePacerTest, AFrameWithSomethingNewLeavesTheStillRateAtOnce) {
    FakeWindow w;
    w.Run(8s, false);
    ASSERT_EQ(w.pacer.mode(), Mode::Still);
    w.pacer.OnFrame(w.now, true);  // a jelly starts to move, a countdown ticks
    EXPECT_EQ(w.pacer.mode(), Mode::Idle);
    EXPECT_EQ(w.pacer.Interval(kFullRate), 33'334us);
    // A countdown ticking once a second keeps the window mostly still: a few frames at the
    // idle rate after each tick, then the still rate again.
    auto second = [](IdlePacer::Clock::time_point t) { return t.time_since_epoch() / 1s; };
    auto shown = second(w.now);
    int frames = 0;
    for (const auto end = w.now + 10s; w.now < end; ++frames) {
        const bool tick = second(w.now) != shown;
        shown = second(w.now);
        w.pacer.OnFrame(w.now, tick);
        w.now += w.pacer.Interval(kFullRate);
    }
    EXPECT_LT(frames, 150) << "far below 30 a second";
}

TEST(IdlePacerTest, InputBringsTheFullRateBackAtOnce) {
    for (bool changing : {true, false}) {
        SCOPED_TRACE(changing);
        FakeWindow w;
        w.Run(20s, changing);
        ASSERT_NE(w.pacer.mode(), Mode::Active);
        w.Touch();
        EXPECT_EQ(w.pacer.mode(), Mode::Active);
        EXPECT_EQ(w.pacer.Interval(kFullRate), kFullRate);
        EXPECT_NEAR(w.Run(1s, changing), 60, 1);
    }
}

TEST(IdlePacerTest, NeverFasterThanTheWindowsOwnRate) {
    FakeWindow w;
    w.Run(10s, true);
    const IdlePacer::Duration slowTarget = 100ms;  // a game asking for 10 frames a second
    EXPECT_EQ(w.pacer.Interval(slowTarget), slowTarget);
}

}  // namespace
