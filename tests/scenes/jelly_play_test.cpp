/*
 * Plays with jelly groups in a headless game: the starting group, a bought group that merges with
 * it, a drag to the wall, a restart from the save and a touch blocked by the UI. Touches are
 * queued as screen points projected from world positions, and a step lets the game act on them.
 * The manager's groups are then compared with the expected level, colour and population, and in
 * two tests with what was saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "core/save/save_system.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/groups/agent_group_save.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/money/money_system.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "support/headless_game.h"

namespace {

using Game::AgentGroup;
using Game::AgentGroupManager;

// Uses the camera's present view, so a point has to be projected again if the camera may have
// moved since.
Engine::Vector2 ScreenOf(Engine::Vector2 world) {
    Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(Engine::Vector3(world));
    return {p.x, p.y};
}

TEST(JellyPlayTest, ANewLevelStartsWithOneSettledGroupOfTheFirstPopulation) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    auto groups = AgentGroupManager::Instance()->Groups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->LevelingIndex, 0);
    EXPECT_EQ(groups[0]->ColoringIndex, 0);
    EXPECT_EQ(groups[0]->AgentCount(), 20);
    EXPECT_EQ(AgentGroupManager::Instance()->AgentCount(), 20);
}

TEST(JellyPlayTest, ABoughtGroupOfTheSameColourLandsOnTheFirstAndTheyMergeIntoLevelOne) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    auto* manager = AgentGroupManager::Instance();
    // The balance before the purchase is kept, so the check is on the price and not on the money a
    // level starts with.
    const double money = Game::MoneySystem::LevelCurrentMoney();
    manager->PurchaseAgentGroup();
    EXPECT_DOUBLE_EQ(Game::MoneySystem::LevelCurrentMoney(), money - 20.0);  // 20 jellies at 1
    ASSERT_EQ(manager->groupCount, 2);
    manager->PurchaseAgentGroup();  // within half a second of the last one: nothing happens
    EXPECT_EQ(manager->groupCount, 2);

    // Nobody steers the new group, so the merge waits until it has fallen onto the first one. The
    // limit of 900 frames ends the wait if they never meet.
    ASSERT_TRUE(game.StepUntil([&] { return manager->groupCount == 1; }, 900));
    AgentGroup* result = manager->Groups()[0];
    EXPECT_EQ(result->LevelingIndex, 1);
    // The merged group no longer has a colour of its own, which is stored as -1.
    EXPECT_EQ(result->ColoringIndex, -1);
    EXPECT_EQ(result->AgentCount(), 30);  // trimmed to the population of level 1
    EXPECT_EQ(manager->AgentCount(), 30);
    // The records are read through a separate save object, so the merge must have reached the save
    // and not just the manager. Two groups of 20 make 40 jellies, and both places must show the
    // trimmed 30.
    Game::AgentGroupSave save(1, "Main", 20);
    auto records = save.GetAgentGroupDataList();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].levelingIndex, 1);
    EXPECT_EQ(records[0].agentCount, 30);
}

TEST(JellyPlayTest, DraggingPullsTheGroupTowardsTheFingerAndStopsAtTheAreaEdge) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    AgentGroup* group = AgentGroupManager::Instance()->Groups()[0];
    // A copy, because the group's own centre moves during the drag.
    const Engine::Vector2 start = group->GroupCenter;
    auto& input = Engine::Input::Service(game.runtime());
    input.Queue({Engine::PointerAction::Down, ScreenOf(start)});
    game.Step();
    ASSERT_TRUE(group->HasInput);
    // Far beyond the left wall and above the floor.
    const Engine::Vector2 far = start + Engine::Vector2{-40.f, 3.f};
    // The same world point is projected again on each frame, so the finger stays there even if the
    // view shifts. 120 frames give the group time to reach the wall.
    for (int frame = 0; frame < 120; ++frame) {
        input.Queue({Engine::PointerAction::Move, ScreenOf(far)});
        game.Step();
    }
    const auto& bounds = Game::AreaExpandingManager::Instance()->PlayAreaBounds();
    EXPECT_FLOAT_EQ(group->TargetPosition.x, bounds.min().x);  // clamped to the edge
    // It followed to the wall: its centre is within a group's width of it.
    EXPECT_LT(group->GroupCenter.x, std::min(start.x - 0.5f, bounds.min().x + 3.f));
    input.Queue({Engine::PointerAction::Up, ScreenOf(far)});
    game.Step();
    EXPECT_FALSE(group->HasInput);
}

TEST(JellyPlayTest, ARestartRestoresTheSameGroupsFromTheSave) {
    auto dir = std::filesystem::temp_directory_path() /
               ("jm-restart-" + std::to_string(std::random_device{}()));
    std::vector<Game::AgentGroupData> before;
    {
        // The block ends this game before the next one starts on the same folder.
        HeadlessGame game(1, "{}", dir);
        ASSERT_TRUE(game.StartLevel());
        auto* manager = AgentGroupManager::Instance();
        manager->CreateMultipleAgentGroup(2, 1);  // a gift: one level-2 group
        game.Step(30);
        // The list is taken in the manager's order, and the comparison after the restart is by
        // position, so the order of the groups has to survive as well.
        for (AgentGroup* g : manager->Groups())
            before.push_back({g->Id, g->LevelingIndex, g->ColoringIndex, g->AgentCount()});
    }  // quitting writes the save file
    {
        HeadlessGame game(2, "{}", dir);
        // Read as soon as the game scene has restored the groups, before a restored group of a
        // sellable level can land in the sell circle.
        game.Boot();
        ASSERT_TRUE(game.StepUntil([&] { return game.InGameScene(); }));
        game.Step();
        std::vector<Game::AgentGroupData> after;
        for (AgentGroup* g : AgentGroupManager::Instance()->Groups())
            after.push_back({g->Id, g->LevelingIndex, g->ColoringIndex, g->AgentCount()});
        EXPECT_EQ(after, before);
        // One starting group and one gift. Without this check two empty lists would count as a
        // match.
        EXPECT_EQ(before.size(), 2u);
    }
    // With an error code a folder that cannot be removed does not throw and so does not fail the
    // test.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST(JellyPlayTest, ATouchThatStartsOverTheUIPicksNothing) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    auto& rt = game.runtime();
    // A panel over the whole screen, as a pop-up would be.
    auto& canvas = rt.CreateObject("Panel");
    canvas.AddComponent<Engine::UI::Canvas>();
    auto& panel = Engine::UI::CreateUIObject(rt, "Blocker", &canvas);
    // Anchors at opposite corners with no extra size stretch the panel over the whole of its
    // parent.
    panel.anchorMin = {0.f, 0.f};
    panel.anchorMax = {1.f, 1.f};
    panel.sizeDelta = {0.f, 0.f};
    panel.gameObject().AddComponent<Engine::UI::Image>();
    game.Step();

    AgentGroup* group = AgentGroupManager::Instance()->Groups()[0];
    auto& input = Engine::Input::Service(rt);
    input.Queue({Engine::PointerAction::Down, ScreenOf(group->GroupCenter)});
    game.Step();
    // The finger stays down over the group for ten frames, because a touch that began on the panel
    // must not pick the group up later either.
    for (int i = 0; i < 10; ++i) {
        input.Queue({Engine::PointerAction::Move, ScreenOf(group->GroupCenter)});
        game.Step();
    }
    EXPECT_FALSE(group->HasInput);
    // Ends the blocked touch, so the next press counts as a new one.
    input.Queue({Engine::PointerAction::Up, ScreenOf(group->GroupCenter)});
    game.Step();

    panel.gameObject().SetActive(false);  // without the panel the same touch picks the group
    input.Queue({Engine::PointerAction::Down, ScreenOf(group->GroupCenter)});
    game.Step();
    EXPECT_TRUE(group->HasInput);
}

}  // namespace
