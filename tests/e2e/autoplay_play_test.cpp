#include <gtest/gtest.h>

#include "app/autoplay/autoplayer.h"
#include "app/autoplay/observer.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/economy/money/money_system.h"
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

// With money and room the player buys through the add-jelly button on the screen: the game sees
// a tap, spends the price and drops a group in.
TEST(AutoplayPlayTest, ThePlayerBuysJelliesByTappingTheButton) {
    HeadlessGame game(3);
    game.Boot();
    ASSERT_TRUE(game.StepUntil([&] { return game.InGameScene() && AllSettled(); }));
    auto* manager = AgentGroupManager::Instance();
    ASSERT_GE(Game::MoneySystem::LevelCurrentMoney(), 20.0);
    Engine::Input::Service(game.runtime()).AddSource(std::make_unique<Autoplayer>(uint64_t{5}));
    // A free jelly may come and be sold first: the purchase is the frame the money drops by 20.
    double before = Game::MoneySystem::LevelCurrentMoney(), drop = 0.0;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            const double now = Game::MoneySystem::LevelCurrentMoney();
            drop = before - now;
            before = now;
            return drop > 0.5;
        },
        60 * 20));
    EXPECT_DOUBLE_EQ(drop, 20.0);          // the price of one group
    EXPECT_GE(manager->AgentCount(), 20);  // the new group is in, alone or merged
}

}  // namespace
