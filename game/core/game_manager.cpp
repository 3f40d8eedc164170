#include "game/core/game_manager.h"

#include "core/events/core_events.h"
#include "game/events/game_events.h"

namespace Game {

using Events::GameEvents;
using KelvraCore::Events::CoreEvents;

void GameManager::OnEnable() { CoreEvents::OnLevelLoaded.AddListener(this, &GameManager::OnLevelLoaded); }

void GameManager::OnDisable() {
    CoreEvents::OnLevelLoaded.RemoveListener(this, &GameManager::OnLevelLoaded);
}

void GameManager::OnLevelLoaded() { LevelStarted(); }

void GameManager::LevelStarted() { GameEvents::OnLevelStarted.Invoke(); }

void GameManager::LevelCompleted() { GameEvents::OnLevelCompleted.Invoke(); }

}  // namespace Game
