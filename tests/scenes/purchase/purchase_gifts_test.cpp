/*
 * Buys one agent group under different pairs of gift chances and compares what the purchase leaves
 * behind: the price, the groups at each leveling index, the custom analytics events and the
 * particle effects. Each case gets its own game, whose tray is emptied and enlarged and whose
 * analytics are cleared just before the purchase, so whatever is counted afterwards comes from
 * that purchase. The chances are left alone or set to exactly 0 or 1, which keeps the outcome
 * independent of luck.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/particle_pool.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/money/money_system.h"
#include "scenes/selling/sale_scene.h"

namespace {

using Game::AgentGroup;
using Game::AgentGroupManager;
using SaleScene::Calls;

// The pooled effect of the given template that is playing now, if any.
Game::ParticlePool* PlayingEffect(HeadlessGame& game, const std::string& name) {
    // Idle copies are searched as well and dropped by the activity check; the name is matched by
    // substring, so a copy with a longer name than its template still counts.
    for (auto* pool : game.runtime().FindObjectsOfType<Game::ParticlePool>(true))
        if (pool->gameObject().activeInHierarchy() &&
            pool->gameObject().name().find(name) != std::string::npos)
            return pool;
    return nullptr;
}

// A purchase with the two gift upgrades at the given chances (none: not activated).
TEST(PurchaseGiftsTest, TheUpgradeChancesAddAFreeGroupOfAnyColourAndAFreeLevelOneGroup) {
    struct Case {
        const char* name;
        // An empty optional leaves the manager's own chance function in place, while 0.f installs
        // one that returns zero.
        std::optional<float> colouring, leveling;
        int levelZeroGroups, levelOneGroups;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"not activated", {}, {}, 1, 0, {}},
        {"chances of zero", 0.f, 0.f, 1, 0, {}},
        {"a certain free colour", 1.f, {}, 2, 0, {"major_upgrade_used_add_jelly_color"}},
        {"a certain free level", {}, 1.f, 1, 1, {"major_upgrade_used_add_jelly_sellable"}},
        {"both",
         1.f,
         1.f,
         2,
         1,
         {"major_upgrade_used_add_jelly_color", "major_upgrade_used_add_jelly_sellable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessGame game;
        ASSERT_TRUE(game.StartLevel());
        auto* manager = AgentGroupManager::Instance();
        manager->DestroyAll();
        // A large tray, so both extra groups have room (what happens without it is the tray's
        // own test).
        Game::AreaExpandingManager::Instance()->SetToMaxAreaExpand();
        game.Step();
        SaleScene::ClearAnalytics(game);
        if (c.colouring) manager->freeColoringChance = [v = *c.colouring] { return v; };
        if (c.leveling) manager->freeLevelingChance = [v = *c.leveling] { return v; };
        const double money = Game::MoneySystem::LevelCurrentMoney();

        manager->PurchaseAgentGroup();
        // The gifts cost nothing: in the last case three groups arrive, yet 20 is taken once.
        EXPECT_DOUBLE_EQ(Game::MoneySystem::LevelCurrentMoney(), money - 20.0) << "one price";
        int levelZero = 0, levelOne = 0;
        for (AgentGroup* g : manager->Groups()) {
            levelZero += g->LevelingIndex == 0;
            levelOne += g->LevelingIndex == 1;
        }
        EXPECT_EQ(levelZero, c.levelZeroGroups);
        EXPECT_EQ(levelOne, c.levelOneGroups);
        std::vector<std::string> events;
        for (const auto& call : SaleScene::AnalyticsCalls(game))
            if (call.value("call", "") == "custom") events.push_back(call["name"]);
        // The order counts too: with both gifts, the colour event must come before the level
        // event.
        EXPECT_EQ(events, c.events);
        // A second level-zero group exists only when the free colour was given, so the count
        // doubles as the flag for its effect.
        EXPECT_EQ(PlayingEffect(game, "FreeColoringJellyParticle") != nullptr,
                  c.levelZeroGroups == 2);
        EXPECT_EQ(PlayingEffect(game, "FreeBronzeJellyParticle") != nullptr, c.levelOneGroups == 1);
    }
}

}  // namespace
