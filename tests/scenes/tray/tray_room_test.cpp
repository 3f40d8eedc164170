// The tray never locks up: groups settle wherever they come to rest, groups given without a
// capacity check stop where the tray is full, and a player with nothing left to do gets help.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/agents/agent.h"
#include "game/agents/agent_generator.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/agents/metrics/crowd_metrics.h"
#include "game/agents/settings/agent_settings.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/buttons/possibility_free_jelly_button.h"
#include "game/economy/money/money_system.h"
#include "platform/engine/log.h"
#include "scenes/selling/sale_scene.h"

namespace {

using Game::AgentGroup;
using Game::AgentGroupManager;

constexpr float kFrame = 1.f / 60.f;

float MeanSpeed(AgentGroup& group) {
    float sum = 0.f;
    for (Game::Agent* agent : group.InternalAgents()) sum += agent->CachedVelocity().Magnitude();
    return group.InternalAgents().empty() ? 0.f : sum / float(group.InternalAgents().size());
}

// A game whose level has begun with its groups gone, ready for a scene of the test's own.
struct EmptyTray {
    HeadlessGame game;
    AgentGroupManager* manager = nullptr;
    explicit EmptyTray(int colours = 1) {
        EXPECT_TRUE(game.StartLevel());
        manager = AgentGroupManager::Instance();
        if (colours > 1) Game::AgentLevelingManager::Instance()->SetColoringLevel(colours);
        manager->DestroyAll();
        game.Step(40);  // past the spawn rate of the first group
        SaleScene::ClearAnalytics(game);
    }
    AgentGroup& Colour(int colour) {
        Engine::Vector3 centre;
        return manager->CreateColoringGroup(colour, centre);
    }
    void SetMoney(double money) {
        const double now = Game::MoneySystem::LevelCurrentMoney();
        if (money < now) Game::MoneySystem::Spend(now - money, "test");
        if (money > now) Game::MoneySystem::Earn(money - now, "test");
    }
};

TEST(TrayRoomTest, AGroupThatComesToRestAboveTheActivationHeightStillSettles) {
    EmptyTray tray;
    // Nothing is ever below the activation height now, as on top of a pile that reached it.
    Game::AreaExpandingManager::Instance()->agentGroupsActivatePoint->localPosition.y = -1000.f;
    AgentGroup& group = tray.Colour(0);

    float fastest = 0.f;
    int restingFrames = 0;
    ASSERT_TRUE(tray.game.StepUntil(
        [&] {
            if (group.IsActivated) return true;
            const float speed = MeanSpeed(group);
            fastest = std::max(fastest, speed);
            restingFrames = speed < AgentGroup::kRestSpeed ? restingFrames + 1 : 0;
            return false;
        },
        int(AgentGroup::kLatestActivation / kFrame) + 10));
    EXPECT_GT(fastest, 2.f) << "it fell first";
    // Settled by resting, not in mid-fall and not only by the latest-activation rule.
    EXPECT_GE(float(restingFrames) * kFrame, AgentGroup::kRestDuration - 2 * kFrame);
    EXPECT_LT(group.GroupCenter.y, 6.f) << "it lies near the floor";
}

TEST(TrayRoomTest, GroupsBoughtInQuickSuccessionAppearClearOfEachOther) {
    EmptyTray tray(5);
    Game::AreaExpandingManager::Instance()->ExpandAreaFree();
    tray.game.Step(2);
    // Bought faster than it falls away, the second appears where the first is not.
    for (int colour = 0; colour < 2; ++colour) {
        tray.Colour(colour);
        const Game::CrowdMetrics crowd = Game::MeasureCrowd(Game::CrowdOf(*tray.manager), 1.f);
        EXPECT_LT(crowd.overlapMax, 0.1) << "group " << colour + 1;
    }
}

TEST(TrayRoomTest, APurchaseWaitsAMomentUntilTheNewGroupHasRoomToAppear) {
    EmptyTray tray(5);
    tray.SetMoney(1000.0);
    tray.manager->PurchaseAgentGroup();
    ASSERT_EQ(tray.manager->groupCount, 1);
    // Bought again as soon as the spawn rate allows, while the first group is still falling
    // through the small tray's spawn area: it appears once it can do so clear of the first.
    tray.game.Step(int(Game::AgentGenerator::SPAWN_RATE / kFrame) + 1);
    int frames = 0;
    ASSERT_TRUE(tray.game.StepUntil(
        [&] {
            ++frames;
            tray.manager->PurchaseAgentGroup();
            return tray.manager->groupCount == 2;
        },
        int(Game::AgentGenerator::kLongestSpawnWait / kFrame) + 2));
    const Game::CrowdMetrics crowd = Game::MeasureCrowd(Game::CrowdOf(*tray.manager), 1.f);
    EXPECT_LT(crowd.overlapMax, 0.1) << "after " << frames << " frames";
    EXPECT_NEAR(Game::MoneySystem::LevelCurrentMoney(), 1000.0 - 2 * 20.0, 1e-9)
        << "only what was bought was paid";
}

TEST(TrayRoomTest, TwoEqualGroupsMergeOnlyOnceBothHaveLanded) {
    EmptyTray tray;
    Game::AreaExpandingManager::Instance()->agentGroupsActivatePoint->localPosition.y = -1000.f;
    AgentGroup& lower = tray.Colour(0);
    AgentGroup& upper = tray.Colour(0);
    SaleScene::Arrange(lower, -2.f, 0.5f, 5);
    SaleScene::Arrange(upper, -2.f, 4.5f, 5);  // touching the lower one's top row
    upper.IsActivated = false;                 // still on its way down
    int frames = 0;
    ASSERT_TRUE(
        tray.game.StepUntil([&] { return tray.manager->groupCount == 1 || (++frames, false); },
                            int(AgentGroup::kLatestActivation / kFrame) + 60));
    // In touch from the first frame, but merged only once the upper one had rested and landed.
    EXPECT_GE(float(frames) * kFrame, AgentGroup::kRestDuration - 2 * kFrame);
    EXPECT_EQ(tray.manager->Groups().front()->LevelingIndex, 1);
}

TEST(TrayRoomTest, GroupsGivenWithoutACapacityCheckStopWhereTheTrayIsFull) {
    EmptyTray tray;
    tray.Colour(0);
    const int limit = Game::AreaExpandingManager::Instance()->GetAgentCountLimit();
    ASSERT_EQ(tray.manager->ShowLimit(), limit);
    const int fitting = 20 + 20 * ((limit - 20) / 20);  // whole groups of 20 only
    ASSERT_LT((fitting - 20) / 20, 5) << "the five free groups do not all fit";
    auto* offer = Game::PossibilityFreeJellyButton::Instance();
    ASSERT_NE(offer, nullptr);
    tray.game.Step(40);  // past the spawn rate again
    ASSERT_TRUE(offer->mainButtonGo->activeSelf()) << "the free jelly is offered while it fits";

    Engine::Log::Capture log;
    tray.manager->PurchaseAgentGroupFree(5);
    EXPECT_EQ(tray.manager->AgentCount(), fitting) << "as many of the five as fit";
    tray.manager->CreateMultipleAgentGroup(2, 2);
    tray.manager->CreateFromPropeller(1);
    EXPECT_EQ(tray.manager->AgentCount(), fitting) << "gifts and catches wait for room";
    const bool warned = std::any_of(log.Lines().begin(), log.Lines().end(), [](const auto& l) {
        return l.text.find("held back") != std::string::npos;
    });
    EXPECT_TRUE(warned);

    tray.game.Step();
    EXPECT_FALSE(offer->mainButtonGo->activeSelf()) << "no free jelly the tray cannot show";
}

TEST(TrayRoomTest, TheStuckHelpReachesAPlayerWithNothingLeftToDo) {
    struct Case {
        const char* name;
        std::vector<int> colours;  // level-0 groups on the tray
        double money;
        int helpGroups;
    };
    const Case cases[] = {
        {"all sold, money for one group", {}, 30.0, 1},
        {"all sold, no money", {}, 5.0, 2},
        {"a full tray of colours that cannot pair, money for two", {0, 1, 2}, 45.0, 1},
        {"a pair to merge", {1, 1}, 10.0, 0},
        {"money for two groups and room", {0, 1}, 45.0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EmptyTray tray(4);
        for (int colour : c.colours) tray.Colour(colour);
        tray.SetMoney(c.money);
        const int before = tray.manager->groupCount;

        // Nothing happens in the tray meanwhile: no area change, sale or merge to prompt it.
        tray.game.Step(int(AgentGroupManager::kStuckCheckInterval / kFrame) + 2);
        if (c.helpGroups > 0) {
            EXPECT_EQ(tray.manager->groupCount - before, c.helpGroups);
        }
        EXPECT_EQ(int(SaleScene::Calls(tray.game, "custom", "no_money_help").size()), c.helpGroups);
        if (c.helpGroups > 0 && !c.colours.empty()) {
            // The help matches a colour on the tray, so the player has a pair to merge.
            const AgentGroup* help = tray.manager->Groups().back();
            EXPECT_NE(std::find(c.colours.begin(), c.colours.end(), help->ColoringIndex),
                      c.colours.end());
        }
    }
}

TEST(TrayRoomTest, ARestartLaysTheSavedGroupsOutSideBySideInsteadOfInAHeap) {
    auto dir = std::filesystem::temp_directory_path() /
               ("jm-restore-" + std::to_string(std::random_device{}()));
    {
        HeadlessGame game(1, "{}", dir);
        ASSERT_TRUE(game.StartLevel());
        Game::AreaExpandingManager::Instance()->SetToMaxAreaExpand();
        Game::AgentLevelingManager::Instance()->SetColoringLevel(5);
        auto* manager = AgentGroupManager::Instance();
        Engine::Vector3 centre;
        for (int colour = 1; colour < 5; ++colour) manager->CreateColoringGroup(colour, centre);
        manager->CreateLevelingGroup(3, centre);
        game.Step(240);
        ASSERT_EQ(manager->groupCount, 6);
    }  // quitting writes the save file
    {
        HeadlessGame game(2, "{}", dir);
        game.Boot();
        ASSERT_TRUE(game.StepUntil([&] { return game.InGameScene(); }));
        game.Step();
        auto* manager = AgentGroupManager::Instance();
        ASSERT_EQ(manager->groupCount, 6);
        const float diameter = Game::AgentSettings::Get()->colliderSize;
        // No group starts inside or against another.
        EXPECT_DOUBLE_EQ(Game::MeasureCrowd(Game::CrowdOf(*manager), diameter).cohesion, 1.0);
        game.Step(180);
        EXPECT_GE(Game::MeasureCrowd(Game::CrowdOf(*manager), diameter).cohesion, 0.9);
        for (AgentGroup* g : manager->Groups()) EXPECT_TRUE(g->IsActivated);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace
