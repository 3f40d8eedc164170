#include "game/features/propeller/propeller_feature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/jobs/agent_job_controller.h"
#include "game/features/propeller/propeller_catch_effects.h"
#include "game/offers/popups/features/propeller_feature_pop_up.h"
#include "game/offers/popups/pop_up_manager.h"
#include "platform/engine/log.h"
#include "platform/render/text_renderer.h"
#include "platform/services/analytics_service.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/ui/ui.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using Engine::Vector2;
using Game::AgentGroup;
using Game::AgentGroupManager;
using Game::Features::PropellerFeature;
using Game::PopUp::PopUpKeys;

// The save file of a player on the level with the given index (3 is level 4).
std::string SaveAtLevelIndex(int levelIndex) {
    return R"({"saveParamsMap":{"keys":[0],"values":[{"keys":[-1],"values":[{"keys":)"
           R"(["DEFAULT_VARIANT"],"values":[{"keys":[0],"values":[{"dataType":0,)"
           R"("serializedValue":")" +
           std::to_string(levelIndex) + R"("}]}]}]}]}})";
}

// The real game from a save at a level, with its real propeller and pop-up.
class PropellerGameTest : public testing::Test {
protected:
    ~PropellerGameTest() override {
        game.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    void Start(int levelIndex = 3, const std::string& remote = "{}") {
        fs::create_directories(dir);
        std::ofstream(dir / "Drovak_KelvraGames") << SaveAtLevelIndex(levelIndex);
        game = std::make_unique<HeadlessGame>(1, remote, dir);
        game->Boot();
        ASSERT_TRUE(game->StepUntil([&] { return game->InGameScene(); }));
        game->Step(3);
        ASSERT_NE(PropellerFeature::Instance(), nullptr);
        manager = AgentGroupManager::Instance();
        ASSERT_NE(manager, nullptr);
    }

    PropellerFeature& Feature() { return *PropellerFeature::Instance(); }
    Game::PopUp::PropellerFeaturePopUp& PopUp() {
        return *dynamic_cast<Game::PopUp::PropellerFeaturePopUp*>(
            Game::PopUp::PopUpManager::Instance()->Find(PopUpKeys::PropellerFeature));
    }
    bool PopUpShown() { return PopUp().gameObject().activeSelf(); }

    // A new basic-level group still falling, as a purchase makes one.
    AgentGroup& FallingGroup() {
        Engine::Vector3 centre;
        AgentGroup& group = manager->CreateColoringGroup(0, centre);
        EXPECT_FALSE(group.IsActivated);
        EXPECT_TRUE(group.CanUsePropeller);
        return group;
    }
    int CountGroups() const { return int(manager->Groups().size()); }
    std::vector<int> GroupIds() const {
        std::vector<int> ids;
        for (const AgentGroup* g : manager->Groups()) ids.push_back(g->Id);
        return ids;
    }
    // The groups a propeller gave besides the groups `before`: new ones it marked as not
    // catchable (the game's own help groups are catchable).
    int GivenSince(const std::vector<int>& before) const {
        int n = 0;
        for (const AgentGroup* g : manager->Groups())
            if (std::find(before.begin(), before.end(), g->Id) == before.end() &&
                !g->CanUsePropeller)
                ++n;
        return n;
    }

    int Shown(const std::string& name) {
        Engine::Services::AnalyticsService::Instance().Flush();
        std::ifstream in(dir / "analytics.jsonl");
        int n = 0;
        for (std::string line; std::getline(in, line);)
            if (line.find("\"name\":\"" + name + "\"") != std::string::npos &&
                line.find("PropellerFeature") != std::string::npos)
                ++n;
        return n;
    }

    fs::path dir =
        fs::temp_directory_path() / ("jm-propeller-" + std::to_string(std::random_device{}()));
    std::unique_ptr<HeadlessGame> game;
    AgentGroupManager* manager = nullptr;
};

TEST_F(PropellerGameTest, OnLevelFourItShowsItsLabelledPointsAndTheJobControllerReachesThem) {
    Start();
    PropellerFeature& feature = Feature();
    ASSERT_TRUE(feature.IsPropellerActivated());
    EXPECT_TRUE(feature.holder->activeInHierarchy());
    std::vector<std::string> labels;
    for (auto* text : feature.countTexts) labels.push_back(text->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"-1", "", "+1", "+2"}));

    std::vector<Vector2> points;
    float radius = 0.f;
    feature.GetPointValues(points, radius);
    EXPECT_FLOAT_EQ(radius, 3.f);
    ASSERT_EQ(points.size(), 4u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i], feature.pointsTransforms[i]->GetPosition().XY());
        // On the tray, inside its walls.
        EXPECT_LT(std::abs(points[i].x), 5.f);
        EXPECT_GT(points[i].y, 0.f);
        EXPECT_LT(points[i].y, 12.5f);
    }
    auto* jobs = game->runtime().FindObjectOfType<Game::AgentJobController>();
    ASSERT_NE(jobs, nullptr);

    // A falling group standing on the "nothing" point is caught there once, by the controller.
    manager->DestroyAll();
    game->Step();
    AgentGroup& group = FallingGroup();
    const int before = CountGroups();
    for (Game::Agent* jelly : group.InternalAgents()) {
        feature.GetPointValues(points, radius);
        jelly->transform().SetPosition({points[1].x, points[1].y, 0.f});
    }
    game->Step();
    EXPECT_FALSE(group.CanUsePropeller);
    EXPECT_EQ(CountGroups(), before);
    EXPECT_EQ(feature.effects->ShownCount(), 1);
}

// The arm swings by whole degrees from the remote range, each swing the other way round, and
// the labels stay upright while it turns.
TEST_F(PropellerGameTest, SwingsAlternateInDirectionWithAnglesFromTheRange) {
    Start();
    PropellerFeature& feature = Feature();
    std::vector<float> targets{feature.TargetAngle()};
    float previousPivot = feature.PivotAngle();
    bool pivotMoved = false;
    ASSERT_TRUE(game->StepUntil(
        [&] {
            if (feature.TargetAngle() != targets.back()) targets.push_back(feature.TargetAngle());
            pivotMoved |= feature.PivotAngle() != previousPivot;
            for (auto* label : feature.countTransforms) EXPECT_NEAR(label->GetAngleZ(), 0.f, 0.01f);
            return targets.size() >= 5;
        },
        60 * 60));
    EXPECT_TRUE(pivotMoved);
    // The first swing started from 0 before the first step; its target is targets[0].
    const float first = targets[0];
    EXPECT_GE(first, 90.f);
    EXPECT_LT(first, 270.f);
    for (size_t i = 1; i < targets.size(); ++i) {
        const float swing = targets[i] - targets[i - 1];
        const float expectedSign = i % 2 == 1 ? -1.f : 1.f;
        EXPECT_EQ(std::copysign(1.f, swing), expectedSign) << "swing " << i;
        EXPECT_GE(std::abs(swing), 90.f);
        EXPECT_LT(std::abs(swing), 270.f);
        EXPECT_EQ(swing, std::round(swing));
    }
    // Switched off in the scene, the arm stops where it is.
    feature.gameObject().SetActive(false);
    EXPECT_FALSE(feature.IsSwinging());
    const float stoppedAt = feature.PivotAngle();
    game->Step(30);
    EXPECT_EQ(feature.PivotAngle(), stoppedAt);
}

// Remote values the arm cannot swing with are replaced by the built-in ones, said in the log;
// points the remote amounts leave out give nothing and show no label.
TEST_F(PropellerGameTest, UnusableRemoteValuesFallBackAndMissingAmountsGiveNothing) {
    Engine::Log::Capture log;
    Start(3, R"({"propeller_feature_params":{"enabledLevels":[4],"turnValueMin":200,)"
             R"("turnValueMax":100,"turnSpeedMin":0.0,"turnSpeedMax":7.0,"addAmounts":[3]}})");
    PropellerFeature& feature = Feature();
    ASSERT_TRUE(feature.IsPropellerActivated());
    EXPECT_EQ(feature.Remote().turnValueMin, 90);
    EXPECT_EQ(feature.Remote().turnValueMax, 270);
    EXPECT_FLOAT_EQ(feature.Remote().turnSpeedMin, 4.f);
    EXPECT_FLOAT_EQ(feature.Remote().turnSpeedMax, 7.f);
    EXPECT_EQ(log.Errors().size(), 3u);
    std::vector<std::string> labels;
    for (auto* text : feature.countTexts) labels.push_back(text->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"+3", "", "", ""}));
    // The arm still swings.
    const float first = feature.TargetAngle();
    EXPECT_TRUE(game->StepUntil([&] { return feature.TargetAngle() != first; }, 10 * 60));
    manager->DestroyAll();
    game->Step();
    AgentGroup& group = FallingGroup();
    const std::vector<int> before = GroupIds();
    feature.SetResults(group, 3);
    game->Step();
    EXPECT_EQ(GivenSince(before), 0);
    EXPECT_FALSE(feature.IsPopUpOpened());
}

TEST_F(PropellerGameTest, OffItsLevelsThePropellerStaysHiddenAndReachesNothing) {
    Start(0);
    PropellerFeature& feature = Feature();
    EXPECT_FALSE(feature.IsPropellerActivated());
    EXPECT_FALSE(feature.holder->activeInHierarchy());
    std::vector<Vector2> points{{1.f, 1.f}};
    float radius = 7.f;
    feature.GetPointValues(points, radius);
    EXPECT_EQ(points, std::vector<Vector2>(4, Vector2{}));
    EXPECT_EQ(radius, 0.f);
    AgentGroup& group = FallingGroup();
    for (Game::Agent* jelly : group.InternalAgents())
        jelly->transform().SetPosition({0.f, 0.f, 0.f});
    game->Step(2);
    EXPECT_TRUE(group.CanUsePropeller);
}

// Each kind of point: a negative amount pops the group, zero only marks it, a positive amount
// adds that many groups the points cannot catch, and the fourth point's amount waits for the
// pop-up.
TEST_F(PropellerGameTest, EachKindOfPointDoesWhatItsAmountSays) {
    Start(3, R"({"propeller_feature_params":{"enabledLevels":[4],"turnValueMin":90,)"
             R"("turnValueMax":270,"turnSpeedMin":4.0,"turnSpeedMax":7.0,)"
             R"("addAmounts":[-1,0,2,4]}})");
    PropellerFeature& feature = Feature();
    ASSERT_TRUE(feature.IsPropellerActivated());
    manager->DestroyAll();
    game->Step();

    struct Case {
        int point;
        int groupsAdded;  // besides the caught group
        bool caughtStays;
    };
    for (const Case c : {Case{0, 0, false}, Case{1, 0, true}, Case{2, 2, true}, Case{3, 0, true}}) {
        SCOPED_TRACE("point " + std::to_string(c.point));
        manager->DestroyAll();  // room for the gifts: a level-4 group has 20 jellies
        game->Step();
        AgentGroup& group = FallingGroup();
        const int id = group.Id;
        const int before = CountGroups();
        const std::vector<int> earlier = GroupIds();
        feature.SetResults(group, c.point);
        game->Step();
        AgentGroup* caught = manager->GetGroupWithId(id);
        EXPECT_EQ(caught != nullptr, c.caughtStays);
        if (caught) {
            EXPECT_FALSE(caught->CanUsePropeller);
        }
        EXPECT_EQ(CountGroups(), before + c.groupsAdded - (c.caughtStays ? 0 : 1));
        for (AgentGroup* g : manager->Groups()) {
            if (std::find(earlier.begin(), earlier.end(), g->Id) != earlier.end()) continue;
            EXPECT_FALSE(g->CanUsePropeller) << "group " << g->Id;
            EXPECT_EQ(g->LevelingIndex, 0);
        }
    }
    EXPECT_TRUE(feature.IsPopUpOpened());
    EXPECT_EQ(feature.GetCurrentAddAmount(), 4);
    ASSERT_TRUE(game->StepUntil([&] { return PopUpShown(); }, 120));
    EXPECT_EQ(PopUp().countText->text, "+4");
}

// Two catches at the fourth point open one pop-up; a watched video gives its groups, declining
// gives none, and either way the next catch offers again.
TEST_F(PropellerGameTest, TheFourthPointOffersOncePerPopUpAndOnlyAWatchedVideoGives) {
    Start();
    PropellerFeature& feature = Feature();
    manager->DestroyAll();
    game->Step();

    feature.SetResults(FallingGroup(), 3);
    feature.SetResults(FallingGroup(), 3);
    ASSERT_TRUE(game->StepUntil([&] { return PopUpShown(); }, 120));
    game->Step(30);
    EXPECT_EQ(Shown("popup_shown"), 1);
    EXPECT_EQ(PopUp().countText->text, "+2");

    // Declined: nothing, and the flag is down again.
    std::vector<int> since = GroupIds();
    PopUp().NoThanks();
    game->Step(30);
    EXPECT_FALSE(PopUpShown());
    EXPECT_FALSE(feature.IsPopUpOpened());
    EXPECT_EQ(GivenSince(since), 0);
    EXPECT_EQ(Shown("popup_no_thanks"), 1);

    // Offered again; this time the video is watched to the end.
    manager->DestroyAll();
    game->Step();
    feature.SetResults(FallingGroup(), 3);
    ASSERT_TRUE(game->StepUntil([&] { return PopUpShown(); }, 120));
    EXPECT_EQ(Shown("popup_shown"), 2);
    since = GroupIds();
    PopUp().RewardedTapped();
    ASSERT_TRUE(game->StepUntil([&] { return GivenSince(since) > 0; }, 600));
    EXPECT_EQ(GivenSince(since), 2);
    EXPECT_FALSE(feature.IsPopUpOpened());

    // A failed video gives nothing and frees the point too.
    manager->DestroyAll();
    game->Step();
    Engine::Services::RewardedVideoService::Instance().SetMode(
        Engine::Services::RewardedVideoMode::Fail);
    feature.SetResults(FallingGroup(), 3);
    ASSERT_TRUE(game->StepUntil([&] { return PopUpShown(); }, 120));
    since = GroupIds();
    PopUp().RewardedTapped();
    ASSERT_TRUE(game->StepUntil([&] { return !feature.IsPopUpOpened(); }, 600));
    game->Step(60);
    EXPECT_EQ(GivenSince(since), 0);
}

}  // namespace
