/*
 * Checks when a costly button's free badge appears and what a tap on it does. Level seconds
 * published by the test start a countdown, and stepped frames run it down. The badge then shows
 * while the button is enabled, not interactable and has something to give. A tap leads to a
 * rewarded video request whose outcome the test reports by hand; a finished video gives the reward
 * and starts the wait again.
 */
#include "game/ui/buttons/free_button.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/ui/buttons/button_test_rig.h"
#include "game/ui/buttons/rewarded_services.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"

namespace ButtonTests {
namespace {

using Engine::Services::RewardedVideoMode;
using Engine::Services::RewardedVideoResult;
using Game::Timer::GameTimerEvents;
using Service = Engine::Services::RewardedVideoService;

// The free twin of a costly button with the shipped defaults (first show after 30 s of level
// time, then every 15 s), with the ad manager on the same screen. Level seconds are published
// by the test.
class FreeButtonTest : public testing::Test {
protected:
    // The level seconds event is static and outlives the fixture, so the button has to leave it
    // before it is destroyed. The optional is empty if no button was started.
    ~FreeButtonTest() override {
        if (rig) rig->root->SetActive(false);  // unsubscribes from the level seconds
    }
    // The costly button, unaffordable, with its free twin set up as the add-jelly button does.
    void StartButton(bool enabledOnRemote = true, int multiplier = 1) {
        rig.emplace(s, true);
        rig->button->onFreeGiveRewardEvent.Add([this] { ++rewards; });
        rig->button->FreeButtonInit(enabledOnRemote, 30, 15);
        // Not interactable is the unaffordable state, in which the badge may show.
        rig->button->SetInteractable(false);
        rig->button->CanShowFreeButton(multiplier);
    }
    bool Shown() const { return rig->free->IsShown(); }
    Service& Videos() { return Service::Instance(); }

    ButtonScene s;
    RewardedServices services{s};
    // Declared last, so it is destroyed before the services and the screen. Being optional, it
    // lets a test start the ads before the button exists.
    std::optional<CostlyRig> rig;
    int rewards = 0;
};

TEST_F(FreeButtonTest, WaitsForFirstShowTimeThenCountsDownAndHidesAfterAReward) {
    services.StartAds();
    StartButton();
    for (int second = 1; second < 30; ++second)
        GameTimerEvents::OnLevelTimeInSeconds.Invoke(second);
    // 20 s is longer than the 15 s countdown, so a badge here would mean that the countdown began
    // before second 30.
    s.Seconds(20.f);
    EXPECT_FALSE(Shown()) << "nothing before 30 s of level time";

    GameTimerEvents::OnLevelTimeInSeconds.Invoke(30);
    // Seconds turns time into frames at 60 a second: 14.9 s is 894 and the 0.2 s below is 12, so
    // the two steps lie on either side of the 900 frames of a 15 s wait.
    s.Seconds(14.9f);
    EXPECT_FALSE(Shown());
    GameTimerEvents::OnLevelTimeInSeconds.Invoke(45);  // later ticks do not restart the wait
    s.Seconds(0.2f);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Engine::Tweens::IsTweening(&rig->freeHolder->transform()))
        << "the badge beats while shown";

    // Affordable again: the badge goes; unaffordable: it is back at once.
    rig->button->SetInteractable(true);
    EXPECT_FALSE(Shown());
    rig->button->SetInteractable(false);
    EXPECT_TRUE(Shown());

    // A tap on the badge plays a video; its success hides the badge for another 15 s.
    s.Tap(CostlyRig::kBadge);
    // Asserted, not just expected, because the next check indexes the first entry.
    ASSERT_EQ(services.Custom("rewarded_tapped").size(), 1u);
    EXPECT_EQ(services.Custom("rewarded_tapped")[0]["params"],
              RewardedServices::Params("free_add_jelly", "free_button"));
    ASSERT_EQ(Videos().Requests().size(), 1u);
    EXPECT_EQ(Videos().Requests()[0].item, "free_add_jelly");
    // The test plays the part of the video, reporting it as shown and then as finished.
    Videos().ReportShown();
    Videos().ReportResult(RewardedVideoResult::Finished);
    EXPECT_EQ(rewards, 1);
    ASSERT_EQ(services.Custom("rewarded_successful").size(), 1u);
    EXPECT_EQ(services.Custom("rewarded_successful")[0]["params"],
              RewardedServices::Params("free_add_jelly", "free_button"));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(rig->freeRect->anchoredPosition.y, 22.f) << "the main button did not sink";

    // The full 15 s run again from the reward, with no new level second needed to start them.
    s.Seconds(14.9f);
    EXPECT_FALSE(Shown());
    s.Seconds(0.2f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(rewards, 1);
}

TEST_F(FreeButtonTest, FailedVideoChangesNothingButTheReport) {
    services.StartAds();
    StartButton();
    GameTimerEvents::OnLevelTimeInSeconds.Invoke(30);
    s.Seconds(15.1f);
    ASSERT_TRUE(Shown());
    rig->free->RewardedTapped();
    // A skipped video counts as failed: it is reported, gives nothing and leaves the badge up
    // without a new wait.
    Videos().ReportResult(RewardedVideoResult::Skipped);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(services.Custom("rewarded_failed").size(), 1u);
    EXPECT_TRUE(Shown());
}

TEST_F(FreeButtonTest, WithoutRewardedVideosTheCountdownNeverRuns) {
    struct Case {
        const char* name;
        bool withAdManager;
        const char* remote;
        bool enabledOnRemote;
    } cases[] = {
        {"free button off remotely", true, "{}", false},
        {"rewarded videos off remotely", true, R"({"ad_manager_params":{"rewardedEnabled":false}})",
         true},
        {"no ad manager", false, "{}", true},
    };
    for (const auto& c : cases) {
        if (c.withAdManager) services.StartAds(c.remote);
        StartButton(c.enabledOnRemote);
        EXPECT_FALSE(rig->free->IsRewardedEnabled()) << c.name;
        GameTimerEvents::OnLevelTimeInSeconds.Invoke(30);
        s.Seconds(20.f);
        // The timer still holds its full 15 s after 20 s of frames, so the countdown never began;
        // a hidden badge alone would not show that.
        EXPECT_FLOAT_EQ(rig->free->FreeButtonTimer(), 15.f) << c.name;
        EXPECT_FALSE(Shown()) << c.name;
        // Each case takes its button down and stops the ads, so the next one starts afresh. The
        // root goes inactive first for the same reason as in the destructor.
        rig->root->SetActive(false);
        rig.reset();
        services.StopAds();
    }
}

TEST_F(FreeButtonTest, MultiplierBadgeAndNothingToGive) {
    services.StartAds();
    StartButton(true, 0);
    GameTimerEvents::OnLevelTimeInSeconds.Invoke(30);
    s.Seconds(15.1f);
    EXPECT_FALSE(Shown()) << "a full play area gives nothing: no badge";

    // The wait ran out behind the hidden badge, so a multiplier above 0 shows it at once, without
    // another frame.
    rig->button->CanShowFreeButton(3);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(rig->free->multiplierHolder->activeSelf());
    EXPECT_EQ(rig->free->multiplierText->text, "x3");

    // One item keeps the badge but drops the sticker with the count.
    rig->button->CanShowFreeButton(1);
    EXPECT_TRUE(Shown());
    EXPECT_FALSE(rig->free->multiplierHolder->activeSelf());

    rig->button->CanShowFreeButton(0);
    EXPECT_FALSE(Shown());
}

TEST_F(FreeButtonTest, DisabledButtonHasNoFreeTwin) {
    services.StartAds();
    StartButton();
    GameTimerEvents::OnLevelTimeInSeconds.Invoke(30);
    s.Seconds(15.1f);
    ASSERT_TRUE(Shown());
    rig->button->EnableDisableButton(false);
    EXPECT_FALSE(Shown());
    rig->button->EnableDisableButton(true);  // enabled means affordable-looking: still none
    EXPECT_FALSE(Shown());
    // The wait was over before the button was disabled and does not start again, so the badge
    // returns without a step.
    rig->button->SetInteractable(false);
    EXPECT_TRUE(Shown());
}

TEST_F(FreeButtonTest, TapWithoutAVideoOnlyShowsTheRightNotice) {
    struct Case {
        bool offline;
        bool noInternet;
    } cases[] = {{false, false}, {true, true}};
    services.StartAds();
    StartButton();
    GameTimerEvents::OnLevelTimeInSeconds.Invoke(30);
    s.Seconds(15.1f);
    ASSERT_TRUE(Shown());
    // Switched off only after the badge is up, so that the taps below find no video to play.
    Videos().SetMode(RewardedVideoMode::Unavailable);
    for (const auto& c : cases) {
        Engine::Services::SetOffline(c.offline);
        rig->free->RewardedTapped();
        // Offline picks the no-internet text; online without a video picks the no-ads text.
        EXPECT_EQ(services.notice->infoText()->text,
                  c.noInternet ? services.notice->noInternetText : services.notice->noAdsText);
    }
    // After two taps there is neither a tap report nor a request, so a tap without a video ends at
    // the notice.
    EXPECT_TRUE(services.Custom("rewarded_tapped").empty());
    EXPECT_TRUE(Videos().Requests().empty());
    EXPECT_TRUE(Shown());
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace ButtonTests
