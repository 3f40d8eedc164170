/*
 * Turns frame time into whole seconds of total and per-level play time, saves them and publishes
 * them. A level change loads the counters from the record and starts the counting; from then on
 * Update feeds Advance, which adds up fractions in _gameTimer, and SecondCheck acts once a whole
 * second is reached.
 */
#include "game/offers/timer/game_timer.h"

#include <cmath>
#include <limits>

#include "core/leveling/level_system.h"
#include "game/offers/timer/game_timer_events.h"
#include "platform/engine/time.h"

namespace Game::Timer {

using KelvraCore::Leveling::LevelSystem;

void GameTimer::InstanceAwake() {
    _save.emplace();
    LevelSystem::OnLevelIndexChanged.AddListener(this, &GameTimer::OnLevelIndexChanged);
    subscribed_ = true;
}

void GameTimer::InstanceDestroy() {
    if (subscribed_)
        LevelSystem::OnLevelIndexChanged.RemoveListener(this, &GameTimer::OnLevelIndexChanged);
    subscribed_ = false;
}

void GameTimer::OnLevelIndexChanged() {
    if (!_save) return;
    // The level is set first, because the level time read below is the one stored for the current
    // level.
    _save->SetLevelIndex(LevelSystem::LevelIndex());
    gameTimeInSeconds = _save->GameTimeInSeconds();
    gameTimeInMinutes = gameTimeInSeconds / 60;
    levelTimeInSeconds = _save->LevelTimeInSeconds();
    levelTimeInMinutes = levelTimeInSeconds / 60;

    // Only the four schedulers are invoked on a load; the second and minute events and OnTick wait
    // for time to advance.
    GameTimerEvents::GameSecondsTimedAction.Invoke(gameTimeInSeconds);
    GameTimerEvents::GameMinutesTimedAction.Invoke(gameTimeInMinutes);
    GameTimerEvents::LevelSecondsTimedAction.Invoke(levelTimeInSeconds);
    GameTimerEvents::LevelMinutesTimedAction.Invoke(levelTimeInMinutes);

    // Counting resumes from a whole second, so a fraction gathered before the level change is
    // dropped: 125.7 becomes 125.
    _gameTimer = gameTimeInSeconds;
    loaded_ = true;
}

void GameTimer::Update() {
    Advance(Engine::Time::deltaTime());
}

// The negated comparison also turns away a NaN delta, which would otherwise spoil the total for
// good.
void GameTimer::Advance(float deltaSeconds) {
    // Nothing counts before the first level change has loaded the stored counters.
    if (!loaded_ || !(deltaSeconds > 0.f)) return;
    _gameTimer += deltaSeconds;
    SecondCheck();
}

void GameTimer::SecondCheck() {
    constexpr double kMaxSeconds = std::numeric_limits<int32_t>::max();
    // The cap keeps the conversion to int within range; once it is reached the counters stand
    // still.
    const int whole = static_cast<int>(std::min(std::floor(_gameTimer), kMaxSeconds));
    if (gameTimeInSeconds >= whole) return;

    // A long frame can cross several seconds: going from 10 to 13.2 adds 3 to the level time and
    // publishes 13 once.
    levelTimeInSeconds += whole - gameTimeInSeconds;
    gameTimeInSeconds = whole;
    _save->SetGameTimeInSeconds(gameTimeInSeconds);
    _save->SetLevelTimeInSeconds(levelTimeInSeconds);
    _save->Save();

    if (gameTimeInSeconds / 60 > gameTimeInMinutes) {
        gameTimeInMinutes = gameTimeInSeconds / 60;
        GameTimerEvents::OnGameTimeInMinutes.Invoke(gameTimeInMinutes);
        GameTimerEvents::GameMinutesTimedAction.Invoke(gameTimeInMinutes);
    }
    // Level minutes turn over on their own, since a level can begin in the middle of a game
    // minute.
    if (levelTimeInSeconds / 60 > levelTimeInMinutes) {
        levelTimeInMinutes = levelTimeInSeconds / 60;
        GameTimerEvents::LevelMinutesTimedAction.Invoke(levelTimeInMinutes);
    }
    GameTimerEvents::OnGameTimeInSeconds.Invoke(gameTimeInSeconds);
    GameTimerEvents::OnLevelTimeInSeconds.Invoke(levelTimeInSeconds);
    GameTimerEvents::GameSecondsTimedAction.Invoke(gameTimeInSeconds);
    GameTimerEvents::LevelSecondsTimedAction.Invoke(levelTimeInSeconds);
    GameTimerEvents::OnTick.Invoke();
}

}  // namespace Game::Timer
