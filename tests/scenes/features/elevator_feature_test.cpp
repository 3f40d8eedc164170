/*
 * Follows the elevator through its states: it waits, rides up while wished groups are delivered,
 * and then either fails at the top or stops, offers gifts and leaves quickly before it waits
 * again. Most tests install short recipes of their own before the first ride, play until it
 * begins, deliver groups and check the saved record against the cabin on screen. Others store a
 * record in the middle of a ride and restart, to see how the game picks it up. The last ones check
 * the shaft that replaces the level's left wall, and a level where the elevator is absent.
 */
#include <map>

#include "elevator_game.h"
#include "game/agents/agent.h"
#include "game/agents/groups/agent_group_save.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace ElevatorTests {
namespace {

using Game::Features::FeatureRecipeList;

// Rides that return to the waiting state quickly, with the built-in pauses.
constexpr const char* SHORT_RIDES =
    R"({"elevator_feature_params":{"enabledLevels":[2],"moveDuration":6,)"
    R"("successMoveDurationMultiplier":4.0,"successShowTime":30,"failedShowTime":15}})";

// A piece reads as level index and count, so {1, 4} wishes for four groups of index 1. The
// defaults let a test that cares only about the wishes leave both gift lists out.
ElevatorFeatureRecipe Recipe(FeatureRecipeList wishes, FeatureRecipeList claim = {{1, 1}},
                             FeatureRecipeList rewarded = {{2, 1}}) {
    return {std::move(wishes), std::move(claim), std::move(rewarded)};
}

// Counts the groups in the save rather than in the scene. A level index with no saved group gets
// no entry, so callers must check for one before reading from a const map.
std::map<int, int> SavedGroupsByLevel() {
    std::map<int, int> byLevel;
    for (const auto& g : Game::AgentGroupSave(2, "Main", 20).GetAgentGroupDataList())
        ++byLevel[g.levelingIndex];
    return byLevel;
}

TEST_F(ElevatorGameTest, TheFirstRideOfALevelComesAtTheFailurePauseWithRecipeZero) {
    Start();
    ASSERT_TRUE(Feature().IsEnabledHere());
    EXPECT_EQ(Record().state, ElevatorState::Waiting);
    // Nothing has failed yet, but the first wait uses the failure pause of 15 seconds, and the
    // index of -1 means that the first ride moves on to recipe 0.
    EXPECT_EQ(Record().timerEndsAt, 15);
    EXPECT_EQ(Record().recipeIndex, -1);

    ASSERT_TRUE(PlayUntilLevelTime(14));
    EXPECT_FALSE(Feature().IsElevatorActive());
    EXPECT_FALSE(Cabin().activeSelf());
    ASSERT_TRUE(PlayUntilRide());
    EXPECT_EQ(LevelTime(), 15);
    EXPECT_EQ(Record().state, ElevatorState::Moving);
    EXPECT_EQ(Record().recipeIndex, 0);
    // The ride starts at level time 15 and lasts 60 seconds, so its end is stored as the absolute
    // level time 75.
    EXPECT_FLOAT_EQ(Record().elevatorEndsAt, 75.f);
    const auto& wish = Feature().recipes[0].wishList[0];
    EXPECT_EQ(Feature().CurrentWish(), wish);
    EXPECT_TRUE(Cabin().activeSelf());
    EXPECT_NEAR(CabinY(), Feature().startPoint->localPosition.y, 0.05f);
    EXPECT_EQ(CabinText(), std::to_string(wish.count) + "X");
    // Only one colour is unlocked on a fresh level: the basic wish asks for it.
    if (wish.levelingIndex == 0) {
        EXPECT_EQ(Feature().CurrentWishColoringIndex(), 0);
    }
}

TEST_F(ElevatorGameTest, AFailedRideWaitsTheFailurePauseAndRecipesWrapAround) {
    Start(SHORT_RIDES);
    // Replaced while the elevator is still waiting, so the first ride already picks from this
    // list.
    Feature().recipes = {Recipe({{1, 4}}), Recipe({{2, 4}})};
    std::vector<int> ridesRecipes;
    for (int ride = 0; ride < 3; ++ride) {
        ASSERT_TRUE(PlayUntilRide());
        ridesRecipes.push_back(Record().recipeIndex);
        const int started = LevelTime();
        // Nothing is delivered: the cabin reaches the top after the ride's six seconds.
        ASSERT_TRUE(StepUntil([&] { return Record().state == ElevatorState::Waiting; }, 8 * 60));
        // Level time counts whole seconds, so the moment of arrival may be read one second off.
        EXPECT_NEAR(LevelTime(), started + 6, 1);
        EXPECT_FALSE(Feature().IsElevatorActive());
        EXPECT_FALSE(Cabin().activeSelf());
        EXPECT_EQ(Record().timerEndsAt, LevelTime() + 15);
        EXPECT_EQ(events.activated, ride + 1);
        EXPECT_EQ(events.deactivated, ride + 1);
    }
    // With two recipes the third ride starts over at recipe 0.
    EXPECT_EQ(ridesRecipes, (std::vector<int>{0, 1, 0}));
}

TEST_F(ElevatorGameTest, TheCountGoesDownWithoutEverShowingZero) {
    Start();
    Feature().recipes = {Recipe({{0, 3}, {1, 2}})};
    ASSERT_TRUE(PlayUntilRide());
    std::vector<std::string> shown{CabinText()};
    // The third delivery completes the first wish, and the text jumps from 1X straight to the 2X
    // of the next one. The fourth leaves one group of the second wish to go.
    for (int i = 0; i < 4; ++i) {
        Deliver();
        shown.push_back(CabinText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"3X", "2X", "1X", "2X", "1X"}));
    EXPECT_EQ(Feature().CurrentWish(), (Game::Features::FeatureRecipePiece{1, 2}));
    EXPECT_EQ(Record().wishIndex, 1);
    EXPECT_EQ(Record().collectedCount, 1);
    // The second wish is for level index 1 and carries no colour, unlike a wish for index 0, so
    // its colouring index is -1.
    EXPECT_EQ(Feature().CurrentWishColoringIndex(), -1);
    Deliver();  // the last group of the last wish ends the ride
    // The text keeps its last value but is hidden, and the success sprite shows in its place, so a
    // zero never appears.
    EXPECT_EQ(CabinText(), "1X");
    EXPECT_FALSE(Feature().elevatorParts->wishText->gameObject().activeSelf());
    EXPECT_TRUE(Feature().elevatorParts->successSprite->gameObject().activeSelf());
    EXPECT_EQ(Record().state, ElevatorState::PopUp);
}

// The player's way in: a group of the wished look held by the player and pulled at the cabin
// is stopped by the shaft's face yet near enough for the job controller to hand it over.
TEST_F(ElevatorGameTest, AGroupDraggedAgainstTheCabinIsTakenIn) {
    Start();
    Feature().recipes = {Recipe({{0, 2}})};
    ASSERT_TRUE(PlayUntilRide());
    Game::AgentGroupManager::Instance()->DestroyAll();  // nothing for it to merge with
    game->Step();
    Game::AgentGroup& group = NewGroup(0, Feature().CurrentWishColoringIndex());
    // The group is destroyed when the cabin takes it, so its id is kept for the lookup afterwards;
    // the reference must not be used by then.
    const int id = group.Id;
    ASSERT_TRUE(StepUntil([&] { return group.IsActivated; }, 240));
    const Engine::Vector2 cabin = Feature().GetCollectPoint();
    // These two fields stand for the player's drag: the group counts as held and is pulled towards
    // the cabin's collect point.
    group.HasInput = true;
    group.TargetPosition = {cabin.x, cabin.y, 0.f};
    ASSERT_TRUE(StepUntil([&] { return Record().collectedCount == 1; }, 240));
    EXPECT_EQ(Game::AgentGroupManager::Instance()->GetGroupWithId(id), nullptr);
    EXPECT_EQ(CabinText(), "1X");
}

TEST_F(ElevatorGameTest, AGroupOfAnotherLookIsIgnored) {
    Start();
    Feature().recipes = {Recipe({{1, 2}})};
    ASSERT_TRUE(PlayUntilRide());
    Game::AgentGroup& other = NewGroup(2, -1);
    const int id = other.Id;
    // Hands the group over directly, so distance plays no part and only its look can turn it away.
    // The wish is for index 1 and the group has index 2, so it must survive and the count must
    // stay.
    Feature().Collect(other);
    game->Step();
    EXPECT_EQ(Record().collectedCount, 0);
    EXPECT_EQ(CabinText(), "2X");
    EXPECT_NE(Game::AgentGroupManager::Instance()->GetGroupWithId(id), nullptr);
}

TEST_F(ElevatorGameTest, BasicWishesInARowNeverRepeatAColourWhileTwoAreUnlocked) {
    Start();
    // With the next colour at index 2, colours 0 and 1 are unlocked, the smallest choice in which
    // neighbouring wishes can differ.
    Game::AgentLevelingManager::Instance()->SetColoringLevel(2);
    ASSERT_EQ(Game::AgentLevelingManager::Instance()->NextColorIndex(), 2);
    // Twelve separate wishes for one group each, so that each delivery moves on to a new wish and
    // picks a colour anew.
    Feature().recipes = {Recipe(FeatureRecipeList(12, {0, 1}))};
    ASSERT_TRUE(PlayUntilRide());
    std::vector<int> colours{Feature().CurrentWishColoringIndex()};
    // Eleven deliveries leave the twelfth wish open, so the ride is still running when the last
    // colour is read.
    for (int i = 0; i < 11; ++i) {
        Deliver();
        colours.push_back(Feature().CurrentWishColoringIndex());
    }
    for (size_t i = 1; i < colours.size(); ++i)
        EXPECT_NE(colours[i], colours[i - 1]) << "wish " << i;
    for (int c : colours) EXPECT_TRUE(c == 0 || c == 1);
}

// The whole table of a delivered ride: stop, pop-up after 0.6 s, gifts, the quick exit, the
// success pause, and the next recipe.
TEST_F(ElevatorGameTest, ADeliveredRideStopsOffersItsGiftsAndLeavesQuickly) {
    Start();
    Game::AreaExpandingManager::Instance()->ExpandAreaFree();  // room for the gifts
    Feature().recipes = {Recipe({{0, 1}, {1, 1}}, {{1, 1}}, {{2, 1}, {1, 2}}),
                         Recipe({{0, 2}}, {{1, 1}}, {{3, 1}})};
    ASSERT_TRUE(PlayUntilRide());
    // Two seconds of travel bring the cabin away from its start, so the later check that it stands
    // still is made part of the way up.
    game->Step(120);
    Deliver();
    EXPECT_EQ(Record().state, ElevatorState::Moving);
    EXPECT_TRUE(Feature().IsElevatorActive());
    // Taken just before the last delivery, so that the difference afterwards comes from the gifts.
    const auto before = SavedGroupsByLevel();
    Deliver();
    EXPECT_EQ(Record().state, ElevatorState::PopUp);
    EXPECT_FALSE(Feature().IsElevatorActive());
    EXPECT_EQ(events.collected, 2);
    EXPECT_EQ(events.activated, 1);
    EXPECT_EQ(events.deactivated, 1);
    const float stoppedAt = CabinY();
    const double endedAt = game->runtime().time().time;
    ASSERT_TRUE(StepUntil([&] { return popUp->opened > 0; }, 120));
    // The delay is measured from the last delivery; 0.05 s is three frames of tolerance.
    EXPECT_NEAR(popUp->openedAt - endedAt, ElevatorFeature::POP_UP_DELAY, 0.05);
    EXPECT_EQ(popUp->opened, 1);
    EXPECT_FLOAT_EQ(CabinY(), stoppedAt);
    EXPECT_EQ(Feature().RewardedGifts(), (FeatureRecipeList{{2, 1}, {1, 2}}));

    Answer(true);
    const auto gifts = Custom("elevator_feature");
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["params"]["type"], "rewarded");
    // The log names the level index once for each group given: {2, 1} and {1, 2} become 2,1,1.
    EXPECT_EQ(gifts[0]["params"]["gifts"], "2,1,1");
    auto after = SavedGroupsByLevel();
    // Index 2 may have had no group in the save before, in which case the gift is the first one.
    EXPECT_EQ(after[2], before.count(2) ? before.at(2) + 1 : 1);
    EXPECT_EQ(after[1], (before.count(1) ? before.at(1) : 0) + 2);
    EXPECT_EQ(Record().state, ElevatorState::Success);
    Feature().GiveClaim();  // a second answer gives nothing more
    EXPECT_EQ(Custom("elevator_feature").size(), 1u);

    // The exit takes the ride's length over the ride's time sped up four times.
    const float exit =
        (Feature().endPoint->localPosition.y - Feature().startPoint->localPosition.y) /
        (60.f / 4.f);
    const double exitStart = game->runtime().time().time;
    ASSERT_TRUE(StepUntil([&] { return Record().state == ElevatorState::Waiting; }, 120));
    EXPECT_NEAR(game->runtime().time().time - exitStart, exit, 0.05);
    EXPECT_FALSE(Cabin().activeSelf());
    const int waitingFrom = LevelTime();
    // A delivered ride is followed by the success pause of 30 seconds, twice the 15 that follow a
    // failed one.
    EXPECT_EQ(Record().timerEndsAt, waitingFrom + 30);
    ASSERT_TRUE(PlayUntilRide());
    EXPECT_EQ(LevelTime(), waitingFrom + 30);
    EXPECT_EQ(Record().recipeIndex, 1);
    EXPECT_EQ(CabinText(), "2X");
    // The wish sprite must be back after the success picture of the ride before.
    EXPECT_TRUE(Feature().elevatorParts->wishSprite->gameObject().activeSelf());

    // The claim answer of the second ride.
    DeliverAll();
    // The fake's counter runs on over both rides, so the second pop-up is the one that takes it
    // above one.
    ASSERT_TRUE(StepUntil([&] { return popUp->opened > 1; }, 120));
    Answer(false);
    const auto both = Custom("elevator_feature");
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1]["params"]["type"], "claim");
    EXPECT_EQ(both[1]["params"]["gifts"], "1");
}

TEST_F(ElevatorGameTest, WithoutVideosTheFreeGiftsComeAtOnce) {
    Start(R"({"ad_manager_params":{"rewardedEnabled":false}})");
    Feature().recipes = {Recipe({{0, 1}}, {{1, 1}}, {{3, 2}})};
    ASSERT_TRUE(PlayUntilRide());
    // With no video to offer there is nothing to choose, so the state goes straight to Success and
    // the claim list is given within the delivery itself.
    Deliver();
    EXPECT_EQ(Record().state, ElevatorState::Success);
    const auto gifts = Custom("elevator_feature");
    ASSERT_EQ(gifts.size(), 1u);
    EXPECT_EQ(gifts[0]["params"]["type"], "claim");
    EXPECT_EQ(gifts[0]["params"]["gifts"], "1");
    // One second outlasts both the pop-up's delay of 0.6 s and the quick exit, so the count of
    // zero shows that no pop-up was merely late.
    game->Step(60);
    EXPECT_EQ(popUp->opened, 0);
    EXPECT_EQ(Record().state, ElevatorState::Waiting);
}

TEST_F(ElevatorGameTest, WithoutItsPopUpInTheSceneTheFreeGiftsAreGiven) {
    Start();
    // A pop-up canvas with no pop-up at all.
    game->runtime().Destroy(Game::PopUp::PopUpManager::Instance()->gameObject());
    game->Step();
    Scenes::BuildPopUpCanvas(game->runtime(), {});
    Feature().recipes = {Recipe({{0, 1}})};
    ASSERT_TRUE(PlayUntilRide());
    Deliver();
    // Unlike the case without videos, the ride does enter the PopUp state first. The missing
    // pop-up is noticed only later, within the 60 frames allowed below, and the claim gift then
    // takes its place.
    EXPECT_EQ(Record().state, ElevatorState::PopUp);
    ASSERT_TRUE(StepUntil([&] { return Record().state != ElevatorState::PopUp; }, 60));
    EXPECT_EQ(Record().state, ElevatorState::Success);
    ASSERT_EQ(Custom("elevator_feature").size(), 1u);
    EXPECT_EQ(Custom("elevator_feature")[0]["params"]["type"], "claim");
}

TEST_F(ElevatorGameTest, ARideClosedAtHalfTimeResumesHalfWayAndFinishesInTheRestOfItsTime) {
    Start();
    ASSERT_TRUE(PlayUntilLevelTime(3));
    ElevatorFeatureSaveData ride;
    ride.state = ElevatorState::Moving;
    ride.timerEndsAt = 15;
    // At level time 3 this gives an end of 33. Only the end is stored, so the restarted game must
    // work out the cabin's height from the time that is left.
    ride.elevatorEndsAt = float(LevelTime() + 30);  // half of the 60-second ride is left
    ride.recipeIndex = 0;
    ride.coloringIndex = 0;
    StoreRecord(ride);
    Restart();
    ASSERT_TRUE(StepUntil([&] { return Feature().IsElevatorActive(); }, 10));
    // For an end of 33 at level time 3 the ratio is 30 / 60, or 0.5. The tolerance of 1/60 is one
    // second of the ride, since level time moves in whole seconds.
    const float ratio = ElevatorFeature::RemainingRatio(ride.elevatorEndsAt, LevelTime(), 60);
    EXPECT_NEAR(ratio, 0.5f, 1.f / 60.f);
    const float start = Feature().startPoint->localPosition.y;
    const float end = Feature().endPoint->localPosition.y;
    // The ratio is what remains, so the cabin has covered one minus that part of the way from
    // start to end.
    EXPECT_NEAR(CabinY(), start + (end - start) * (1.f - ratio), 0.02f);
    EXPECT_TRUE(Cabin().activeSelf());
    EXPECT_EQ(CabinText(), std::to_string(Feature().recipes[0].wishList[0].count) + "X");

    // Forty seconds of frames cover the 30 that are left. A resumed ride that began its full 60
    // seconds again would miss this limit.
    ASSERT_TRUE(StepUntil([&] { return Record().state == ElevatorState::Waiting; }, 40 * 60));
    EXPECT_NEAR(LevelTime(), ride.elevatorEndsAt, 1.f);
    EXPECT_EQ(Record().timerEndsAt, LevelTime() + 15);
}

TEST_F(ElevatorGameTest, ARideWhoseEndHasPassedEndsAtOnceAsFailed) {
    Start();
    ASSERT_TRUE(PlayUntilLevelTime(4));
    ElevatorFeatureSaveData ride;
    ride.state = ElevatorState::Moving;
    // Two seconds before the level time at which the record is stored, so the ride ended while the
    // game was closed.
    ride.elevatorEndsAt = 2.f;
    ride.recipeIndex = 0;
    ride.coloringIndex = 0;
    StoreRecord(ride);
    Restart();
    // Five frames leave no time for travel: the cabin must give up at once and then take the
    // failure pause, not the success one.
    ASSERT_TRUE(StepUntil([&] { return Record().state == ElevatorState::Waiting; }, 5));
    EXPECT_FALSE(Feature().IsElevatorActive());
    EXPECT_FALSE(Cabin().activeSelf());
    EXPECT_EQ(Record().timerEndsAt, LevelTime() + 15);
}

TEST_F(ElevatorGameTest, AGameClosedWithThePopUpWaitingAsksForItAgainAfterTheStart) {
    Start();
    ASSERT_TRUE(PlayUntilLevelTime(3));
    ElevatorFeatureSaveData ride;
    ride.state = ElevatorState::PopUp;
    // The end is still ahead, yet a record in the PopUp state must not start the cabin moving
    // again; only the offer is repeated.
    ride.elevatorEndsAt = float(LevelTime() + 40);
    ride.recipeIndex = 1;
    // Points at the last wish, as it does when the final delivery has ended a ride.
    ride.wishIndex = int(Feature().recipes[1].wishList.size()) - 1;
    ride.coloringIndex = -1;
    StoreRecord(ride);
    Restart();
    // The delay runs from the start of the scene, and the two frames spent swapping the pop-ups
    // have already used part of it.
    const double sceneStart = game->runtime().time().time - 2.0 / 60.0;  // before the swap
    ASSERT_TRUE(StepUntil([&] { return popUp->opened > 0; }, 120));
    EXPECT_NEAR(popUp->openedAt - sceneStart, ElevatorFeature::POP_UP_DELAY, 0.06);
    EXPECT_TRUE(Cabin().activeSelf());
    EXPECT_TRUE(Feature().elevatorParts->successSprite->gameObject().activeSelf());
    EXPECT_FALSE(Feature().IsElevatorActive());
    EXPECT_EQ(Feature().ClaimGifts(), Feature().recipes[1].claimGiftList);
    Answer(false);
    EXPECT_EQ(Record().state, ElevatorState::Success);
}

TEST_F(ElevatorGameTest, TheShaftStandsInForTheLeftWallAndFollowsTheArea) {
    Start();
    game->Step(2);
    auto& feature = Feature();
    ASSERT_TRUE(feature.holder->activeSelf());
    EXPECT_FALSE(feature.nativeLeftWall->activeSelf());
    auto* native = feature.nativeLeftWall->GetComponent<Engine::BoxCollider>();
    // The wall stands on the left, so the face towards the area is its centre plus half its width.
    // It is computed on each call because the wall moves when the area grows.
    auto innerFace = [&] {
        return feature.shaftWall->transform().GetPosition().x + feature.shaftWall->halfExtents().x;
    };
    EXPECT_TRUE(feature.shaftWall->inWorld());
    EXPECT_NEAR(innerFace(), feature.shaftInnerEdge->GetPosition().x, 1e-4f);
    const float firstFace = innerFace();

    Game::AreaExpandingManager::Instance()->ExpandAreaFree();
    game->Step();
    const float scale = Game::AreaExpandingManager::Instance()->ScaleFactor();
    EXPECT_GT(scale, 1.f);
    // The face moves out in proportion to the scale: one at -3 would stand at -3.6 with a scale of
    // 1.2. The wall's own size stays that of the level's left wall.
    EXPECT_NEAR(innerFace(), firstFace * scale, 1e-3f);
    EXPECT_EQ(feature.shaftWall->halfExtents(), native->halfExtents());

    // Jellies pushed to the left stay inside the shaft's face.
    for (int i = 0; i < 3; ++i) {
        Engine::Vector3 centre;
        Game::AgentGroupManager::Instance()->CreateRandomColoringAgentGroup(centre);
    }
    // Four seconds let the new groups spread out before their positions are compared with the
    // face; the margin of 0.05 allows for slight contact overlap.
    game->Step(240);
    for (Game::AgentGroup* g : Game::AgentGroupManager::Instance()->Groups())
        for (Game::Agent* a : g->InternalAgents())
            EXPECT_GT(a->transform().GetPosition().x, innerFace() - 0.05f);
}

TEST_F(ElevatorGameTest, ALevelWithoutTheElevatorKeepsItsWallAndNeverShowsIt) {
    Start("{}", 0);
    game->Step(2);
    auto& feature = Feature();
    EXPECT_FALSE(feature.IsEnabledHere());
    EXPECT_TRUE(feature.nativeLeftWall->activeSelf());
    EXPECT_FALSE(feature.holder->activeSelf());
    EXPECT_FALSE(feature.shaftWall->inWorld());
    // Runs past level time 15, when the first ride comes on a level that has the elevator, so the
    // untouched record shows that no ride was started.
    ASSERT_TRUE(PlayUntilLevelTime(20));
    EXPECT_FALSE(feature.IsElevatorActive());
    EXPECT_FALSE(feature.holder->activeInHierarchy());
    EXPECT_EQ(Record().state, ElevatorState::Waiting);
    EXPECT_EQ(Record().recipeIndex, -1);
}

}  // namespace
}  // namespace ElevatorTests
