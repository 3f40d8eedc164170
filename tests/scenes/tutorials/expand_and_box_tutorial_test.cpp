#include "game/agents/agent_group_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/money/money_system.h"
#include "game/events/game_events.h"
#include "game/features/features_events.h"
#include "game/offers/timer/game_timer_events.h"
#include "game/tutorials/box_with_stick_feature_tutorial.h"
#include "game/tutorials/buy_merge_sell_tutorial.h"
#include "game/tutorials/expand_area_tutorial.h"
#include "game/tutorials/i_tutorial.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "tutorial_game.h"

namespace TutorialTests {
namespace {

using Game::Features::FeaturesEvents;
using Game::TutorialSystem::BoxWithStickFeatureTutorial;
using Game::TutorialSystem::ExpandAreaTutorial;

TEST_F(TutorialGameTest, AFullyGrownAreaRecordsTheExpandLessonAtOnceAndLeavesTheOtherRunning) {
    Launch();
    EXPECT_FALSE(Completed(kExpandArea));
    Game::AreaExpandingManager::Instance()->SetToMaxAreaExpand();
    game.reset();
    Launch();
    EXPECT_TRUE(Completed(kExpandArea));
    EXPECT_FALSE(Tutorial<ExpandAreaTutorial>().IsShown());
    EXPECT_FALSE(ExpandHighlighted());
    // The buy-merge-sell lesson still has its turn and nothing runs beside it.
    EXPECT_TRUE(Manager().HasActiveTutorial());
    EXPECT_NE(Tutorial<Game::TutorialSystem::BuyMergeSellTutorial>().State(),
              Game::TutorialSystem::BuyMergeSellTutorial::TutorialState::None);
}

TEST_F(TutorialGameTest, TheExpandLessonWaitsForACrowdedAffordableTrayAndHoldsBuyingBack) {
    Launch();
    RestartWithCompleted({kBuyMergeSell});
    auto& lesson = Tutorial<ExpandAreaTutorial>();
    auto* add = Game::AddJellyButton::Instance();
    game->Step(180);
    EXPECT_FALSE(lesson.IsShown());  // the tray is not crowded yet

    // A crowded tray and the money for the next step.
    auto& groups = *Game::AgentGroupManager::Instance();
    Engine::Vector3 centre;
    while (groups.GetAgentCrowdRatio() < ExpandAreaTutorial::CROWD_RATIO)
        groups.CreateColoringGroup(0, centre);
    Game::MoneySystem::Earn(1e6, "test");
    ASSERT_TRUE(ExpandAreaTutorial::Condition());
    // Kept crowded until the next play second: twins that land merge into fewer jellies.
    ASSERT_TRUE(game->StepUntil(
        [&] {
            while (groups.GetAgentCrowdRatio() < ExpandAreaTutorial::CROWD_RATIO)
                groups.CreateColoringGroup(0, centre);
            return lesson.IsShown();
        },
        2 * 60));
    EXPECT_TRUE(ExpandHighlighted());
    EXPECT_FALSE(add->costlyExtendedButton->IsEnabled());

    Game::AreaExpandingManager::Instance()->ExpandArea();
    game->Step();
    EXPECT_FALSE(lesson.IsShown());
    EXPECT_FALSE(ExpandHighlighted());
    EXPECT_TRUE(add->costlyExtendedButton->IsEnabled());
    EXPECT_TRUE(Completed(kExpandArea));
    EXPECT_FALSE(Manager().HasActiveTutorial());
}

// A lesson that holds the manager's turn until told to give it back.
struct HoldingTutorial : Game::TutorialSystem::ITutorial {
    void Activate() override { ++activated; }
    int activated = 0;
};

TEST_F(TutorialGameTest, AnExpandLessonWhoseTurnComesTooLateGivesWayAndWaitsAgain) {
    Launch();
    RestartWithCompleted({kBuyMergeSell});
    auto& lesson = Tutorial<ExpandAreaTutorial>();
    HoldingTutorial other;
    Manager().AddToQueue(other);
    auto& groups = *Game::AgentGroupManager::Instance();
    Engine::Vector3 centre;
    while (groups.GetAgentCrowdRatio() < ExpandAreaTutorial::CROWD_RATIO)
        groups.CreateColoringGroup(0, centre);
    Game::MoneySystem::Earn(1e6, "test");
    ASSERT_TRUE(game->StepUntil([&] { return Manager().PendingCount() == 1; }, 2 * 60));

    // The money goes elsewhere before the other lesson ends: the expand lesson gives way.
    Game::MoneySystem::Spend(Game::MoneySystem::LevelCurrentMoney(), "test");
    ASSERT_FALSE(ExpandAreaTutorial::Condition());
    Manager().TutorialEnd("Other");
    EXPECT_FALSE(lesson.IsShown());
    EXPECT_FALSE(ExpandHighlighted());
    EXPECT_FALSE(Manager().HasActiveTutorial());

    // It waits for its condition again; the tray is kept crowded meanwhile (the twins made
    // here merge into fewer jellies as they land).
    Game::MoneySystem::Earn(1e6, "test");
    EXPECT_TRUE(game->StepUntil(
        [&] {
            while (groups.GetAgentCrowdRatio() < ExpandAreaTutorial::CROWD_RATIO)
                groups.CreateColoringGroup(0, centre);
            return lesson.IsShown();
        },
        2 * 60));
    EXPECT_TRUE(ExpandHighlighted());
}

class BoxTutorialTest : public TutorialGameTest {
protected:
    void SetUp() override {
        Launch();
        RestartWithCompleted({kBuyMergeSell, kExpandArea});
        // The scene's own lesson, pointed at a stick end the test moves by hand.
        lesson = game->runtime().FindObjectOfType<BoxWithStickFeatureTutorial>();
        if (!lesson)
            lesson = &game->runtime()
                          .CreateObject("BoxWithStickFeatureTutorial")
                          .AddComponent<BoxWithStickFeatureTutorial>();
        lesson->chestPosition = [this] { return stickEnd; };
        game->Step();
    }
    BoxWithStickFeatureTutorial* lesson = nullptr;
    Engine::Vector2 stickEnd{-2.f, 9.f};
};

TEST_F(BoxTutorialTest, TheHandLeavesWhenTheStickShrinksAndReturnsWhenItIsLongAgain) {
    ASSERT_FALSE(Manager().HasActiveTutorial());
    EXPECT_EQ(Hand(), nullptr);
    FeaturesEvents::OnChestCanBeOpened.Invoke();
    game->Step();
    ASSERT_NE(Hand(), nullptr);
    EXPECT_TRUE(Manager().HasActiveTutorial());
    EXPECT_EQ(Hand()->PointA(), stickEnd);
    // The stick swings: the hand follows its end.
    stickEnd = {-1.f, 10.f};
    game->Step();
    EXPECT_EQ(Hand()->PointA(), stickEnd);

    FeaturesEvents::OnChestCanNotBeOpened.Invoke();
    game->Step();
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_FALSE(Manager().HasActiveTutorial());
    FeaturesEvents::OnChestOpened.Invoke();  // not listened to while the stick is short
    EXPECT_FALSE(Completed(kBox));

    FeaturesEvents::OnChestCanBeOpened.Invoke();
    game->Step();
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Hand()->PointA(), stickEnd);

    FeaturesEvents::OnChestOpened.Invoke();
    game->Step();
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_TRUE(Completed(kBox));
    EXPECT_FALSE(Manager().HasActiveTutorial());
    // Done: the chest's later news change nothing.
    FeaturesEvents::OnChestCanBeOpened.Invoke();
    game->Step();
    EXPECT_EQ(Hand(), nullptr);
}

TEST_F(BoxTutorialTest, WaitingInLineTheLessonLeavesTheLineWhenTheStickShrinks) {
    HoldingTutorial other;
    Manager().AddToQueue(other);
    FeaturesEvents::OnChestCanBeOpened.Invoke();
    EXPECT_TRUE(lesson->IsWaitingInLine());
    EXPECT_EQ(Manager().PendingCount(), 1);
    FeaturesEvents::OnChestCanNotBeOpened.Invoke();
    EXPECT_FALSE(lesson->IsWaitingInLine());
    EXPECT_EQ(Manager().PendingCount(), 0);
    EXPECT_TRUE(Manager().HasActiveTutorial());  // the other lesson keeps its turn

    // Long again: back in line, and its turn comes when the other lesson ends.
    FeaturesEvents::OnChestCanBeOpened.Invoke();
    EXPECT_EQ(Manager().PendingCount(), 1);
    Manager().TutorialEnd("Other");
    game->Step();
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Hand()->PointA(), stickEnd);
}

}  // namespace
}  // namespace TutorialTests
