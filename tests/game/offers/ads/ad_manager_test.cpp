/*
 * Runs the rewarded-video manager and its on-screen notice against a video service the tests
 * control, and compares the order of events and callbacks with an expected trace. Boot() spawns
 * the canvas and the manager, raises the game-scene awake and steps one frame; a request then
 * writes its progress to the trace through AdEvents listeners and its own two callbacks. Some
 * cases step frames until the service ends the video by its mode, others report the result by
 * hand. The last case drives the notice directly and times its hold, rise and fade.
 */
#include "game/offers/ads/ad_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../offers_fixture.h"
#include "core/events/core_events.h"
#include "game/dev/creative_menu.h"
#include "game/events/ad_events.h"
#include "game/offers/ads/global_canvas.h"
#include "game/offers/ads/rewarded_request.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using namespace OffersTests;
using Engine::Services::RewardedAdCategory;
using Engine::Services::RewardedAdSource;
using Engine::Services::RewardedVideoMode;
using Engine::Services::RewardedVideoPresentation;
using Engine::Services::RewardedVideoResult;
using Engine::Services::RewardedVideoService;
using Game::AdManager;
using Game::DrovakEventParams;
using Game::GlobalCanvas;
using Game::Events::AdEvents;
using Callback = KelvraCore::EventSystem::Callback<>;
using Trace = std::vector<std::string>;

// The persistent ad manager and its notice, woken by a game-scene awake; every AdEvents event and
// every callback is written to one trace.
class AdManagerTest : public OffersFixture {
protected:
    // The callbacks are members and so exist before this body runs; attaching them here, ahead of
    // Boot(), lets the trace catch events raised while the manager starts.
    AdManagerTest() {
        AdEvents::OnRewardedBegin.AddListener(onBegin_);
        AdEvents::OnRewardedSucceeded.AddListener(onSucceeded_);
        AdEvents::OnRewardedFailed.AddListener(onFailed_);
    }
    // The events outlive the fixture and each closure captures this, so one left registered would
    // write into a destroyed trace during a later test.
    ~AdManagerTest() override {
        AdEvents::OnRewardedBegin.RemoveListener(onBegin_);
        AdEvents::OnRewardedSucceeded.RemoveListener(onSucceeded_);
        AdEvents::OnRewardedFailed.RemoveListener(onFailed_);
    }

    // Order matters: the remote values are loaded before the manager exists, and both objects
    // exist before the awake event. After a Restart() the two pointers still refer to the old
    // runtime, so they must not be used until Boot() has run again.
    void Boot(const std::string& remote = "{}") {
        UseRemote(remote);
        canvas = &Spawn<GlobalCanvas>("GlobalCanvas");
        ads = &Spawn<AdManager>("AdManager");
        KelvraCore::Events::CoreEvents::OnGameSceneAwake.Invoke();
        Step();
    }
    std::function<void()> Note(const std::string& what) {
        return [this, what] { trace.push_back(what); };
    }
    // The name is both the trace prefix and the last argument of the request: Show("first") can
    // leave "first granted" or "first fallback".
    void Show(const std::string& name) {
        ads->ShowRewarded(Note(name + " granted"), Note(name + " fallback"),
                          RewardedAdCategory::Income, RewardedAdSource::NormalLevel, name);
    }
    // The cap of 300 steps, five seconds at 60 a second, turns a request that never ends into a
    // failed check instead of a hang. With nothing in flight it returns true without stepping.
    bool StepUntilIdle() {
        for (int i = 0; i < 300 && ads->HasRequestInFlight(); ++i) Step();
        return !ads->HasRequestInFlight();
    }
    std::string NoticeText() { return canvas->infoText()->text; }

    RewardedVideoService& service = RewardedVideoService::Instance();
    GlobalCanvas* canvas = nullptr;
    AdManager* ads = nullptr;
    Trace trace;

private:
    Callback onBegin_ = Callback::Closure([this] { trace.push_back("begin"); });
    Callback onSucceeded_ = Callback::Closure([this] { trace.push_back("succeeded"); });
    Callback onFailed_ = Callback::Closure([this] { trace.push_back("failed"); });
};

TEST_F(AdManagerTest, EveryOutcomeCallsTheRequesterBackOnceThroughThePattern) {
    // In each row the requester's callback comes before the outcome event, so listeners hear of a
    // result after the reward or fallback has run.
    struct Case {
        RewardedVideoMode mode;
        Trace trace;
        const char* analytics;
        int watched;  // videos the service reported as shown
    } cases[] = {
        {RewardedVideoMode::Finish, {"begin", "granted", "succeeded"}, "rewarded_successful", 1},
        {RewardedVideoMode::Skip, {"begin", "fallback", "failed"}, "rewarded_failed", 1},
        {RewardedVideoMode::Fail, {"begin", "fallback", "failed"}, "rewarded_failed", 0},
    };
    Boot();
    ASSERT_TRUE(ads->IsRewardedReady());
    const auto placement =
        DrovakEventParams::Load(runtime().resources(), "_Kelvra/Ads/FreeAddJelly");
    // The analytics log is not emptied between rounds, so the tap events add up: the second round
    // expects sent + 1 = 2 of them.
    size_t sent = 0;
    int watched = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(Engine::Services::ModeName(c.mode)));
        trace.clear();
        service.SetMode(c.mode);
        EXPECT_TRUE(
            Game::RequestRewarded(placement, "free_button", Note("granted"), Note("fallback")));
        EXPECT_EQ(trace, Trace{"begin"}) << "nothing is granted before the video ends";
        ASSERT_TRUE(StepUntilIdle());
        EXPECT_EQ(trace, c.trace);
        // Finish and Skip add one each and Fail adds none, so the running total goes 1, 2, 2.
        watched += c.watched;
        EXPECT_EQ(ads->RewardedVideoWatchedCount(), watched);

        auto tapped = Custom("rewarded_tapped");
        // Skip and Fail share one event name, so the third round also finds the second round's
        // entry; that is why only the latest one is compared.
        auto outcome = Custom(c.analytics);
        ASSERT_EQ(tapped.size(), sent + 1);
        ASSERT_FALSE(outcome.empty());
        EXPECT_EQ(tapped.back()["params"]["item"], "free_add_jelly");
        EXPECT_EQ(tapped.back()["params"]["call_Source"], "free_button");
        EXPECT_EQ(outcome.back()["params"]["item"], "free_add_jelly");
        ++sent;
    }
    EXPECT_EQ(service.Requests().back().item, "free_add_jelly");
    EXPECT_EQ(service.Requests().back().category, placement.category);
}

TEST_F(AdManagerTest, WithoutAVideoATapOnlyExplainsWhy) {
    struct Case {
        const char* name;
        const char* remote;
        bool offline;
        RewardedVideoMode mode;
        bool noInternet;
    } cases[] = {
        {"no video", "{}", false, RewardedVideoMode::Unavailable, false},
        {"no network", "{}", true, RewardedVideoMode::Finish, true},
        {"rewarded videos off", R"({"ad_manager_params":{"rewardedEnabled":false}})", false,
         RewardedVideoMode::Finish, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        trace.clear();
        // Restart() resets the video service, so the mode has to be set after it and before
        // Boot().
        service.SetMode(c.mode);
        Engine::Services::SetOffline(c.offline);
        Boot(c.remote);
        EXPECT_FALSE(ads->IsRewardedReady());
        EXPECT_FALSE(
            Game::RequestRewarded(DrovakEventParams{}, "popup", Note("granted"), Note("fallback")));
        // More than three seconds of frames give a late callback or event time to reach the trace.
        Step(200);
        EXPECT_TRUE(trace.empty()) << "neither the reward nor the fallback runs";
        EXPECT_TRUE(service.Requests().empty());
        EXPECT_TRUE(Custom("rewarded_tapped").empty());
        EXPECT_EQ(NoticeText(), c.noInternet ? canvas->noInternetText : canvas->noAdsText);
        Engine::Services::ResetNetworkReachability();
    }
}

TEST_F(AdManagerTest, RewardedVideosOffAreKnownAfterInit) {
    Boot(R"({"ad_manager_params":{"rewardedEnabled":false}})");
    EXPECT_FALSE(ads->IsRewardedEnabled());
    EXPECT_TRUE(ads->IsAdsInitialized());
    // Showing anyway fails at once with the no-ads notice.
    Show("sell_multiplier");
    // Listeners hear of the failure, but there is no "begin" and the requester's fallback is not
    // called.
    EXPECT_EQ(trace, Trace{"failed"});
    EXPECT_TRUE(canvas->IsInfoShown());
    EXPECT_EQ(NoticeText(), canvas->noAdsText);
}

TEST_F(AdManagerTest, CreativeModeGrantsBeforeReturningAndNeverStartsTheService) {
    const std::string creative = R"({"creative_menu_params":{"enabled":true}})";
    UseRemote(creative);
    // The menu is spawned with its remote values already loaded and ahead of the manager, so
    // creative mode is known when ads initialise. Boot() gets the same text because its default is
    // an empty config.
    Spawn<Game::CreativeMenu>("CreativeMenu");
    Boot(creative);
    EXPECT_TRUE(ads->IsAdsInitialized());
    EXPECT_EQ(service.InitializeCalls(), 0);
    Show("spin_the_wheel");
    // The reward is granted inside ShowRewarded() itself, which is why it stands ahead of "begin"
    // here, unlike in a played video.
    EXPECT_EQ(trace, (Trace{"spin_the_wheel granted", "begin", "succeeded"}));
    EXPECT_FALSE(ads->HasRequestInFlight());
    EXPECT_TRUE(service.Requests().empty());
}

// The ad network's side played by the test.
class AdManagerResultTest : public AdManagerTest {
protected:
    // From here on a request stays in flight until the test reports a result, so two requests can
    // overlap and results can arrive twice or unasked.
    AdManagerResultTest() {
        Boot();
        service.SetPresentation(RewardedVideoPresentation::Manual);
    }
};

TEST_F(AdManagerResultTest, OnlyTheNewestRequesterIsCalledBack) {
    Show("first");
    // The second request replaces the first one's callbacks. Both raise "begin" and both reach the
    // service, but the first requester gets neither reward nor fallback.
    Show("second");
    service.ReportResult(RewardedVideoResult::Finished);
    EXPECT_EQ(trace, (Trace{"begin", "begin", "second granted", "succeeded"}));
    EXPECT_EQ(service.Requests().size(), 2u);
}

TEST_F(AdManagerResultTest, AFinishedVideoGrantsExactlyOnce) {
    Show("sell_multiplier");
    service.ReportResult(RewardedVideoResult::Finished);
    // The first result used up the callbacks, so the repeat raises its event again but has nothing
    // left to grant.
    service.ReportResult(RewardedVideoResult::Finished);
    EXPECT_EQ(trace, (Trace{"begin", "sell_multiplier granted", "succeeded", "succeeded"}));
}

TEST_F(AdManagerResultTest, AResultWithoutARequestStillRaisesItsEvent) {
    // No callbacks are stored, so only events appear; Skipped and Failed both come out as
    // "failed".
    service.ReportResult(RewardedVideoResult::Finished);
    service.ReportResult(RewardedVideoResult::Skipped);
    service.ReportResult(RewardedVideoResult::Failed);
    EXPECT_EQ(trace, (Trace{"succeeded", "failed", "failed"}));
}

TEST_F(AdManagerResultTest, ARewardThatAsksForTheNextVideoKeepsThatRequest) {
    // The reward callback starts a new request while the first is still being finished. The
    // manager has to let go of the first request before it calls back; clearing its state
    // afterwards would wipe out "second".
    ads->ShowRewarded(
        [this] {
            trace.push_back("first granted");
            Show("second");
        },
        Note("first fallback"), RewardedAdCategory::Gatcha, RewardedAdSource::NormalLevel, "first");
    service.ReportResult(RewardedVideoResult::Finished);
    EXPECT_TRUE(ads->HasRequestInFlight());
    service.ReportResult(RewardedVideoResult::Finished);
    // The nested "begin" lands before the first "succeeded" because the outcome event is raised
    // after the callback returns.
    EXPECT_EQ(trace, (Trace{"begin", "first granted", "begin", "succeeded", "second granted",
                            "succeeded"}));
}

TEST_F(AdManagerResultTest, TheWatchedCountFollowsTheShownSignalAndSurvivesARestart) {
    Show("free_add_jelly");
    service.ReportShown();
    EXPECT_EQ(ads->RewardedVideoWatchedCount(), 1);
    service.ReportResult(RewardedVideoResult::Skipped);  // shown, then skipped: still watched
    EXPECT_EQ(ads->RewardedVideoWatchedCount(), 1);
    // The save system already holds the new count at this point, before Restart() writes the file.
    EXPECT_EQ(KelvraCore::Save::SaveSystem::LoadStruct<Game::AdManagerSaveData>(
                  Game::AdManagerSave::SAVE_KEY)
                  .rewardedVideoWatchedCount,
              1);

    Restart();
    Boot();
    EXPECT_EQ(ads->RewardedVideoWatchedCount(), 1);
    // The shown signal alone moves the count, even with no request in this run: the loaded 1
    // becomes 2.
    service.ReportShown();
    EXPECT_EQ(ads->RewardedVideoWatchedCount(), 2);
}

// Frames of the fixture's 60 steps a second.
int Frames(float seconds) {
    return int(seconds * 60.f);
}

// A notice stays still and fully shown on its solid plate long enough to be read, then rises and
// fades away; a second notice replaces the first and starts over from the centre.
TEST_F(AdManagerTest, ANoticeHoldsStillForTwoSecondsThenRisesFadesAndHides) {
    Boot();
    auto* rect = canvas->infoText()->rectTransform();
    EXPECT_FALSE(canvas->IsInfoShown());
    // The text must be exactly centred and opaque, while the plate only has to reach an alpha of
    // 0.9.
    auto fullyShown = [&] {
        return canvas->IsInfoShown() && rect->anchoredPosition.y == 0.f &&
               canvas->infoText()->color.a == 1.f && canvas->infoPlate()->color.a >= 0.9f;
    };

    canvas->ShowNoAds();
    EXPECT_EQ(canvas->infoText()->color, canvas->noAdsColor);
    // Checking before stepping covers the very first frame too, and stopping two frames early
    // keeps the loop clear of the start of the rise.
    for (int frame = 0; frame < Frames(GlobalCanvas::kHoldSeconds) - 2; ++frame) {
        ASSERT_TRUE(fullyShown()) << "frame " << frame;
        Step();
    }
    // With two frames of the hold left, these 24 steps end about 22 frames into the rise, so
    // position and alpha are both partway.
    Step(Frames(0.4f));
    EXPECT_TRUE(canvas->IsInfoShown());
    EXPECT_GT(rect->anchoredPosition.y, 0.f);
    EXPECT_LT(rect->anchoredPosition.y, GlobalCanvas::kRiseTo);
    EXPECT_LT(canvas->infoText()->color.a, 1.f);
    EXPECT_LT(canvas->infoPlate()->color.a, 0.9f) << "the plate fades with its text";

    // This replaces a notice that is half faded: text, colour, position and alpha must all be
    // reset in the call itself, as no frame is stepped before the checks.
    canvas->ShowNoInternet();
    EXPECT_EQ(NoticeText(), canvas->noInternetText);
    EXPECT_EQ(canvas->infoText()->color, canvas->noInternetColor);
    EXPECT_TRUE(fullyShown());
    Step(Frames(GlobalCanvas::kHoldSeconds) - 2);
    EXPECT_TRUE(fullyShown()) << "the first notice's end does not cut the second short";
    Step(Frames(GlobalCanvas::kNoticeSeconds) + 4);
    EXPECT_FALSE(canvas->IsInfoShown());
    // The plate's object must be switched off, not merely faded to nothing.
    EXPECT_FALSE(canvas->infoPlate()->gameObject().activeSelf());
}

}  // namespace
