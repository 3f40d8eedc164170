/*
 * Checks when the rating prompt turns to the review service: once the level's play time reaches
 * the remote showTime, a single time for a stored record, and not when switched off. Play sets up
 * the remote values, the clock and the levels before it places the prompt, and PlaySeconds then
 * moves the clock by hand with a frame after each second.
 */
#include "game/offers/rate_us/rate_us_timer.h"

#include <gtest/gtest.h>

#include "../offers_fixture.h"
#include "game/offers/timer/game_timer.h"

namespace {

using namespace OffersTests;
using Engine::Services::ReviewService;
using Game::RateUsTimer;
using Game::Timer::GameTimer;

// A level in progress with the play-time clock, and the prompt placed in its scene.
class RateUsTimerTest : public OffersFixture {
protected:
    void Play(const std::string& remote, float secondsBeforeScene = 0.f) {
        UseRemote(remote);
        timer = &Spawn<GameTimer>("GameTimer");
        StartLevels();
        // Comes after StartLevels, because the timer counts nothing before the level system's
        // first change. The prompt is placed afterwards, so it can meet a time that has already
        // passed.
        timer->Advance(secondsBeforeScene);
        Spawn<RateUsTimer>("RateUsTimer");
        Step();  // the scene starts
    }
    void PlaySeconds(float seconds) {
        // The cast drops any fraction, so 2.5 would play two seconds.
        for (int i = 0; i < static_cast<int>(seconds); ++i) {
            timer->Advance(1.f);
            Step();
        }
    }
    ReviewService& review = ReviewService::Instance();
    GameTimer* timer = nullptr;
};

constexpr const char* kThreeSeconds = R"({"rate_us_params":{"enabled":true,"showTime":3}})";

TEST_F(RateUsTimerTest, AsksOnceWhenTheLevelTimeIsReachedAndRemembersIt) {
    Play(kThreeSeconds);
    PlaySeconds(2);
    EXPECT_EQ(review.RequestCount(), 0);
    EXPECT_FALSE(RateUsTimer::WasShown());
    // Brings the level time to 4 s, past the showTime of 3.
    PlaySeconds(2);
    EXPECT_EQ(review.RequestCount(), 1);
    EXPECT_EQ(review.LaunchCount(), 1);
    EXPECT_TRUE(RateUsTimer::WasShown());
    PlaySeconds(5);
    EXPECT_EQ(review.RequestCount(), 1);

    // The next scene of the same installation never asks again.
    Spawn<RateUsTimer>("RateUsTimer");
    // The level time is well past 3 s by now, so only the remembered showing holds the second
    // prompt back.
    PlaySeconds(2);
    EXPECT_EQ(review.RequestCount(), 1);
}

TEST_F(RateUsTimerTest, AsksAtOnceWhenTheSceneStartsPastTheTime) {
    Play(kThreeSeconds, 5.f);
    EXPECT_EQ(review.RequestCount(), 1);
}

TEST_F(RateUsTimerTest, AStoreThatRefusesStillCountsAsAsked) {
    review.SetRefuseRequests(true);
    Play(kThreeSeconds, 5.f);
    Step();
    EXPECT_EQ(review.RequestCount(), 1);
    // The refusal comes between the two steps: the request is counted, but no review is launched.
    EXPECT_EQ(review.LaunchCount(), 0);
    EXPECT_TRUE(RateUsTimer::WasShown());
}

TEST_F(RateUsTimerTest, SwitchedOffRemotelyItNeverAsks) {
    // The clock stands at 5 s before the prompt exists, so the time condition is met and only the
    // enabled flag stops it.
    Play(R"({"rate_us_params":{"enabled":false,"showTime":3}})", 5.f);
    PlaySeconds(5);
    EXPECT_EQ(review.RequestCount(), 0);
    EXPECT_FALSE(RateUsTimer::WasShown());
}

}  // namespace
