#include <gtest/gtest.h>

#include "app/autoplay/autoplayer.h"
#include "app/autoplay/observer.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "support/headless_game.h"

namespace {

using App::Autoplay::Autoplayer;
using Game::AgentGroup;
using Game::AgentGroupManager;

bool AllSettled() {
    auto* manager = AgentGroupManager::Instance();
    if (!manager || manager->groupCount == 0) return false;
    for (AgentGroup* g : manager->Groups())
        if (!g->IsActivated) return false;
    return true;
}

TEST(AutoplayPlayTest, TheObserverSeesTheLevelAsItStands) {
    HeadlessGame game;
    game.Boot();
    ASSERT_TRUE(game.StepUntil([&] { return game.InGameScene() && AllSettled(); }));
    auto s = App::Autoplay::Observe(game.runtime());
    ASSERT_TRUE(s.inGame);
    ASSERT_EQ(s.groups.size(), 1u);
    const AgentGroup* group = AgentGroupManager::Instance()->Groups()[0];
    EXPECT_EQ(s.groups[0].id, group->Id);
    EXPECT_EQ(s.groups[0].jellyCount(), 20);
    EXPECT_TRUE(s.groups[0].activated);
    EXPECT_EQ(s.agentCount, 20);
    EXPECT_EQ(s.population(0), 20);
    EXPECT_GT(s.agentLimit, s.agentCount);
    EXPECT_GT(s.maxLevelingIndex(), 1);
}

// Two equal groups on the play area: the player brings them together with the pointer alone.
TEST(AutoplayPlayTest, ThePlayerDragsEqualGroupsTogetherUntilTheyMerge) {
    HeadlessGame game(3);
    game.Boot();
    ASSERT_TRUE(game.StepUntil([&] { return game.InGameScene() && AllSettled(); }));
    auto* manager = AgentGroupManager::Instance();
    manager->CreateMultipleAgentGroup(1, 1);
    ASSERT_TRUE(game.StepUntil(&AllSettled));
    game.Step(20);
    manager->CreateMultipleAgentGroup(1, 1);
    ASSERT_TRUE(game.StepUntil(&AllSettled));

    auto& player = Engine::Input::Service(game.runtime())
                       .AddSource(std::make_unique<Autoplayer>(uint64_t{5}));
    auto levelTwo = [&] {
        for (AgentGroup* g : manager->Groups())
            if (g->LevelingIndex == 2) return true;
        return false;
    };
    ASSERT_TRUE(game.StepUntil(levelTwo, 60 * 8));
    EXPECT_GE(player.gestures().dragsReleased(), 1);
    // The finger came off: nothing stays dragged.
    game.Step(30);
    for (AgentGroup* g : manager->Groups()) EXPECT_FALSE(g->HasInput);
}

}  // namespace
