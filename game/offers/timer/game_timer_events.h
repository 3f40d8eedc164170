#pragma once

#include "core/events/event_handler.h"
#include "game/offers/timer/timed_action.h"

namespace Game::Timer {

// Play-time notifications, published by GameTimer once per advanced second.
struct GameTimerEvents {
    template <typename... Args>
    using Event = KelvraCore::EventSystem::EventHandler<Args...>;

    static inline Event<int> OnGameTimeInSeconds;   // total play seconds
    static inline Event<int> OnGameTimeInMinutes;   // total play minutes
    static inline Event<int> OnLevelTimeInSeconds;  // play seconds in the current level
    static inline TimedAction GameSecondsTimedAction;
    static inline TimedAction GameMinutesTimedAction;
    static inline TimedAction LevelSecondsTimedAction;
    static inline TimedAction LevelMinutesTimedAction;
    static inline Event<> OnTick;

    // Empties the four schedulers, as at process start (tests). The events' listeners belong to
    // components, which remove themselves.
    static void ResetState() {
        GameSecondsTimedAction.Clear();
        GameMinutesTimedAction.Clear();
        LevelSecondsTimedAction.Clear();
        LevelMinutesTimedAction.Clear();
    }
};

}  // namespace Game::Timer
