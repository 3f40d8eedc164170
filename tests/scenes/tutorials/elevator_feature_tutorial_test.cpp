/*
 * Plays elevator rides in the game and checks how the ride's lesson moves between its states.
 * SetUp puts two earlier lessons of level 2 behind it; each test then waits for a ride, arranges
 * the tray and calls Activate, so that the lesson picks its state from what lies there. A tray
 * without the wished look leads to Buy with a forced colour, a group of that look to ToElevator
 * with a hand, a delivery to Completed, and a ride that ends undelivered back to None.
 */
#include "game/tutorials/elevator_feature_tutorial.h"

#include "../features/elevator_game.h"
#include "game/economy/buttons/add_jelly_button.h"
#include "game/tutorials/tutorial_manager.h"
#include "game/tutorials/tutorial_save.h"
#include "game/tutorials/two_point_tutorial_hand.h"
#include "platform/ui/rect_transform.h"

namespace ElevatorTests {
namespace {

using Game::TutorialSystem::ElevatorFeatureTutorial;
using Game::TutorialSystem::TutorialManager;
using Game::TutorialSystem::TutorialSave;
using Game::TutorialSystem::TwoPointTutorialHand;
using State = ElevatorFeatureTutorial::TutorialState;

constexpr const char* SHORT_RIDES =
    R"({"elevator_feature_params":{"enabledLevels":[2],"moveDuration":6,)"
    R"("successMoveDurationMultiplier":4.0,"successShowTime":30,"failedShowTime":15}})";

// Level 2 with its first lessons behind it, so the elevator's lesson has the manager's turn.
class ElevatorTutorialTest : public ElevatorGameTest {
protected:
    void SetUp() override {
        // The flags are written between two starts, so the second game comes up with both lessons
        // already recorded as done.
        Start(SHORT_RIDES);
        TutorialSave save(2, "Main");
        save.SetTutorialCompleted("BuyMergeSellTutorial");
        save.SetTutorialCompleted("ExpandAreaTutorial");
        Restart();
        // Rides that wish for a basic jelly: the lesson can force its colour on a purchase.
        Feature().recipes = {Recipe0()};
    }
    static ElevatorFeatureRecipe Recipe0() { return {{{0, 2}}, {{1, 1}}, {{2, 1}}}; }
    ElevatorFeatureTutorial& Lesson() {
        return *game->runtime().FindObjectOfType<ElevatorFeatureTutorial>(true);
    }
    // An object marked for destruction can still be found, so it counts as no hand.
    TwoPointTutorialHand* Hand() {
        auto* hand = game->runtime().FindObjectOfType<TwoPointTutorialHand>();
        return hand && !hand->gameObject().IsPendingDestroy() ? hand : nullptr;
    }
    static bool BuyHighlighted() {
        auto* rect = Game::AddJellyButton::Instance()->purchaseAgentGroupTutorialRect;
        return rect && rect->gameObject().activeInHierarchy();
    }
    static int Forced() { return Game::AddJellyButton::Instance()->ForcedColoringIndex(); }
};

TEST_F(ElevatorTutorialTest, TheRideEndingCancelsTheLessonAndTheNextRideStartsItOver) {
    EXPECT_EQ(Lesson().State(), State::None);
    ASSERT_TRUE(PlayUntilRide());
    game->Step();
    auto& manager = *TutorialManager::Instance();
    EXPECT_TRUE(manager.HasActiveTutorial());
    // With the tray emptied, the lesson cannot come upon a starting group that happens to match
    // the wish.
    Game::AgentGroupManager::Instance()->DestroyAll();
    game->Step(2);
    // Nothing of the wished look on the tray: the lesson falls back to buying it.
    Lesson().Activate();
    EXPECT_EQ(Lesson().State(), State::Buy);
    EXPECT_TRUE(BuyHighlighted());
    EXPECT_EQ(Forced(), Feature().CurrentWishColoringIndex());

    // The ride ends undelivered.
    ASSERT_TRUE(StepUntil([&] { return !Feature().IsElevatorActive(); }, 8 * 60));
    game->Step();
    EXPECT_EQ(Lesson().State(), State::None);
    EXPECT_FALSE(BuyHighlighted());
    EXPECT_EQ(Forced(), -1);
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_FALSE(manager.HasActiveTutorial());
    // A cancelled lesson must not be saved as done, or the next ride could not start it over.
    EXPECT_FALSE(TutorialSave(2, "Main").IsTutorialCompleted("ElevatorFeatureTutorial"));

    // The next ride: a group of the wish is there now, so the hand carries it to the cabin.
    ASSERT_TRUE(PlayUntilRide());
    game->Step();
    EXPECT_EQ(events.activated, 2);
    Game::AgentGroup& wished = NewGroup(0, Feature().CurrentWishColoringIndex());
    Lesson().Activate();
    game->Step();
    EXPECT_EQ(Lesson().State(), State::ToElevator);
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Hand()->PointA(), wished.GroupCenter);
    const Engine::Vector2 cabin = Feature().GetCollectPoint();
    EXPECT_NEAR(Hand()->PointB().x, cabin.x, 1e-4f);
    EXPECT_NEAR(Hand()->PointB().y, cabin.y, 1e-4f);
    // The cabin rides on up: the hand's end follows it.
    game->Step(30);
    // Unless the cabin has really moved, the next check would pass even for a hand that stands
    // still.
    EXPECT_GT(Feature().GetCollectPoint().y, cabin.y);
    EXPECT_NEAR(Hand()->PointB().y, Feature().GetCollectPoint().y, 1e-4f);

    Deliver();
    EXPECT_EQ(Lesson().State(), State::Completed);
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_TRUE(TutorialSave(2, "Main").IsTutorialCompleted("ElevatorFeatureTutorial"));
    EXPECT_FALSE(manager.HasActiveTutorial());
}

TEST_F(ElevatorTutorialTest, ABoughtGroupOfTheWishedColourLeadsToTheCabin) {
    ASSERT_TRUE(PlayUntilRide());
    game->Step();
    Game::AgentGroupManager::Instance()->DestroyAll();
    // A purchase is refused for half a second after a group appears, which HeadlessGame counts as
    // 32 frames; 40 frames outlast that.
    game->Step(40);
    Lesson().Activate();
    ASSERT_EQ(Lesson().State(), State::Buy);
    const int wish = Feature().CurrentWishColoringIndex();
    Game::MoneySystem::Earn(1000.0, "test");
    Game::AddJellyButton::Instance()->PurchaseAddJelly();
    game->Step();
    ASSERT_EQ(Lesson().State(), State::ToElevator);
    // The forced colour is given up once the purchase is made; -1 means that none is forced.
    EXPECT_EQ(Forced(), -1);
    EXPECT_FALSE(BuyHighlighted());
    ASSERT_NE(Game::AgentGroupManager::Instance()->GetGroup(0, wish), nullptr);
    EXPECT_NE(Hand(), nullptr);
}

}  // namespace
}  // namespace ElevatorTests
