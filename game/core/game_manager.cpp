#include "game/core/game_manager.h"

#include "core/events/core_events.h"
#include "core/leveling/level_system.h"
#include "core/save/save_keys.h"
#include "core/save/save_system.h"
#include "game/analytics/morvane_events.h"
#include "game/events/game_events.h"
#include "platform/engine/runtime.h"
#include "platform/storage/crash_points.h"

namespace Game {

using Events::GameEvents;
using KelvraCore::Events::CoreEvents;
using KelvraCore::Leveling::LevelSystem;
using KelvraCore::Save::SaveKeys;
using KelvraCore::Save::SaveSystem;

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
    if (_isLevelCompleting) return;  // the level is already paid for
    _isLevelCompleting = true;
    Analytics::MorvaneEvents::LevelCompleted();
    GameEvents::OnLevelCompleted.Invoke();
    StoreNextLevel();
    Engine::Runtime::Current().StartSequence(LoadNextLevelAfter(LEVEL_END_DELAY), this);
}

// The paid level must survive the celebration: the index the level change will move to goes into
// the save file now, with the payment, so a game killed before the next level loads starts there.
// The level system's own index moves only with the scene change, so everything this scene still
// saves belongs to the level being left.
void GameManager::StoreNextLevel() {
    Engine::Storage::CrashPoints::Reached("level_change/paid");
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, LevelSystem::NextLevelIndex());
    SaveSystem::WriteSaveDataToFile();
}

Engine::Sequence GameManager::LoadNextLevelAfter(float seconds) {
    co_await Engine::WaitSeconds{seconds};
    LevelSystem::NextLevel();
}

}  // namespace Game
