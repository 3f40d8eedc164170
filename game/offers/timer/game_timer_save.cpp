#include "game/offers/timer/game_timer_save.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/save/feature_save_impl.h"
#include "platform/engine/log.h"

template class KelvraCore::Save::FeatureSave<Game::Timer::GameTimerSaveData,
                                             KelvraCore::Save::SaveKeys::GameTimer>;

namespace Game::Timer {

namespace {

void LogDamage(const std::string& what) {
    Engine::Log::Error("GameTimerSave: " + what);
}

}  // namespace

GameTimerSave::GameTimerSave() : FeatureSave(GameTimerSaveData{}) {
    if (_saveData.saveVersion == 0) Migrate();
    Sanitize();
}

// Records from before versioning kept only a fractional total; it becomes the whole-second
// total and the time of the first level.
void GameTimerSave::Migrate() {
    float total = _saveData.totalGameTime;
    constexpr float kLimit = static_cast<float>(std::numeric_limits<int32_t>::max() / 2);
    if (!(total >= 0.f) || total > kLimit) {
        LogDamage(fmt::format("the old total {0} is not a play time; it is read as 0", total));
        total = 0.f;
    }
    // A record can only hold whole seconds beside the old total if a later version wrote them:
    // play time is never given back.
    _saveData.gameTimeInSeconds =
        std::max(static_cast<int32_t>(total), _saveData.gameTimeInSeconds);
    _saveData.totalGameTime = -1.f;
    _saveData.levelTimeInSeconds = {{0, _saveData.gameTimeInSeconds}};
    _saveData.saveVersion = GameTimerSaveData::kCurrentVersion;
    Save();
}

// Play time cannot be negative: a damaged value restarts at 0 instead of holding offers back.
void GameTimerSave::Sanitize() {
    if (_saveData.gameTimeInSeconds < 0) {
        LogDamage(
            fmt::format("the total {0} is negative; it is read as 0", _saveData.gameTimeInSeconds));
        _saveData.gameTimeInSeconds = 0;
    }
    for (auto& [level, seconds] : _saveData.levelTimeInSeconds)
        if (seconds < 0) {
            LogDamage(fmt::format("the time {0} of level index {1} is negative; it is read as 0",
                                  seconds, level));
            seconds = 0;
        }
}

int32_t GameTimerSave::LevelTimeInSeconds() const {
    const int32_t* seconds = _saveData.levelTimeInSeconds.Find(_levelIndex);
    return seconds ? *seconds : 0;
}

void GameTimerSave::SetLevelTimeInSeconds(int32_t seconds) {
    _saveData.levelTimeInSeconds.Set(_levelIndex, seconds);
}

void GameTimerSave::SetLevelIndex(int32_t levelIndex) {
    _levelIndex = levelIndex;
    if (_saveData.levelTimeInSeconds.Add(levelIndex, 0)) Save();
}

}  // namespace Game::Timer
