#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/agents/jobs/agent_job_scratch.h"
#include "game/agents/jobs/agent_params.h"
#include "game/agents/jobs/external_grid.h"
#include "game/agents/settings/agent_settings.h"

namespace Game {

// How one group's jellies move this frame: cohesion inside the group, push from other groups,
// the pull of the finger and gravity, blended into each jelly's velocity. Also finds a merge
// partner (written to the group's merge-table slot) and the group's centre. Jellies run in
// ascending order as one batch; every write goes to this group's own slots.
struct AgentMainJob {
    float DeltaTime = 0.f;
    AgentMainJobSettings Settings;
    int32_t GroupIndex = 0;
    int32_t GroupId = 0;
    int32_t GroupLevelingIndex = 0;
    int32_t GroupColoringIndex = 0;
    bool GroupIsActivated = false;
    bool GroupHasInput = false;
    Engine::Vector2 InputTargetPosition;
    std::span<Engine::Vector2> GroupCenters;
    std::span<InternalAgentParams> InternalAgents;
    // Every jelly on the play area in one shared order; this group's own ones are skipped.
    std::span<const ExternalAgentParams> ExternalAgents;
    std::span<int32_t> MergeGroups;

    // The plain form, one jelly: every other own jelly and every other group's jelly is
    // looked at, in order.
    void Execute(int index);
    // All jellies of the group, in order, in the plain form.
    void Run();
    // The same result bit for bit, faster: each pair of own jellies is worked out once, and only
    // the other groups' jellies the grid finds near a jelly are looked at. The grid is built over
    // ExternalAgents with ExternalRange() (once a frame, shared by all groups).
    void Run(const ExternalGrid& grid, AgentJobScratch& scratch);

    // The distance beyond which another group's jelly changes nothing.
    float ExternalRange() const { return ExternalRange(Settings); }
    static float ExternalRange(const AgentMainJobSettings& settings);

private:
    struct External {
        Engine::Vector2 velocity;
        int count = 0;
    };
    Engine::Vector2 InternalVelocity(int index) const;
    void InternalVelocities(AgentJobScratch& scratch) const;
    Engine::Vector2 Centre() const;
    // Another group's jelly e at offset w = p - e.Position, |w| = d, from jelly p.
    void AddExternal(Engine::Vector2 w, float d, const ExternalAgentParams& e, External& out);
    void Finish(int index, Engine::Vector2 internal, const External& external);
};

}  // namespace Game
