#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/core_events.h"
#include "core/leveling/level_system.h"
#include "game/events/game_events.h"
#include "support/headless_game.h"

namespace {

using Game::Events::GameEvents;
using KelvraCore::Events::CoreEvents;
using KelvraCore::Leveling::LevelSystem;

// What one reload of the game scene could leave behind: objects, and listeners on the hubs that
// outlive every scene (a scene manager that never unsubscribes, a duplicate that subscribes).
struct Leftovers {
    size_t objects;
    std::vector<size_t> listeners;
    bool operator==(const Leftovers&) const = default;
};

Leftovers Count(HeadlessGame& game) {
    return {
        game.runtime().objectCount(),
        {GameEvents::OnLevelStarted.ListenerCount(), GameEvents::OnLevelCompleted.ListenerCount(),
         GameEvents::OnAreaExpandValuesCreated.ListenerCount(),
         GameEvents::OnAreaExpanded.ListenerCount(), GameEvents::OnMoneyChanged.ListenerCount(),
         GameEvents::OnAgentGroupAfterSold.ListenerCount(),
         CoreEvents::OnLevelLoaded.ListenerCount(), CoreEvents::OnUnfocusPauseQuit.ListenerCount(),
         CoreEvents::OnGameSceneAwake.ListenerCount(), CoreEvents::MonoUpdate.ListenerCount(),
         LevelSystem::OnLevelIndexChanged.ListenerCount()}};
}

// The soak's level changes in little: the game scene reloaded again and again holds the same
// objects and the same listeners each time.
TEST(ReloadSoakTest, ReloadingTheGameSceneLeavesNothingBehind) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    auto reload = [&] {
        game.runtime().LoadScene(Scenes::kGameScene);
        game.Step(3);  // the reload, the copies' removal, the first frame of the new scene
        ASSERT_TRUE(game.InGameScene());
    };
    reload();
    const Leftovers first = Count(game);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("reload " + std::to_string(i + 2));
        reload();
        const Leftovers now = Count(game);
        EXPECT_EQ(now.objects, first.objects);
        EXPECT_EQ(now.listeners, first.listeners);
    }
}

}  // namespace
