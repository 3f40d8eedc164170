/*
 * Leads the buy, merge and sell lesson through its steps and compares its state with what the
 * player sees, either the highlighted buy button or the pointing hand. Groups are made directly
 * through the group manager and the events are invoked by hand, so a test decides both what lies
 * on the tray and when the lesson advances. The tray has to be set up before the lesson is
 * activated or an event fires, because the lesson picks its step from what it finds there. Further
 * tests cover a restart, creative mode and the glow of a highlighted button.
 */
#include "game/tutorials/buy_merge_sell_tutorial.h"

#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/events/game_events.h"
#include "tutorial_game.h"

namespace TutorialTests {
namespace {

using Game::TutorialSystem::BuyMergeSellTutorial;
using State = BuyMergeSellTutorial::TutorialState;

// Selling wins over merging and merging over buying, as the last case shows: with twins and a
// sellable group together the lesson starts at Sell. Activate is called again for each case on the
// same lesson and has to choose afresh every time.
TEST_F(TutorialGameTest, TheLessonStartsAtTheFurthestStepPossibleNow) {
    Launch();
    auto& lesson = Tutorial<BuyMergeSellTutorial>();
    ASSERT_TRUE(Manager().HasActiveTutorial());
    auto& groups = *Game::AgentGroupManager::Instance();

    struct Case {
        const char* what;
        std::vector<int> levelZeroColours;  // level-0 groups to make
        bool sellable;                      // and a level-1 group
        State expected;
    };
    const std::vector<Case> cases = {
        {"an empty tray", {}, false, State::Buy},
        {"one lonely group", {0}, false, State::Buy},
        {"two twins", {0, 0}, false, State::Merge},
        {"a sellable group", {0}, true, State::Sell},
        {"twins and a sellable group", {0, 0}, true, State::Sell},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A leftover group could change the answer: one more of colour 0 would turn the lonely
        // group into twins. The assertion below stops the test if the tray is not empty.
        groups.DestroyAll();
        game->Step(2);
        ASSERT_EQ(groups.Groups().size(), 0u);
        Engine::Vector3 centre;
        for (int colour : c.levelZeroColours) groups.CreateColoringGroup(colour, centre);
        if (c.sellable) groups.CreateLevelingGroup(1, centre);
        lesson.Activate();
        game->Step();
        EXPECT_EQ(lesson.State(), c.expected);
        EXPECT_EQ(BuyHighlighted(), c.expected == State::Buy);
        TwoPointTutorialHand* hand = Hand();
        // Buying is shown by the button and the other steps by the hand, never both. Asserted
        // because the hand is dereferenced below.
        ASSERT_EQ(hand != nullptr, c.expected != State::Buy);
        if (c.expected == State::Sell) {
            // The hand leads from the group the manager picks for selling to the sell circle.
            const Engine::Vector2 sell = Game::SellAreaManager::Instance()->SellAreaPosition();
            EXPECT_NEAR(hand->PointB().x, sell.x, 1e-4f);
            EXPECT_NEAR(hand->PointB().y, sell.y, 1e-4f);
            EXPECT_EQ(hand->PointA(), groups.GetAgentGroupForSellTutorial()->GroupCenter);
        }
        if (c.expected == State::Merge) {
            // The order of the pair matters: the hand starts at the first group and ends at the
            // second.
            const auto pair = groups.GetAgentGroupsForMergeTutorial();
            EXPECT_EQ(hand->PointA(), pair[0]->GroupCenter);
            EXPECT_EQ(hand->PointB(), pair[1]->GroupCenter);
        }
    }
}

TEST_F(TutorialGameTest, EachStepAdvancesOnItsEventAndTheLastOneRecordsTheLesson) {
    Launch();
    auto& lesson = Tutorial<BuyMergeSellTutorial>();
    auto& groups = *Game::AgentGroupManager::Instance();
    groups.DestroyAll();
    game->Step(2);
    lesson.Activate();
    ASSERT_EQ(lesson.State(), State::Buy);

    // A purchase that brings no twin: buying is shown again.
    Engine::Vector3 centre;
    // A single group has no partner, so the purchase event alone must not move the lesson on. The
    // next purchase adds a second group of the same colour and does.
    groups.CreateColoringGroup(0, centre);
    Game::Events::GameEvents::OnAgentGroupPurchased.Invoke();
    EXPECT_EQ(lesson.State(), State::Buy);
    EXPECT_TRUE(BuyHighlighted());

    groups.CreateColoringGroup(0, centre);
    Game::Events::GameEvents::OnAgentGroupPurchased.Invoke();
    game->Step();
    EXPECT_EQ(lesson.State(), State::Merge);
    EXPECT_FALSE(BuyHighlighted());
    ASSERT_NE(Hand(), nullptr);

    // Stands in for a real merge: the twins are replaced by one level-1 group before the event is
    // sent, so that there is something to sell when the lesson reacts.
    groups.DestroyAll();
    groups.CreateLevelingGroup(1, centre);
    Game::Events::GameEvents::OnAgentGroupsMerged.Invoke();
    game->Step();
    EXPECT_EQ(lesson.State(), State::Sell);
    ASSERT_NE(Hand(), nullptr);
    EXPECT_FALSE(Completed(kBuyMergeSell));

    // The lesson ends on the event sent before a sale, so no actual sale is needed here. Only this
    // step records it; after the merge it was still unrecorded.
    Game::Events::GameEvents::OnAgentGroupBeforeSold.Invoke();
    game->Step();
    EXPECT_EQ(lesson.State(), State::Completed);
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_TRUE(Completed(kBuyMergeSell));
    EXPECT_FALSE(Manager().HasActiveTutorial());
    // Done for good: further events change nothing.
    Game::Events::GameEvents::OnAgentGroupPurchased.Invoke();
    EXPECT_EQ(lesson.State(), State::Completed);
}

// After the restart the state is None, not Completed: a recorded lesson is not started at all.
TEST_F(TutorialGameTest, ACompletedLessonDoesNotComeBackAfterARestart) {
    Launch();
    RestartWithCompleted({kBuyMergeSell});
    EXPECT_EQ(Tutorial<BuyMergeSellTutorial>().State(), State::None);
    EXPECT_FALSE(Manager().HasActiveTutorial());
    EXPECT_FALSE(BuyHighlighted());
    EXPECT_EQ(Hand(), nullptr);
}

TEST_F(TutorialGameTest, InCreativeModeNoLessonStartsAndNothingIsRecorded) {
    constexpr const char* kCreative = R"({"creative_menu_params":{"enabled":true}})";
    Launch(kCreative);
    game->Step(120);
    EXPECT_FALSE(Manager().HasActiveTutorial());
    EXPECT_EQ(Tutorial<BuyMergeSellTutorial>().State(), State::None);
    EXPECT_FALSE(BuyHighlighted());
    EXPECT_EQ(Hand(), nullptr);
    // Even a fully grown area records nothing.
    Game::AreaExpandingManager::Instance()->SetToMaxAreaExpand();
    // Ends the first session before launching another, then reads the list of completed lessons
    // from the save.
    game.reset();
    Launch(kCreative);
    game->Step(120);
    EXPECT_TRUE(TutorialSave(1, "Main").Data().completedTutorials.empty());
}

}  // namespace
}  // namespace TutorialTests

namespace TutorialTests {
namespace {

TEST_F(TutorialGameTest, AHighlightedButtonBeatsWithLightThatGoesOutWithIt) {
    Launch();
    auto* add = Game::AddJellyButton::Instance();
    add->SetTutorial(true);
    // The glow is looked up by name under the button rect's parent, so it has to sit beside that
    // rect.
    Engine::Transform* glow =
        add->purchaseAgentGroupTutorialRect->transform().parent()->Find("TutorialGlow");
    ASSERT_NE(glow, nullptr);
    ASSERT_TRUE(glow->gameObject().activeInHierarchy());
    // The starting values lie outside the expected range, so the first frame replaces both. A glow
    // that did not beat would leave a difference of 0.
    float smallest = 10.f, largest = 0.f;
    for (int frame = 0; frame < 90; ++frame) {
        game->Step();
        smallest = std::min(smallest, glow->localScale.x);
        largest = std::max(largest, glow->localScale.x);
    }
    EXPECT_GT(largest - smallest, 0.08f);
    // No frame runs before the check, so the glow has to go out within this call.
    add->SetTutorial(false);
    EXPECT_FALSE(glow->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace TutorialTests
