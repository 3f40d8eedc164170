#pragma once

#include <cstdint>
#include <span>

#include "game/agents/jobs/agent_params.h"
#include "platform/engine/math.h"

namespace Game {

// Counts a dragged group's jellies that have reached the elevator, up to the number it takes:
// jelly by jelly in ascending order, each one strictly inside the radius around the collect
// point adds 1 while the count is below ElevatorMinAgentCount.
struct ElevatorJob {
    std::span<const InternalAgentParams> InternalAgents;
    Engine::Vector2 ElevatorPosition;
    float ElevatorRadius = 0.f;
    float ElevatorMinAgentCount = 0.f;
    std::span<int32_t> InternalAgentsInElevatorCount;  // one counter

    void Execute(size_t index) const;
    // Every jelly, in ascending order; stops early once the count is reached.
    void Run() const;
};

}  // namespace Game
