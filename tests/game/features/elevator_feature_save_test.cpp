/*
 * Checks how a level's elevator record starts, changes and is written out. Stored() builds a new
 * ElevatorFeatureSave over the same store, so comparing it with the long-lived object tells a
 * value that was written from one merely held in memory. Starting times come from the remote
 * parameters, so a test that changes them does so before it makes a save. The last test needs no
 * store and pins the JSON text of a record.
 */
#include "game/features/elevator/elevator_feature_save.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../offers/offers_fixture.h"

namespace {

using namespace OffersTests;
using Game::Features::ElevatorFeatureSave;
using Game::Features::ElevatorFeatureSaveData;
using Game::Features::ElevatorState;
using KelvraCore::Remote::ElevatorFeatureRemoteParams;
using KelvraCore::Save::SaveParams;

class ElevatorFeatureSaveTest : public OffersFixture {
protected:
    ElevatorFeatureRemoteParams remote = ElevatorFeatureRemoteParams::Default();
    // The temporary knows nothing of setters called on another object, so its data comes from the
    // store or, for a level with nothing saved, from the defaults built out of remote.
    ElevatorFeatureSaveData Stored(int level) {
        return ElevatorFeatureSave(SaveParams(level), remote).Data();
    }
};

TEST_F(ElevatorFeatureSaveTest, ANewLevelWaitsTheFailurePauseForItsFirstRide) {
    // The two numbers differ so that swapped fields would show: 7 must reach timerEndsAt and 40
    // elevatorEndsAt.
    remote.failedShowTime = 7;
    remote.moveDuration = 40;
    const ElevatorFeatureSaveData fresh = Stored(2);
    EXPECT_EQ(fresh.state, ElevatorState::Waiting);
    EXPECT_EQ(fresh.timerEndsAt, 7);
    EXPECT_FLOAT_EQ(fresh.elevatorEndsAt, 40.f);
    EXPECT_EQ(fresh.recipeIndex, -1);
    EXPECT_EQ(fresh.wishIndex, 0);
    EXPECT_EQ(fresh.coloringIndex, -2);
    EXPECT_EQ(fresh.collectedCount, 0);
}

TEST_F(ElevatorFeatureSaveTest, EverySetterIsStoredAtOnceAndSurvivesARestart) {
    ElevatorFeatureSave save(SaveParams(2), remote);
    ElevatorFeatureSaveData expected = save.Data();
    struct Step {
        std::function<void()> set;
        std::function<void()> expect;
    };
    // The steps build on each other and must run in this order. The count is 2 before
    // SetNewWishIndex(1) and 1 before the second SetNewData, so the resets to 0 have something to
    // clear.
    const std::vector<Step> steps = {
        {[&] { save.SetNewData(3, 95.5f); },
         [&] { expected.recipeIndex = 3, expected.elevatorEndsAt = 95.5f; }},
        {[&] { save.SetCurrentCollectCount(2); }, [&] { expected.collectedCount = 2; }},
        {[&] { save.SetNewWishIndex(1); },
         [&] { expected.wishIndex = 1, expected.collectedCount = 0; }},
        {[&] { save.SetColoringIndex(4); }, [&] { expected.coloringIndex = 4; }},
        {[&] { save.SetCurrentCollectCount(1); }, [&] { expected.collectedCount = 1; }},
        {[&] { save.SetNewData(4, 120.f); },
         [&] {
             // The coloring index is absent here because the 4 set earlier survives SetNewData.
             expected.recipeIndex = 4, expected.elevatorEndsAt = 120.f;
             expected.wishIndex = 0, expected.collectedCount = 0;
         }},
        {[&] { save.SetState(ElevatorState::PopUp); },
         [&] { expected.state = ElevatorState::PopUp; }},
        {[&] { save.SetRecipeIndex(1); }, [&] { expected.recipeIndex = 1; }},
        {[&] { save.SetCurrentElevatorMoveDuration(61.f); },
         [&] { expected.elevatorEndsAt = 61.f; }},
        {[&] { save.SetTimer(150, ElevatorState::Waiting); },
         [&] { expected.timerEndsAt = 150, expected.state = ElevatorState::Waiting; }},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i].set();
        steps[i].expect();
        EXPECT_EQ(save.Data(), expected) << "step " << i;
        EXPECT_EQ(Stored(2), expected) << "step " << i << " is in the store";
    }
    Restart();
    EXPECT_EQ(Stored(2), expected);
    EXPECT_EQ(Stored(3), ElevatorFeatureSave::Defaults(remote)) << "each level has its own";
}

TEST_F(ElevatorFeatureSaveTest, TheRecordKeepsItsFieldNamesInOrder) {
    ElevatorFeatureSaveData data;
    data.state = ElevatorState::Success;
    data.timerEndsAt = 45;
    data.elevatorEndsAt = 75.5f;
    data.recipeIndex = 2;
    data.wishIndex = 1;
    data.coloringIndex = -1;
    data.collectedCount = 3;
    // The text is compared whole, so a renamed or moved field breaks it, and so does a new number
    // for Success, stored as 3.
    EXPECT_EQ(Engine::Json::Serialize(data),
              R"({"state":3,"timerEndsAt":45,"elevatorEndsAt":75.5,"recipeIndex":2,)"
              R"("wishIndex":1,"coloringIndex":-1,"collectedCount":3})");
}

}  // namespace
