#pragma once

#include <cstdint>

#include "platform/engine/math.h"

namespace Game {

// A jelly of the group being computed, as the jobs see it.
struct InternalAgentParams {
    Engine::Vector2 Position;
    int32_t IsSelected = 0;
    Engine::Vector2 Velocity;
};

// A jelly of another group.
struct ExternalAgentParams {
    int32_t LevelingIndex = 0;
    int32_t ColoringIndex = 0;
    int32_t Id = 0;  // of the jelly's group
    Engine::Vector2 Position;
};

}  // namespace Game
