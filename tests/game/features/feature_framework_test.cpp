/*
 * Checks the text that lists a gift's groups and the timer that shows a feature at a given second
 * of level play time. Time passes when PlaySeconds() advances the GameTimer and steps the scene,
 * one second per round. Callbacks leave an entry in firedAt, and the tests judge the timer by how
 * many entries there are.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../offers/offers_fixture.h"
#include "game/features/feature_gift.h"
#include "game/features/feature_show_timer.h"
#include "game/offers/timer/game_timer.h"

namespace {

using namespace OffersTests;
using Game::Features::FeatureRecipeList;
using Game::Features::FeatureShowTimer;
using Game::Features::GiftText;
using Game::Timer::GameTimer;

TEST(FeatureGiftTextTest, EveryGroupIsNamedByItsLevelInListOrder) {
    struct Case {
        FeatureRecipeList gifts;
        const char* text;
    };
    // A count repeats the level and a count of 0 adds nothing, not even a comma: {1,0}, {4,3},
    // {0,1} gives 4,4,4,0.
    const std::vector<Case> cases = {
        {{{0, 2}, {3, 1}}, "0,0,3"},           {{}, ""}, {{{2, 0}}, ""}, {{{5, 1}}, "5"},
        {{{1, 0}, {4, 3}, {0, 1}}, "4,4,4,0"},
    };
    for (const Case& c : cases) EXPECT_EQ(GiftText(c.gifts), c.text);
}

// A level in progress with its play-time clock and a feature timer in the scene.
class FeatureShowTimerTest : public OffersFixture {
protected:
    void SetUp() override {
        OffersFixture::SetUp();
        clock = &Spawn<GameTimer>("GameTimer");
        StartLevels();
        timer = &Spawn<FeatureShowTimer>("ShowTimer");
        Step();
    }
    void PlaySeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock->Advance(1.f);
            Step();
        }
    }
    GameTimer* clock = nullptr;
    FeatureShowTimer* timer = nullptr;
    std::vector<int> firedAt;
    // The clock is read when the callback runs, not when it is made.
    auto Record() {
        return [this] { firedAt.push_back(clock->LevelTimeInSeconds()); };
    }
};

TEST_F(FeatureShowTimerTest, FiresOnceAtTheShowSecondAndANewWaitReplacesTheOld) {
    timer->ActivateTimer(clock->LevelTimeInSeconds() + 3, Record());
    PlaySeconds(2);
    EXPECT_TRUE(firedAt.empty());
    PlaySeconds(4);
    ASSERT_EQ(firedAt.size(), 1u);
    EXPECT_FALSE(timer->IsActive());

    // A wait started from inside the callback is the one that counts next.
    timer->ActivateTimer(clock->LevelTimeInSeconds() + 2, [this] {
        // -1 marks the outer callback. It fires 2 s in and the inner wait 2 s later, within the 6
        // s played; a timer that cleared itself after the callback would lose the inner one.
        firedAt.push_back(-1);
        timer->ActivateTimer(clock->LevelTimeInSeconds() + 2, Record());
    });
    PlaySeconds(6);
    EXPECT_EQ(firedAt.size(), 3u);
    EXPECT_EQ(firedAt[1], -1);
}

TEST_F(FeatureShowTimerTest, DeactivatingShowsTheFeatureAtOnceAndAnInactiveObjectNeverFires) {
    timer->ActivateTimer(clock->LevelTimeInSeconds() + 50, Record());
    timer->DeactivateTimer();
    EXPECT_EQ(firedAt.size(), 1u);
    // Playing past the 50 s shows that the old wait is gone.
    PlaySeconds(60);
    EXPECT_EQ(firedAt.size(), 1u);

    timer->ActivateTimer(clock->LevelTimeInSeconds() + 1, Record());
    // The wait falls due while the object is off and is kept, so it fires in the first second
    // after the object is back.
    timer->gameObject().SetActive(false);
    PlaySeconds(3);
    EXPECT_EQ(firedAt.size(), 1u);
    timer->gameObject().SetActive(true);
    PlaySeconds(1);
    EXPECT_EQ(firedAt.size(), 2u);
}

}  // namespace
