#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "game/agents/jobs/agent_main_job.h"

namespace Game {

class AgentGroup;

// What every group's movement job of one frame shares: the step, the tuning and the frame's
// common buffers (centres and merge table, one slot per group; every jelly in one order).
struct AgentMainJobFrame {
    float DeltaTime = 0.f;
    AgentMainJobSettings Settings;
    std::span<Engine::Vector2> GroupCenters;
    std::span<const ExternalAgentParams> ExternalAgents;
    std::span<int32_t> MergeGroups;
};

// A group as its movement job sees it.
struct AgentMainJobGroup {
    int32_t Id = 0;
    int32_t LevelingIndex = 0;
    int32_t ColoringIndex = 0;
    bool IsActivated = false;
    bool HasInput = false;
    Engine::Vector2 InputTargetPosition;

    static AgentMainJobGroup Of(const AgentGroup& group);
};

// The one place a group's movement job is put together: the game's job controller, the
// benchmarks and the tests all build it here.
AgentMainJob MakeAgentMainJob(const AgentMainJobFrame& frame, size_t groupIndex,
                              const AgentMainJobGroup& group,
                              std::span<InternalAgentParams> agents);

}  // namespace Game
