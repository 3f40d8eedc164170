/*
 * Declares the program-wide events, all without arguments, that tell listeners how a rewarded
 * video begins, succeeds or fails.
 */
#pragma once

#include "core/events/event_handler.h"

namespace Game::Events {

// Rewarded-video notifications.
struct AdEvents {
    template <typename... Args>
    using Event = KelvraCore::EventSystem::EventHandler<Args...>;

    static inline Event<> OnRewardedBegin;
    static inline Event<> OnRewardedSucceeded;
    static inline Event<> OnRewardedFailed;
};

}  // namespace Game::Events
