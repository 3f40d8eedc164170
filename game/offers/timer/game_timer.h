#pragma once

#include <optional>

#include "core/singleton/singleton.h"
#include "game/offers/timer/game_timer_save.h"

namespace Game::Timer {

// Play time, the clock of every timed offer: the total and the current level's, in whole seconds,
// advanced by the game's frame time and kept in the save file. Every advanced second is published
// on GameTimerEvents. Lives for the whole run and must exist before the level system's first
// level-index change, which loads the counters.
class GameTimer : public PersistentSingleton<GameTimer> {
public:
    int GameTimeInSeconds() const { return gameTimeInSeconds; }
    int GameTimeInMinutes() const { return gameTimeInMinutes; }
    int LevelTimeInSeconds() const { return levelTimeInSeconds; }
    int LevelTimeInMinutes() const { return levelTimeInMinutes; }

    // One frame's worth of play time; Update passes the frame's scaled delta time. Ignored until
    // the first level-index change has loaded the counters.
    void Advance(float deltaSeconds);

protected:
    void InstanceAwake() override;
    void Update() override;
    void InstanceDestroy() override;

private:
    void OnLevelIndexChanged();
    void SecondCheck();

    int gameTimeInSeconds = 0;
    int gameTimeInMinutes = 0;
    int levelTimeInSeconds = 0;
    int levelTimeInMinutes = 0;
    // The running total in fractional seconds. Double, not float: a float total stops adding
    // frame times correctly after about a day and a half of play.
    double _gameTimer = 0.0;
    std::optional<GameTimerSave> _save;
    bool subscribed_ = false;
    bool loaded_ = false;  // the counters came from the record
};

}  // namespace Game::Timer
