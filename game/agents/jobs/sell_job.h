#pragma once

#include <cstdint>
#include <span>

#include "game/agents/jobs/agent_params.h"
#include "platform/engine/math.h"

namespace Game {

// Counts a group's jellies standing inside the sell area, up to the number needed to sell it:
// jelly by jelly in ascending order, each one strictly inside the radius adds 1 while the count
// is below SellAreaMinAgentCount.
struct SellJob {
    std::span<const InternalAgentParams> InternalAgents;
    Engine::Vector2 SellAreaPosition;
    float SellAreaRadius = 0.f;
    int32_t SellAreaMinAgentCount = 0;
    std::span<int32_t> InternalAgentsInSellAreaCount;  // one counter

    void Execute(size_t index) const;
    // Every jelly, in ascending order; stops early once the count is reached.
    void Run() const;
};

}  // namespace Game
