/*
 * Checks how the play area grows through its steps and what follows from each growth: walls,
 * prices, events, reports, the saved step and the camera. Run boots a scene from a list of
 * capacities, builds the area and a camera, and initialises the area before the camera, whose
 * target depends on it. A step's scale is the square root of its capacity over the first one's,
 * and the layout and the camera size follow that scale. Most tests then move the step directly or
 * through an expansion and compare the results with numbers worked out by hand.
 */
#include "game/economy/area/area_expanding_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/save_system.h"
#include "game/economy/area/camera_manager.h"
#include "game/economy/area/play_area_builder.h"
#include "game/economy/money/money_system.h"
#include "game/events/game_events.h"
#include "game/leveling/fake_leveler.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "tests/game/agents/leveling/level_scene_fixture.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Game::AreaExpandingManager;
using Game::CameraManager;
using Game::MoneySystem;
using LevelSceneTests::Json;

// The first step's layout; the jellies' picture reaches 0.5 past their collider (the fixture's
// jelly settings), which the area keeps clear of its edges.
Game::PlayAreaSettings TestLayout() {
    Game::PlayAreaSettings s;
    // The pairs are a centre and half sizes: this area runs from -4 to 4 across and from 0 to 10
    // in height, before the 0.5 margin is taken off.
    s.playAreaBounds = {{0.f, 5.f, 0.f}, {4.f, 5.f, 1.f}};
    s.spawnAreaBounds = {{0.f, 12.f, 0.f}, {3.f, 1.f, 1.f}};
    s.colliderThickness = 2.f;
    s.agentGroupsActivatePoint = {0.f, 10.f, 0.f};
    s.particleLeftPoint = {-3.f, 11.f, 0.f};
    s.particleRightPoint = {3.f, 11.f, 0.f};
    return s;
}

// Builds the level's expansion data, one entry per step holding nothing but its capacity.
Json Steps(const std::vector<int>& capacities) {
    Json values = Json::array();
    for (int c : capacities) values.push_back({{"agentCountLimit", c}});
    return {{"areaExpandingValues", values}};
}

class AreaExpandingManagerTest : public LevelSceneTests::LevelSceneFixture {
protected:
    AreaExpandingManagerTest() {
        Game::Events::GameEvents::OnAreaExpanded.AddListener(onExpanded_);
        Game::Events::GameEvents::OnAreaExpandValuesCreated.AddListener(onCreated_);
    }
    ~AreaExpandingManagerTest() override {
        // The events outlive the fixture and the callbacks capture it, so they must be removed
        // before it is gone.
        Game::Events::GameEvents::OnAreaExpanded.RemoveListener(onExpanded_);
        Game::Events::GameEvents::OnAreaExpandValuesCreated.RemoveListener(onCreated_);
    }

    // A restart keeps the levels set by the earlier run and ignores the capacities, which is why
    // callers then pass an empty list.
    void Run(const std::vector<int>& capacities, int levelIndex = 0, bool restart = false) {
        if (!restart) SetLevels(Json::object(), Steps(capacities));
        auto build = [](Engine::Runtime& rt) {
            rt.CreateObject("FakeLeveler").AddComponent<Game::FakeLeveler>();
            Game::BuildPlayArea(rt, TestLayout());
            auto& cameraObject = rt.CreateObject("Main Camera");
            cameraObject.transform().localPosition = {0.f, 6.5f, -10.f};
            cameraObject.AddComponent<Engine::Camera>().orthographicSize = 10.f;
            auto& camera = cameraObject.AddComponent<CameraManager>();
            // Each entry is a camera size with its detail level and texture pixels. The table is
            // filled in here, so these tests do not rest on an authored one.
            camera.meshData = {{10.f, {0, 128}}, {14.f, {1, 96}}, {18.f, {2, 64}}};
        };
        auto init = [this] {
            // Fetched again on each run, because the components of the scene before no longer
            // exist.
            area = AreaExpandingManager::Instance();
            camera = CameraManager::Instance();
            ASSERT_NE(area, nullptr);
            ASSERT_NE(camera, nullptr);
            // The area comes first: the camera takes its target from the scale the area has by
            // then.
            area->Init();
            camera->Init();
        };
        if (restart)
            Restart(build, init, levelIndex);
        else
            Start(build, init, levelIndex);
    }

    // The transactions and area reports since the last clear, without the progress level (the
    // scene's fake leveler moves it on every expansion) and the play time.
    std::vector<Json> Reports() const {
        std::vector<Json> out;
        // Each call is copied, so erasing members leaves the recorded one as it was. Calls without
        // a name read as an empty one and are passed over.
        for (Json call : AnalyticsCalls())
            if (call["call"] == "transaction" || call.value("name", "") == "area_expanded") {
                call.erase("level");
                call.erase("t");
                out.push_back(call);
            }
        return out;
    }

    Vector3 Local(const char* name) {
        return runtime().FindObject(name)->transform().localPosition;
    }
    // These are half sizes, so a wall 2 thick reads as 1.
    Vector2 WallSize(const char* name) {
        return runtime().FindObject(name)->GetComponent<Engine::BoxCollider>()->halfExtents();
    }

    AreaExpandingManager* area = nullptr;
    CameraManager* camera = nullptr;
    int expandedEvents = 0;
    int createdEvents = 0;

private:
    // Kept as members because the object given to RemoveListener must be the one that was added.
    KelvraCore::EventSystem::Callback<> onExpanded_ =
        KelvraCore::EventSystem::Callback<>::Closure([this] { ++expandedEvents; });
    KelvraCore::EventSystem::Callback<> onCreated_ =
        KelvraCore::EventSystem::Callback<>::Closure([this] { ++createdEvents; });
};

// The report as Reports returns it, without the level and time it strips.
Json AreaExpanded(int index, int capacity) {
    return {{"call", "custom"},
            {"name", "area_expanded"},
            {"params", {{"area_index", index}, {"capacity", capacity}}}};
}

// The scale is a square root, so the surface, not the width, grows with the capacity: 45 / 20 =
// 2.25 gives 1.5, and 80 / 20 = 4 gives 2.
TEST_F(AreaExpandingManagerTest, EachStepGrowsTheAreaInProportionToItsCapacity) {
    Run({20, 45, 80});
    struct Case {
        int step;
        float scale;
        Vector3 playCenter, playExtents, spawnCenter, spawnExtents;
        float top, bottom, side, activate;
        Vector2 particleLeft;
    };
    // The layout is scaled first and the fixed 0.5 margin taken off afterwards. At step 1 the half
    // width is 4 * 1.5 - 0.5 = 5.5, and the side wall's centre lies half a thickness further out
    // at 6.5. The top wall stands above the spawn area: 18 + 1 + 1 = 20. The bottom stays at -0.5,
    // because the floor is at height 0 and does not move when scaled. Depth is scaled without the
    // margin.
    const Case cases[] = {
        {0,
         1.f,
         {0, 5, 0},
         {3.5f, 4.5f, 1},
         {0, 12, 0},
         {2.5f, 0.5f, 1},
         13.5f,
         -0.5f,
         4.5f,
         10.f,
         {-3, 11}},
        {1,
         1.5f,
         {0, 7.5f, 0},
         {5.5f, 7, 1.5f},
         {0, 18, 0},
         {4, 1, 1.5f},
         20.f,
         -0.5f,
         6.5f,
         15.f,
         {-4.5f, 16.5f}},
        {2,
         2.f,
         {0, 10, 0},
         {7.5f, 9.5f, 2},
         {0, 24, 0},
         {5.5f, 1.5f, 2},
         26.5f,
         -0.5f,
         8.5f,
         20.f,
         {-6, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        area->SetCurrentIndex(c.step);
        area->AreaControl();
        EXPECT_FLOAT_EQ(area->ScaleFactor(), c.scale);
        EXPECT_EQ(area->PlayAreaBounds().center, c.playCenter);
        EXPECT_EQ(area->PlayAreaBounds().extents, c.playExtents);
        EXPECT_EQ(area->SpawnAreaBounds().center, c.spawnCenter);
        EXPECT_EQ(area->SpawnAreaBounds().extents, c.spawnExtents);
        EXPECT_EQ(area->Center(), c.playCenter);
        // Stays at the first step's centre however far the area has grown.
        EXPECT_EQ(area->FirstCenter(), (Vector3{0, 5, 0}));
        EXPECT_EQ(Local("TopCollider"), (Vector3{0, c.top, 0}));
        EXPECT_EQ(Local("BottomCollider"), (Vector3{0, c.bottom, 0}));
        EXPECT_EQ(Local("LeftCollider"), (Vector3{-c.side, 0, 0}));
        EXPECT_EQ(Local("RightCollider"), (Vector3{c.side, 0, 0}));
        // The extra 2 is the full thickness of a side wall, so the floor reaches under both of
        // them and leaves no gap in the corners.
        EXPECT_EQ(WallSize("BottomCollider"), (Vector2{c.playExtents.x + 2.f, 1.f}));
        // The side walls are centred on height 0, so their half height must exceed the top wall's
        // centre. The 2 added carries them past its outer face.
        EXPECT_EQ(WallSize("LeftCollider"), (Vector2{1.f, c.top + 2.f}));
        EXPECT_EQ(Local("ScalePivot"), Vector3{});
        EXPECT_EQ(runtime().FindObject("ScalePivot")->transform().localScale,
                  Vector3::One() * c.scale);
        EXPECT_FLOAT_EQ(area->AgentGroupsActivateHeight(), c.activate);
        EXPECT_EQ(area->ParticleLeftPoint(), c.particleLeft);
        EXPECT_EQ(area->ParticleRightPoint(), (Vector2{-c.particleLeft.x, c.particleLeft.y}));
    }
    // Read at scale 2, which shows that the margin does not grow with the area.
    EXPECT_FLOAT_EQ(area->GetAgentOffset(), 0.5f);
}

TEST_F(AreaExpandingManagerTest, ASavedStepPastTheLastReadsAsTheLast) {
    Run({20, 45, 80});
    // Three steps have the indices 0 to 2, so 7 is held to 2. The area level counts from 1 and
    // reads 3.
    area->SetCurrentIndex(7);
    EXPECT_EQ(area->CurrentIndex(), 2);
    EXPECT_EQ(area->AreaLevel(), 3);
    EXPECT_TRUE(area->IsMaxLevel());
    EXPECT_EQ(area->GetAgentCountLimit(), 80);
    EXPECT_FALSE(area->CanExpandArea());
}

TEST_F(AreaExpandingManagerTest, PaidExpansionSpendsFirstThenReportsTheNewStepWithTheOldCapacity) {
    struct Case {
        double money;
        bool expands;
    };
    // The price of the first expansion is 200, so the cases stand exactly on it and just below.
    for (Case c : {Case{200.0, true}, {199.0, false}}) {
        SCOPED_TRACE(c.money);
        ClearAnalytics();
        expandedEvents = 0;
        // The first case saves step 1. Left in place, it would start the second case there, at a
        // price of 400.
        KelvraCore::Save::SaveSystem::DeleteSaveData();
        Run({20, 45, 80});
        MoneySystem::SetLevelCurrentMoney(c.money);
        EXPECT_EQ(area->GetAreaExpandNormalCost(), 200.0);
        EXPECT_EQ(area->CanExpandArea(), c.expands);
        // Called even when the money is short, since the method itself must refuse and leave step,
        // money and events untouched.
        area->ExpandArea();
        if (c.expands) {
            EXPECT_EQ(area->CurrentIndex(), 1);
            EXPECT_EQ(MoneySystem::LevelCurrentMoney(), 0.0);
            EXPECT_FLOAT_EQ(area->ScaleFactor(), 1.5f);
            EXPECT_EQ(expandedEvents, 1);
            const auto reports = Reports();
            ASSERT_EQ(reports.size(), 2u);
            EXPECT_EQ(reports[0]["source"], "purchase_area_expand");
            EXPECT_EQ(reports[0]["amount"], -200);
            // The index is already the new step's, while 20 is the capacity of the step just left.
            // A free expansion reports index 1 with 45 instead.
            EXPECT_EQ(reports[1], AreaExpanded(1, 20));
            EXPECT_EQ(area->GetAreaExpandNormalCost(), 400.0);
        } else {
            EXPECT_EQ(area->CurrentIndex(), 0);
            EXPECT_EQ(MoneySystem::LevelCurrentMoney(), 199.0);
            EXPECT_EQ(expandedEvents, 0);
            EXPECT_TRUE(Reports().empty());
        }
    }
}

TEST_F(AreaExpandingManagerTest, TheDiscountUpgradeLowersThePriceAndWhatCanBeAfforded) {
    Run({20, 45, 80, 125, 180});
    area->SetCurrentIndex(2);
    EXPECT_EQ(area->GetAreaExpandNormalCost(), 800.0);
    EXPECT_EQ(area->GetAreaExpandDiscountedCost(), 800.0);
    // The discount is a function the area asks for, so a change shows in the next price without a
    // new Init: 800 less a fifth is 640. The normal cost stays undiscounted.
    area->expandCostDiscount = [] { return 0.2f; };
    EXPECT_EQ(area->GetAreaExpandNormalCost(), 800.0);
    EXPECT_EQ(area->GetAreaExpandDiscountedCost(), 640.0);
    struct Case {
        double money;
        bool can;
    };
    for (Case c : {Case{639.99, false}, {640.0, true}, {799.0, true}}) {
        MoneySystem::SetLevelCurrentMoney(c.money);
        EXPECT_EQ(area->CanExpandArea(), c.can) << c.money;
    }
    // The last case left 799, and paying the discounted 640 leaves 159. At the normal price of 800
    // this expansion would have been refused.
    area->ExpandArea();
    EXPECT_EQ(area->CurrentIndex(), 3);
    EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), 159.0);
}

TEST_F(AreaExpandingManagerTest, FreeExpansionReportsAfterMovingAndStopsAtTheLastStep) {
    Run({20, 45, 80});
    area->ExpandAreaFree();
    area->ExpandAreaFree();
    EXPECT_EQ(area->CurrentIndex(), 2);
    EXPECT_EQ(expandedEvents, 2);
    // No transaction appears, because nothing was paid, and each report carries the capacity of
    // the step reached.
    EXPECT_EQ(Reports(), (std::vector<Json>{AreaExpanded(1, 45), AreaExpanded(2, 80)}));
    // Already at the last step, so this call must change nothing: no event and no further report.
    area->ExpandAreaFree();
    EXPECT_EQ(area->CurrentIndex(), 2);
    EXPECT_EQ(expandedEvents, 2);
    EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(AreaExpandingManagerTest, DeveloperResetAndMaximumRaiseTheEventWithoutReports) {
    Run({20, 45, 80, 125});
    area->SetToMaxAreaExpand();
    EXPECT_EQ(area->CurrentIndex(), 3);
    // 125 / 20 = 6.25, whose square root is 2.5.
    EXPECT_FLOAT_EQ(area->ScaleFactor(), 2.5f);
    area->ResetArea();
    EXPECT_EQ(area->CurrentIndex(), 0);
    EXPECT_FLOAT_EQ(area->ScaleFactor(), 1.f);
    // One event for the jump to the last step and one for the reset, not one for each step passed.
    EXPECT_EQ(expandedEvents, 2);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(AreaExpandingManagerTest, TheFirstFrameAnnouncesTheValuesAndFakeLevelsFollowTheSteps) {
    Run({20, 45, 80}, 1);
    // Init alone does not announce the values; the first frame does.
    EXPECT_EQ(createdEvents, 0);
    runtime().Step(0.f);
    EXPECT_EQ(createdEvents, 1);
    area->ExpandAreaFree();
    auto* leveler = Game::FakeLeveler::Instance();
    ASSERT_NE(leveler, nullptr);
    ASSERT_TRUE(leveler->areaProgress);
    const auto progress = leveler->areaProgress();
    EXPECT_EQ(progress.currentIndex, 1);
    EXPECT_EQ(progress.levelCount, 3);
    // Comes to 5: a start of 1, three steps for the one level before this, and one step taken
    // here.
    EXPECT_EQ(leveler->FakeLevel, 1 + 3 * 1 + 1);  // level 2, step 1 of 3
}

TEST_F(AreaExpandingManagerTest, TheStepIsKeptPerLevel) {
    Run({20, 45, 80}, 0);
    area->ExpandAreaFree();
    // The fallback of -1 is no valid step, so a missing save cannot pass for the expected 1.
    EXPECT_EQ(KelvraCore::Save::SaveSystem::LoadStruct(Game::AreaExpandingSave::SAVE_KEY,
                                                       Game::AreaExpandingSaveData{-1},
                                                       KelvraCore::Save::SaveParams(1, "Main")),
              Game::AreaExpandingSaveData{1});
    // The second level has no saved step and starts at 0. Going back to the first must bring its
    // step 1 again, with the scale and capacity that belong to it.
    Run({}, 1, true);
    EXPECT_EQ(area->CurrentIndex(), 0);
    Run({}, 0, true);
    EXPECT_EQ(area->CurrentIndex(), 1);
    EXPECT_FLOAT_EQ(area->ScaleFactor(), 1.5f);
    EXPECT_EQ(area->GetAgentCountLimit(), 45);
}

TEST_F(AreaExpandingManagerTest, TheCameraEasesToTheGrownAreaOneSecondAfterTheExpansion) {
    Run({20, 45, 80});
    Engine::Camera* main = camera->MainCamera();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(camera->TargetOrthographicSize(), 10.f);
    EXPECT_EQ(camera->TargetPosition(), (Vector3{0.f, 6.5f, -10.f}));
    runtime().Step(0.f);
    area->ExpandAreaFree();
    // The size follows the scale, 10 * 1.5 = 15. The camera rises by as much as the area's centre,
    // from 5 to 7.5, so its height goes from 6.5 to 9 while its depth stays.
    EXPECT_EQ(camera->TargetOrthographicSize(), 15.f);
    EXPECT_EQ(camera->TargetPosition(), (Vector3{0.f, 9.f, -10.f}));

    // A step moves the clock on by a sixtieth of a second although 0 is passed. The three loops
    // add up to 61 steps, just over one second.
    for (int i = 0; i < 12; ++i) runtime().Step(0.f);  // 0.2 s: still waiting
    EXPECT_EQ(main->orthographicSize, 10.f);
    for (int i = 0; i < 24; ++i) runtime().Step(0.f);  // 0.6 s: on its way, eased out
    // 12.5 is halfway from 10 to 15, so the camera must have covered more than half its way
    // without having arrived.
    EXPECT_GT(main->orthographicSize, 12.5f);
    EXPECT_LT(main->orthographicSize, 15.f);
    for (int i = 0; i < 25; ++i) runtime().Step(0.f);  // just past 1 s
    EXPECT_EQ(main->orthographicSize, 15.f);
    EXPECT_EQ(main->transform().GetPosition(), (Vector3{0.f, 9.f, -10.f}));
    // Size 15 is 1 away from the entry at 14 and 3 away from the one at 18.
    EXPECT_EQ(camera->SelectedMesh(), (Game::Art::JellyMesh{1, 96}));
}

TEST_F(AreaExpandingManagerTest, TheNearestTableEntryPicksTheJellyDetail) {
    Run({20, 45});
    struct Case {
        float size;
        Game::Art::JellyMesh mesh;
    };
    // 16 lies midway between 14 and 18, and 12 midway between 10 and 14; on such a tie the earlier
    // entry wins. Sizes outside the table, such as 3 and 100, take the first or the last entry.
    for (Case c : {Case{16.f, {1, 96}},
                   {12.f, {0, 128}},
                   {3.f, {0, 128}},
                   {17.f, {2, 64}},
                   {100.f, {2, 64}}}) {
        camera->SelectMesh(c.size);
        EXPECT_EQ(camera->SelectedMesh(), c.mesh) << c.size;
    }
}

TEST_F(AreaExpandingManagerTest, ACameraWithoutATableReadsTheAuthoredOne) {
    // Written before the scene starts, so the table is in place when the camera, given no entries
    // of its own, looks for one.
    WriteAsset(
        CameraManager::kMeshDataPath,
        R"({"meshData":[{"orthographicSize":10,"mesh":{"detailLevel":0,"texturePixels":128}},)"
        R"({"orthographicSize":20,"mesh":{"detailLevel":2,"texturePixels":64}}]})");
    SetLevels(Json::object(), Steps({20, 80}));
    Start(
        [](Engine::Runtime& rt) {
            Game::BuildPlayArea(rt, TestLayout());
            auto& cameraObject = rt.CreateObject("Main Camera");
            cameraObject.AddComponent<Engine::Camera>().orthographicSize = 10.f;
            cameraObject.AddComponent<CameraManager>();
        },
        [] {
            AreaExpandingManager::Instance()->Init();
            // The area is at its largest before the camera is initialised: 80 / 20 = 4 gives scale
            // 2, so the camera's first target is already 20 and picks the second entry.
            AreaExpandingManager::Instance()->SetToMaxAreaExpand();
            CameraManager::Instance()->Init();
        });
    EXPECT_EQ(CameraManager::Instance()->meshData.size(), 2u);
    EXPECT_EQ(CameraManager::Instance()->TargetOrthographicSize(), 20.f);
    EXPECT_EQ(CameraManager::Instance()->SelectedMesh(), (Game::Art::JellyMesh{2, 64}));
}

}  // namespace
