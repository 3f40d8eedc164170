/*
 * Checks what must outlast a level or a whole run: the ad gateway, the game timer and the shared
 * canvas across a level change, and the play time and the review request across a restart. A
 * restart is a second headless game on the same data folder, started after the first has been
 * destroyed and its data stored. Frames stand for time at 60 a second.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "core/leveling/level_system.h"
#include "game/offers/ads/ad_manager.h"
#include "game/offers/ads/global_canvas.h"
#include "game/offers/rate_us/rate_us_timer.h"
#include "game/offers/timer/game_timer.h"
#include "platform/engine/log.h"
#include "platform/services/review_service.h"
#include "platform/services/rewarded_video_service.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using Engine::Services::ReviewService;
using Engine::Services::RewardedVideoService;
using Game::AdManager;
using Game::GlobalCanvas;
using Game::Timer::GameTimer;

// A data folder that outlives several games: one installation played more than once.
struct Installation {
    fs::path dir =
        fs::temp_directory_path() / ("jm-install-" + std::to_string(std::random_device{}()));
    // An installation is declared before its games and therefore destroyed after them, so no game
    // is still using the folder when it is removed. The error code keeps a failed removal from
    // throwing out of a destructor.
    ~Installation() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

bool ReachGameScene(HeadlessGame& game) {
    game.Boot();
    return game.StepUntil([&] { return game.InGameScene(); });
}

TEST(PersistentOffersTest, TheAdGatewayTimerAndNoticeLiveThroughALevelChange) {
    HeadlessGame game;
    ASSERT_TRUE(ReachGameScene(game));
    game.Step();
    AdManager* ads = AdManager::Instance();
    GameTimer* timer = GameTimer::Instance();
    GlobalCanvas* canvas = GlobalCanvas::Instance();
    ASSERT_TRUE(ads && timer && canvas);
    EXPECT_TRUE(ads->IsAdsInitialized());
    EXPECT_TRUE(ads->IsRewardedReady());
    // 120 frames are two seconds, which gives the timer a value that a restart at zero would lose.
    game.Step(120);
    const int playedSeconds = timer->GameTimeInSeconds();
    EXPECT_GE(playedSeconds, 2);

    KelvraCore::Leveling::LevelSystem::NextLevel();
    ASSERT_TRUE(
        game.StepUntil([] { return KelvraCore::Leveling::LevelSystem::LevelIndex() == 1; }));
    game.Step(5);
    ASSERT_TRUE(game.InGameScene());
    // Comparing addresses shows that the objects themselves were kept, not replaced by new ones in
    // the next scene.
    EXPECT_EQ(AdManager::Instance(), ads);
    EXPECT_EQ(GameTimer::Instance(), timer);
    EXPECT_EQ(GlobalCanvas::Instance(), canvas);
    EXPECT_EQ(RewardedVideoService::Instance().InitializeCalls(), 1)
        << "later game scenes do not start the service again";
    EXPECT_GE(timer->GameTimeInSeconds(), playedSeconds);
    // The level time starts again with the level and has not yet reached a whole second, while the
    // game time carries on.
    EXPECT_EQ(timer->LevelTimeInSeconds(), 0);
}

TEST(PersistentOffersTest, TheNextRunStartsFromTheStoredPlayTime) {
    Installation install;
    int played = 0;
    {
        HeadlessGame game(1, "{}", install.dir);
        ASSERT_TRUE(ReachGameScene(game));
        // 200 frames are 3.3 seconds, so at least three whole seconds get stored.
        game.Step(200);
        played = GameTimer::Instance()->GameTimeInSeconds();
        ASSERT_GE(played, 3);
    }
    HeadlessGame game(1, "{}", install.dir);
    game.Boot();  // start-up and the loading scene's wake, no frame yet
    ASSERT_NE(GameTimer::Instance(), nullptr);
    EXPECT_EQ(GameTimer::Instance()->GameTimeInSeconds(), played);
    // The run resumes in the same level, so the level time is restored too and equals the whole
    // play time.
    EXPECT_EQ(GameTimer::Instance()->LevelTimeInSeconds(), played);
}

TEST(PersistentOffersTest, TheStoreIsAskedForAReviewOncePerInstallation) {
    Installation install;
    const std::string remote = R"({"rate_us_params":{"enabled":true,"showTime":2}})";
    {
        HeadlessGame game(1, remote, install.dir);
        ASSERT_TRUE(ReachGameScene(game));
        ASSERT_TRUE(
            game.StepUntil([] { return ReviewService::Instance().RequestCount() > 0; }, 400));
        // Two more seconds, the full show time again, in which a second request would turn up.
        game.Step(120);
        EXPECT_EQ(ReviewService::Instance().RequestCount(), 1);
    }
    HeadlessGame game(1, remote, install.dir);
    ASSERT_TRUE(ReachGameScene(game));
    game.Step(180);  // past the show time once more
    EXPECT_TRUE(Game::RateUsTimer::WasShown());
    // The count belongs to this run: the first one ended at 1, so a 0 means that the store was not
    // asked again.
    EXPECT_EQ(ReviewService::Instance().RequestCount(), 0);
}

}  // namespace
