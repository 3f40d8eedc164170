/*
 * Drives two seeded deciders with hand-made snapshots on a simulated clock: one taps the wheel's
 * button, the other answers the wheel's pop-up. Time passes only when a test moves the snapshot's
 * time on, so minutes of play take no real waiting. What a decider chooses depends on its seed, so
 * the tests check rules that hold for each seed tried, or a share counted over many.
 */
#include "app/autoplay/wheel_player.h"

#include <gtest/gtest.h>

#include <variant>

#include "app/autoplay/pop_up_answerer.h"
#include "situations.h"

namespace {

using namespace App::Autoplay;
using AutoplayTests::Situation;

Snapshot WithWheel(bool free) {
    Snapshot s = Situation({});
    s.wheel.button = {true, true, {60.f, 700.f}};
    s.wheel.free = free;
    return s;
}

// Asks every 1/10 s over the given seconds; the times of the taps.
std::vector<double> Taps(WheelPlayer& player, Snapshot& s, double seconds) {
    std::vector<double> taps;
    // The snapshot comes by reference and keeps its new time, so a following call goes on from
    // where this one ended instead of starting again.
    for (const double until = s.time + seconds; s.time <= until; s.time += 0.1)
        if (auto tap = player.Decide(s)) {
            EXPECT_EQ(tap->screen, s.wheel.button.screen);
            taps.push_back(s.time);
        }
    return taps;
}

TEST(AutoplayWheelTest, AFreeSpinIsAlwaysTakenAndNeverWhileSomethingElseIsUp) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        WheelPlayer player(seed);
        Snapshot s = WithWheel(true);
        s.popUp.open = true;
        EXPECT_TRUE(Taps(player, s, 5.0).empty()) << "a pop-up is answered first";
        s.popUp.open = false;
        s.videoPlaying = true;
        EXPECT_TRUE(Taps(player, s, 5.0).empty());
        s.videoPlaying = false;
        // The two blocked runs above took about 5 s each, so the clock is near 10 here. That is
        // the 10.0 subtracted below: the wait is counted from the moment the wheel came free.
        const auto taps = Taps(player, s, 2.0);
        ASSERT_FALSE(taps.empty()) << seed;
        EXPECT_GE(taps.front() - 10.0, 0.9) << "after a moment's look";
    }
    WheelPlayer player(1);
    Snapshot hidden = WithWheel(true);
    hidden.wheel.button.shown = false;
    EXPECT_TRUE(Taps(player, hidden, 10.0).empty());
}

TEST(AutoplayWheelTest, DuringTheCountdownAVideoSpinIsASeededOccasionalChoice) {
    int tapped = 0, looks = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        WheelPlayer a(seed), b(seed);
        Snapshot s = WithWheel(false), t = WithWheel(false);
        const auto taps = Taps(a, s, 450.0);
        EXPECT_EQ(taps, Taps(b, t, 450.0)) << "the same seed, the same choices";
        // Summing steps of 0.1 gathers rounding errors, so the bound sits just under 45 s.
        for (size_t i = 1; i < taps.size(); ++i) EXPECT_GE(taps[i] - taps[i - 1], 44.9);
        tapped += int(taps.size());
        // 450 s hold ten stretches of 45 s, so 40 seeds make 400 looks. The share bounds then ask
        // for more than 60 and fewer than 240 taps.
        looks += 10;
    }
    const double share = double(tapped) / looks;
    EXPECT_GT(share, 0.15);
    EXPECT_LT(share, 0.6);
}

// The wheel pop-up: a spin button, then (spun) no button, then its prize panel.
TEST(AutoplayWheelTest, TheWheelsPrizePanelIsAnsweredAfterTheSpin) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        PopUpAnswerer answerer(seed);
        Snapshot s = Situation({});
        s.popUp.open = true;
        s.popUp.key = 10;
        s.popUp.buttons = {{AnswerKind::Claim, "ClaimButton", true, {100.f, 100.f}},
                           {AnswerKind::NoThanks, "NoThanksButton", true, {100.f, 20.f}}};
        bool spun = false, claimed = false;
        // At most 2400 frames, 40 s of waiting for answers. The turning of the wheel below moves
        // the same clock but uses none of these frames.
        for (int frame = 0; frame < 60 * 40 && !claimed; ++frame, s.time += 1.0 / 60) {
            const Plan plan = answerer.Decide(s);
            const auto* tap = std::get_if<TapPlan>(&plan);
            if (!tap) continue;
            // Buttons are told apart by position. A seed that declines leaves spun false, so it
            // has nothing to check after the loop.
            if (tap->screen == Engine::Vector2{100.f, 20.f}) break;  // declined the spin
            if (!spun) {
                // The wheel turns with no button at all, then its panel shows the claim.
                spun = true;
                s.popUp.buttons.clear();
                for (int i = 0; i < 4 * 60; ++i, s.time += 1.0 / 60)
                    EXPECT_FALSE(std::holds_alternative<TapPlan>(answerer.Decide(s)));
                // The prize's claim button stands at x = 300 instead of 100, so a tap meant for
                // the old button cannot count as claiming the prize.
                s.popUp.buttons = {{AnswerKind::Claim, "ClaimButton", true, {300.f, 100.f}}};
            } else {
                claimed = tap->screen == Engine::Vector2{300.f, 100.f};
            }
        }
        if (spun) {
            EXPECT_TRUE(claimed) << "seed " << seed << ": a prize won is taken";
        }
    }
}

}  // namespace
