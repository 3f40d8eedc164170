#pragma once

#include <cstdint>
#include <span>

#include "game/agents/jobs/agent_params.h"
#include "platform/engine/math.h"

namespace Game {

// What the sale and the elevator jobs share: jelly `index` adds 1 to `count` when it stands
// strictly inside the circle, as long as the count is still below the number needed.
template <class Need>
void CountIfInReach(std::span<const InternalAgentParams> jellies, size_t index,
                    Engine::Vector2 centre, float radius, Need needed, int32_t& count) {
    if (!(count < needed)) return;
    if ((jellies[index].Position - centre).Magnitude() < radius) ++count;
}

// Every jelly in ascending order, stopping once the needed number is reached.
template <class Need>
void CountInReach(std::span<const InternalAgentParams> jellies, Engine::Vector2 centre,
                  float radius, Need needed, int32_t& count) {
    for (size_t i = 0; i < jellies.size() && count < needed; ++i)
        CountIfInReach(jellies, i, centre, radius, needed, count);
}

}  // namespace Game
