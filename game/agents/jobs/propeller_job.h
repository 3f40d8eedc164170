#pragma once

#include <cstdint>
#include <span>

#include "game/agents/jobs/agent_params.h"
#include "platform/engine/math.h"

namespace Game {

// Counts which of the propeller's points a falling group's jellies touch: each jelly adds 1 to
// the counter of the nearest point within the radius (a jelly exactly at the radius touches; of
// two points at the same distance the later one wins), and to none when no point is in reach.
struct PropellerJob {
    std::span<const InternalAgentParams> InternalAgents;
    float PropellerRadius = 0.f;
    std::span<const Engine::Vector2> PropellerPoints;
    std::span<int32_t> InternalAgentsInPropellerCount;  // one counter per point

    void Execute(size_t index) const;
    // Every jelly, in ascending order.
    void Run() const;
    // The point the group is caught by: among the points touched by at least minCount jellies the
    // one with the most (on a tie the later one); -1 when there is none.
    static int SelectedPoint(std::span<const int32_t> counts, int32_t minCount);
};

}  // namespace Game
