#include "game/core/game_manager.h"

#include "core/events/core_events.h"
#include "core/leveling/level_system.h"
#include "game/analytics/morvane_events.h"
#include "game/events/game_events.h"

namespace Game {

using Events::GameEvents;
using KelvraCore::Events::CoreEvents;

void GameManager::OnEnable() {
    CoreEvents::OnLevelLoaded.AddListener(this, &GameManager::OnLevelLoaded);
}

void GameManager::OnDisable() {
    CoreEvents::OnLevelLoaded.RemoveListener(this, &GameManager::OnLevelLoaded);
}

void GameManager::OnLevelLoaded() {
    LevelStarted();
}

void GameManager::LevelStarted() {
    GameEvents::OnLevelStarted.Invoke();
    Analytics::MorvaneEvents::LevelStarted();
}

// Reported before the game hears of it and before the next level loads.
void GameManager::LevelCompleted() {
    Analytics::MorvaneEvents::LevelCompleted();
    GameEvents::OnLevelCompleted.Invoke();
    KelvraCore::Leveling::LevelSystem::NextLevel();
}

}  // namespace Game
