#pragma once

#include "core/events/event_handler.h"

namespace Game::Events {

// Notifications of the creative menu's switches.
struct CreativeMenuEvents {
    template <typename... Args>
    using Event = KelvraCore::EventSystem::EventHandler<Args...>;

    // The show-rewarded switch was changed to the value.
    static inline Event<bool> OnShowRewardedsChanged;
};

}  // namespace Game::Events
