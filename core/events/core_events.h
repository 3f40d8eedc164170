#pragma once

#include "core/events/event_handler.h"

namespace KelvraCore::Events {

// Framework lifecycle events; all are raised on the main thread.
struct CoreEvents {
    template <typename... Args>
    using Event = EventSystem::EventHandler<Args...>;

    static inline Event<> OnUnfocusPauseQuit;
    static inline Event<> OnSceneLoaded;
    static inline Event<> OnLoadingSceneAwake;
    static inline Event<> OnGameSceneAwake;
    static inline Event<> OnGameSceneStart;
    static inline Event<float> MonoUpdate;  // frame delta time in seconds
    static inline Event<> BeforeNewLevelLoading;
    static inline Event<> OnLevelLoaded;
};

}  // namespace KelvraCore::Events
