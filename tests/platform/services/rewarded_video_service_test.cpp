/*
 * Drives the rewarded video service through its simulated outcomes, first as a plain timed wait
 * and then with the overlay a player would see. A request returns at once; its result arrives
 * through a callback on a later frame, so the tests step the scene and count frames. The mode
 * chooses how a video ends, while a missing initialisation, an unavailable mode or a lost network
 * makes the request fail early. The service is shared by the process, so the fixture resets it and
 * then registers its callbacks again.
 */
#include "platform/services/rewarded_video_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/ui_scene.h"
#include "platform/engine/log.h"
#include "platform/services/network_reachability.h"
#include "platform/services/rewarded_video_overlay.h"
#include "platform/ui/ui.h"

namespace {

using namespace Engine::Services;
using Engine::PointerAction;

// The service on a headless 1080 x 1920 runtime, with every result and signal written down.
class RewardedVideoServiceTest : public testing::Test {
protected:
    RewardedVideoServiceTest() {
        Engine::Log::SetConsoleEnabled(false);
        // The reset comes before the registrations because it also drops the callbacks already
        // set.
        ads.ResetState();
        ResetNetworkReachability();
        ads.SetResultCallback([this](RewardedVideoResult r) { results.push_back(r); });
        ads.AddVideoShownListener([this] { ++shown; });
        ads.AddInitializedListener([this] { ++initialized; });
    }
    ~RewardedVideoServiceTest() override {
        ads.ResetState();
        ResetNetworkReachability();
        Engine::Log::SetConsoleEnabled(true);
    }

    // The answer needs a frame, so a test that calls Show() without this step would get a failure
    // instead of a video.
    void Initialize() {
        ads.Initialize();
        scene.Step();
        ASSERT_TRUE(ads.IsInitialized());
    }
    void Show(const std::string& item = "free_add_jelly") {
        ads.ShowRewardedVideo(RewardedAdCategory::Income, RewardedAdSource::NormalLevel, item);
    }
    // Frames of 1/60 s until a result arrived; -1 when none came within the limit.
    int FramesUntilResult(int limit = 600) {
        // Results left from an earlier video would end this on frame 1, so clear the list before
        // measuring again. The default limit of 600 frames is ten seconds.
        for (int frame = 1; frame <= limit; ++frame) {
            scene.Step();
            if (!results.empty()) return frame;
        }
        return -1;
    }

    TestSupport::UIScene scene;
    RewardedVideoService& ads = RewardedVideoService::Instance();
    std::vector<RewardedVideoResult> results;
    int shown = 0;
    int initialized = 0;
};

TEST_F(RewardedVideoServiceTest, InitialisingSignalsOnALaterFrameAndOnlyOnce) {
    ads.Initialize();
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ads.Initialize();  // asked again before the answer
    scene.Step(3);
    EXPECT_TRUE(ads.IsInitialized());
    // Two calls before the answer still give one signal, while the call counter records both.
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(ads.InitializeCalls(), 2);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(RewardedVideoServiceTest, EachModeEndsATimedVideoAfterAboutASecond) {
    struct Case {
        RewardedVideoMode mode;
        RewardedVideoResult result;
        int shown;
    } cases[] = {
        {RewardedVideoMode::Finish, RewardedVideoResult::Finished, 1},
        {RewardedVideoMode::Skip, RewardedVideoResult::Skipped, 1},
        {RewardedVideoMode::Fail, RewardedVideoResult::Failed, 0},
    };
    Initialize();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(ModeName(c.mode)));
        // The service is not reset between rounds, so these lists start over by hand while its
        // request history grows to three.
        results.clear();
        shown = 0;
        ads.SetMode(c.mode);
        // Opened before the request and anew in each round, so the line counts below belong to one
        // video.
        Engine::Log::Capture log;
        Show("sell_multiplier");
        EXPECT_TRUE(results.empty()) << "a result never comes back inside the request";
        EXPECT_TRUE(ads.IsPlaying());
        EXPECT_FALSE(ads.IsRewardedVideoAvailable()) << "one video at a time";

        const int frames = FramesUntilResult();
        // One second is 60 frames; up to three more are allowed for the start and the delivery.
        EXPECT_GE(frames, 60);
        EXPECT_LE(frames, 63);
        EXPECT_EQ(results, std::vector<RewardedVideoResult>{c.result});
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(ads.IsPlaying());
        EXPECT_TRUE(ads.IsRewardedVideoAvailable());
        // One line for the request, one for the result.
        int requestLines = 0, resultLines = 0;
        for (const auto& line : log.Lines()) {
            if (line.text.find("show requested") != std::string::npos &&
                line.text.find("sell_multiplier") != std::string::npos)
                ++requestLines;
            if (line.text.find("result " + std::string(ResultName(c.result))) != std::string::npos)
                ++resultLines;
        }
        EXPECT_EQ(requestLines, 1);
        EXPECT_EQ(resultLines, 1);
    }
    ASSERT_EQ(ads.Requests().size(), 3u);
    EXPECT_EQ(ads.Requests().back(),
              (RewardedVideoRequest{RewardedAdCategory::Income, RewardedAdSource::NormalLevel,
                                    "sell_multiplier"}));
}

TEST_F(RewardedVideoServiceTest, WithoutAVideoARequestFailsOnTheNextFrameWithNothingShown) {
    struct Case {
        const char* name;
        // The setups capture nothing, so they convert to plain function pointers and get the
        // service as an argument.
        void (*setup)(RewardedVideoService&);
    } cases[] = {
        {"not initialised", [](RewardedVideoService&) {}},
        {"unavailable mode",
         [](RewardedVideoService& s) {
             // Marks the service as initialised directly, with no frame stepped, so the mode is
             // the only thing that prevents a video.
             s.ReportInitialized();
             s.SetMode(RewardedVideoMode::Unavailable);
         }},
        {"offline",
         [](RewardedVideoService& s) {
             s.ReportInitialized();
             SetOffline(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ads.ResetState();
        ResetNetworkReachability();
        results.clear();
        shown = 0;
        // ResetState above removed the fixture's callback and listener; without registering them
        // again no result would be seen.
        ads.SetResultCallback([this](RewardedVideoResult r) { results.push_back(r); });
        ads.AddVideoShownListener([this] { ++shown; });
        c.setup(ads);
        EXPECT_FALSE(ads.IsRewardedVideoAvailable());
        Show();
        EXPECT_TRUE(results.empty());
        // Exactly one frame, unlike the second a played video takes, and still not inside the
        // request itself.
        EXPECT_EQ(FramesUntilResult(), 1);
        EXPECT_EQ(results, std::vector<RewardedVideoResult>{RewardedVideoResult::Failed});
        EXPECT_EQ(shown, 0);
        EXPECT_EQ(ads.Requests().size(), 1u);
    }
}

TEST_F(RewardedVideoServiceTest, ResettingDropsAVideoInProgress) {
    Initialize();
    Show();
    ads.ResetState();
    bool called = false;
    ads.SetResultCallback([&](RewardedVideoResult) { called = true; });
    // Two seconds of frames, well past the end of a one-second video, so a surviving timer would
    // have reported by now.
    scene.Step(120);
    EXPECT_FALSE(called);
    EXPECT_EQ(ads.ShownCount(), 0);
}

TEST(RewardedVideoModeTest, CommandLineNamesParseBackAndOthersDoNot) {
    for (auto mode : {RewardedVideoMode::Finish, RewardedVideoMode::Skip, RewardedVideoMode::Fail,
                      RewardedVideoMode::Unavailable})
        EXPECT_EQ(ParseRewardedVideoMode(ModeName(mode)), mode);
    // Names are case-sensitive, and an unknown one gives no value instead of a default mode.
    EXPECT_EQ(ParseRewardedVideoMode("Finish"), std::nullopt);
    EXPECT_EQ(ParseRewardedVideoMode(""), std::nullopt);
}

// --- the overlay a window shows

class RewardedVideoOverlayTest : public RewardedVideoServiceTest {
protected:
    RewardedVideoOverlayTest() {
        scene.input();
        scene.runtime().CreateObject("EventSystem").AddComponent<Engine::UI::EventSystem>();
        // A game button under the overlay, in the middle of the screen.
        auto& canvas = scene.AddCanvas("Game", 10);
        // Covers 240 to 840 across and 660 to 1260 up, so a tap at (540, 960) hits it unless
        // something above takes the tap.
        auto& button = scene.AddImage(canvas.gameObject(), "GameButton", {}, {600, 600});
        button.gameObject().AddComponent<Engine::UI::EventTrigger>().AddListener(
            Engine::UI::PointerEventType::Click,
            [this](const Engine::UI::PointerEventData&) { ++gameTaps; });
        ads.SetPresentation(RewardedVideoPresentation::Overlay);
        Initialize();
    }
    // Null when no overlay is open, which the tests use to check that it opened or closed.
    RewardedVideoOverlay* Overlay() {
        return scene.runtime().FindObjectOfType<RewardedVideoOverlay>();
    }
    // Press and release go into separate frames, so a tap moves time on by two frames.
    void Tap(Engine::Vector2 at) {
        scene.input().Queue({PointerAction::Down, at, 0});
        scene.Step();
        scene.input().Queue({PointerAction::Up, at, 0});
        scene.Step();
    }
    int gameTaps = 0;
};

TEST_F(RewardedVideoOverlayTest, CountsDownAboveEverythingAndFinishesAtZero) {
    Show();
    ASSERT_NE(Overlay(), nullptr);
    scene.Step();
    EXPECT_EQ(shown, 1);

    // Taps anywhere land on the overlay, never on the game below it.
    Tap({540, 960});
    EXPECT_EQ(gameTaps, 0);
    EXPECT_TRUE(results.empty());

    auto* countdown = scene.runtime().FindObject("Countdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetComponent<Engine::UI::Text>()->text, "5");

    const int frames = FramesUntilResult();
    // Three frames had passed before counting began: one step after Show() and two in the tap. A
    // countdown of 5 seconds would be 300 frames, so about 297 should remain.
    EXPECT_NEAR(frames + 3, RewardedVideoService::kOverlayCountdownSeconds * 60, 3);
    EXPECT_EQ(results, std::vector<RewardedVideoResult>{RewardedVideoResult::Finished});
    // The result arrives first; the overlay may need one more frame to disappear.
    scene.Step();
    EXPECT_EQ(Overlay(), nullptr);
    Tap({540, 960});
    EXPECT_EQ(gameTaps, 1) << "the game takes touches again";
}

// Every text on the open overlay, joined by new lines.
std::string OverlayTexts(RewardedVideoOverlay& overlay) {
    // The line breaks keep neighbouring texts apart, so a search cannot match across two of them.
    std::string all;
    for (auto* text : overlay.gameObject().GetComponentsInChildren<Engine::UI::Text>(true))
        all += text->text + "\n";
    return all;
}

// The placement's name is for the ad network and the analytics: the player reads the game's
// words for the reward, or the general line when the game has none.
TEST_F(RewardedVideoOverlayTest, ThePlayerReadsTheRewardNeverThePlacementName) {
    // The cases are a provider that knows the placement, one that answers with an empty text, and
    // no provider; the last two must show the default caption.
    struct Case {
        bool withProvider;
        std::string item;
        std::string caption;
    } cases[] = {
        {true, "possibility_free_jelly", "Watch a video for a free jelly"},
        {true, "unknown_placement", RewardedVideoService::kDefaultCaption},
        {false, "free_add_jelly", RewardedVideoService::kDefaultCaption},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        // Removes the provider of the previous round, which the last case would otherwise still
        // use.
        ads.SetCaptionProvider(nullptr);
        if (c.withProvider)
            ads.SetCaptionProvider([](const Engine::Services::RewardedVideoRequest& request) {
                return request.item == "possibility_free_jelly"
                           ? std::string("Watch a video for a free jelly")
                           : std::string();
            });
        Show(c.item);
        ASSERT_NE(Overlay(), nullptr);
        const std::string texts = OverlayTexts(*Overlay());
        EXPECT_NE(texts.find(c.caption), std::string::npos) << texts;
        EXPECT_EQ(texts.find(c.item), std::string::npos) << texts;
        // Placement names are written with underscores, so this also catches a name that is shown
        // only in part.
        EXPECT_EQ(texts.find('_'), std::string::npos) << texts;
        // The overlay is closed and a frame stepped so that the next Show() is not refused for a
        // video still playing.
        Overlay()->Close();
        scene.Step();
    }
}

TEST_F(RewardedVideoOverlayTest, ClosingEarlyIsASkip) {
    Show();
    // Half a second in, long before the countdown ends, so the result can only come from the close
    // button.
    scene.Step(30);
    auto close =
        Engine::UI::ElementScreenCenter(scene.runtime(), RewardedVideoOverlay::kCloseButtonName);
    ASSERT_TRUE(close.has_value());
    Tap(*close);
    EXPECT_EQ(results, std::vector<RewardedVideoResult>{RewardedVideoResult::Skipped});
    // The video had opened, so it counts as shown even though it was cut short.
    EXPECT_EQ(shown, 1);
    scene.Step();
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(RewardedVideoOverlayTest, TheModeStillDecidesSkipsAndFailures) {
    ads.SetMode(RewardedVideoMode::Skip);
    Show();
    // The countdown runs to its end untouched, yet the result is a skip, because the mode decides
    // it.
    FramesUntilResult();
    EXPECT_EQ(results, std::vector<RewardedVideoResult>{RewardedVideoResult::Skipped});

    // Without this the next wait would return at once with the old result.
    results.clear();
    ads.SetMode(RewardedVideoMode::Fail);
    Show();
    EXPECT_EQ(Overlay(), nullptr) << "a failing video never opens";
    FramesUntilResult();
    EXPECT_EQ(results, std::vector<RewardedVideoResult>{RewardedVideoResult::Failed});
    // Still 1 from the skipped video, as the counter was not cleared: the failed one added
    // nothing.
    EXPECT_EQ(shown, 1);
}

}  // namespace
