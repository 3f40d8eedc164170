#pragma once

#include "core/events/event_handler.h"

namespace Game::Features {

// What the level features tell the tutorials: the elevator's rides and deliveries, and the
// chest's stick and opening.
struct FeaturesEvents {
    using Event = KelvraCore::EventSystem::EventHandler<>;

    static inline Event OnElevatorActivated;
    static inline Event OnElevatorDeactivated;
    static inline Event OnElevatorCollectedJelly;
    static inline Event OnChestCanBeOpened;
    static inline Event OnChestCanNotBeOpened;
    static inline Event OnChestOpened;
};

}  // namespace Game::Features
