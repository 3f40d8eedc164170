/*
 * Drives the two free offers of the game screen, the free twin of the add-jelly button and the
 * free-jelly offer, against a headless game. Money, area level and remote parameters are set
 * first, then the offer is either called directly or reached by stepping frames and tapping.
 * Results are read from the group count, the buttons' timers and the analytics file. Each test
 * starts its own game, and the singletons are read only once StartLevel has succeeded.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/buttons/add_jelly_button.h"
#include "game/economy/buttons/possibility_free_jelly.h"
#include "game/economy/buttons/possibility_free_jelly_button.h"
#include "game/economy/money/money_system.h"
#include "game/events/agent_events.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "game/ui/buttons/free_button.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "support/headless_game.h"

namespace {

using Game::AgentGroupManager;

// Flushing comes first because the text is read from the file, not from the service. A file that
// cannot be opened gives an empty string, so a search for an event then fails the expectation.
std::string AnalyticsLog(HeadlessGame& game) {
    Engine::Services::AnalyticsService::Instance().Flush();
    std::ifstream in(game.dataDir() / "analytics.jsonl");
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(FreeButtonsTest, TheFreeTwinOffersAtMostOneGroupPerAreaLevelAndGivesThatMany) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel(120));
    Game::AreaExpandingManager::Instance()->SetCurrentIndex(2);  // area level 3
    auto* button = Game::AddJellyButton::Instance();
    Game::FreeButton* free = button->costlyExtendedButton->freeButton;
    ASSERT_NE(free, nullptr);

    // The event is raised by hand to say that five groups would fit. The area level is 3, so the
    // offer is the smaller of 5 and 3.
    Game::Events::AgentEvents::OnCountOfAddableGroupsChanged.Invoke(5);
    EXPECT_EQ(button->FreeButtonMultiplierValue(), 3);
    ASSERT_NE(free->multiplierText, nullptr);
    EXPECT_EQ(free->multiplierText->text, "x3");
    EXPECT_TRUE(free->multiplierHolder->activeSelf());

    const int before = AgentGroupManager::Instance()->groupCount;
    // The reward is called directly, with no video, and has to add the same three groups that the
    // badge promised. The analytics event must carry that count as well.
    button->costlyExtendedButton->FreeGiveReward();
    EXPECT_EQ(AgentGroupManager::Instance()->groupCount, before + 3);
    EXPECT_NE(AnalyticsLog(game).find(R"("name":"free_add_jelly","level":1,"params":{"count":3})"),
              std::string::npos);

    // A full area offers nothing: the twin never shows.
    Game::Events::AgentEvents::OnCountOfAddableGroupsChanged.Invoke(0);
    EXPECT_FALSE(free->CanShowButton());
}

// The whole rewarded round through the screen: the badge appears once the player cannot pay
// and the waiting time is up, a tap plays the video, and its end gives the groups.
TEST(FreeButtonsTest, AnUnaffordableButtonGetsItsFreeTwinAfterTheWaitAndAVideoPaysOut) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel(120));
    // Spending the whole balance leaves nothing to pay with, which is what the free twin waits
    // for.
    Game::MoneySystem::Spend(Game::MoneySystem::LevelCurrentMoney(), "test", true);
    Game::FreeButton* free = Game::AddJellyButton::Instance()->costlyExtendedButton->freeButton;
    ASSERT_NE(free, nullptr);
    EXPECT_FALSE(free->IsShown());
    // 30 s of level time, then 15 s more.
    EXPECT_FALSE(game.StepUntil([&] { return free->IsShown(); }, 40 * 60));
    // StepUntil gives false when its frames run out. The badge must stay away for the first 40 s
    // and come within the next 10 s, which brackets the expected 45 s without depending on the
    // exact frame.
    ASSERT_TRUE(game.StepUntil([&] { return free->IsShown(); }, 10 * 60));

    const int before = AgentGroupManager::Instance()->groupCount;
    auto centre = Engine::UI::ElementScreenCenter(game.runtime(), "AddJellyButtonFree");
    ASSERT_TRUE(centre);
    auto& input = Engine::Input::Service(game.runtime());
    // Press and release go into separate frames, so the button sees a held pointer before it is
    // let go.
    input.Queue({Engine::PointerAction::Down, *centre, 0});
    game.Step();
    input.Queue({Engine::PointerAction::Up, *centre, 0});
    ASSERT_TRUE(
        game.StepUntil([&] { return AgentGroupManager::Instance()->groupCount > before; }, 5 * 60));
    EXPECT_FALSE(free->IsShown());  // hidden for the next 15 s
    const std::string log = AnalyticsLog(game);
    EXPECT_NE(log.find(R"("name":"rewarded_tapped")"), std::string::npos) << log;
    EXPECT_NE(log.find(R"("name":"rewarded_successful")"), std::string::npos);
}

TEST(FreeButtonsTest, TheFreeJellyOfferPicksByTheAreaStepsRowAndLastsItsTime) {
    HeadlessGame game(7);
    ASSERT_TRUE(game.StartLevel(120));
    auto* offer = Game::PossibilityFreeJelly::Instance();
    ASSERT_TRUE(offer && offer->IsInitialized());
    int second = 0;
    const int picks = 4000;
    for (int i = 0; i < picks; ++i) {
        const int k = offer->GetIndex();
        ASSERT_TRUE(k == 1 || k == 2) << k;
        // The comparison adds 1 for kind 2 and 0 for kind 1, so this counts the picks of the
        // second kind.
        second += k == 2;
    }
    // With 4000 picks at a chance of 0.10 the share has a standard deviation of about 0.005, so
    // the 0.02 margin is roughly four of them.
    EXPECT_NEAR(double(second) / picks, 0.10, 0.02);
    EXPECT_EQ(offer->RemoteFrequency(1), 30);

    auto* button = Game::PossibilityFreeJellyButton::Instance();
    ASSERT_TRUE(button->IsShowing());
    EXPECT_GT(button->Timer(), 0.f);
    // Some of the offer's 30 s may already have run while the level started, so only the range is
    // checked here.
    EXPECT_LE(button->Timer(), 30.f);
    const int before = AgentGroupManager::Instance()->groupCount;
    // The level is read before the reward is given, because the button may move on to another
    // offer. The group added last must have the level that was on show.
    const int level = button->LevelingIndex();
    button->GiveReward();
    ASSERT_EQ(AgentGroupManager::Instance()->groupCount, before + 1);
    EXPECT_EQ(AgentGroupManager::Instance()->Groups().back()->LevelingIndex, level);
    // No frame passes after the reward, so the timer must hold the full time. The index is read
    // again since the time belongs to the offer now showing.
    EXPECT_FLOAT_EQ(button->Timer(), float(offer->RemoteFrequency(button->LevelingIndex())));
}

TEST(FreeButtonsTest, AFreeJellyRowOfZerosAlwaysOffersTheFirstKind) {
    HeadlessGame game(
        3,
        R"({"possibility_free_jelly_params":{"enabled":true,"frequencies":[10],"possibilitiesByLevels":[{"possibilities":[0,0,0]}]}})");
    ASSERT_TRUE(game.StartLevel(120));
    auto* offer = Game::PossibilityFreeJelly::Instance();
    ASSERT_TRUE(offer->IsInitialized());
    // A row of zeros gives no kind any weight, and the pick still has to be a valid kind, 1, in
    // every one of these draws.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(offer->GetIndex(), 1);
    EXPECT_EQ(offer->RemoteFrequency(1), 10);
    // The configured list has a single frequency. Index 4 has no entry there, so the fallback
    // constant is used instead of reading past the end.
    EXPECT_EQ(offer->RemoteFrequency(4), Game::PossibilityFreeJelly::kFallbackFrequency);
}

TEST(FreeButtonsTest, WithRewardedVideosOffNeitherOfferAppears) {
    HeadlessGame game(1, R"({"ad_manager_params":{"rewardedEnabled":false}})");
    ASSERT_TRUE(game.StartLevel(120));
    EXPECT_FALSE(Game::PossibilityFreeJelly::Instance()->IsInitialized());
    EXPECT_FALSE(Game::PossibilityFreeJellyButton::Instance()->IsShowing());
    Game::MoneySystem::Spend(Game::MoneySystem::LevelCurrentMoney(), "test", true);
    Game::FreeButton* free = Game::AddJellyButton::Instance()->costlyExtendedButton->freeButton;
    EXPECT_FALSE(free->IsRewardedEnabled());
    // 50 s is longer than the 45 s after which the twin appears in the test above, so its absence
    // comes from the switch and not from too short a wait.
    game.Step(50 * 60);
    EXPECT_FALSE(free->IsShown());
}

}  // namespace
