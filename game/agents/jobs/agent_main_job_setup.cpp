/*
 * Builds a group's movement job in two steps: the group's state is copied into a small view, which
 * is then joined with the frame's shared data and the group's own jellies.
 */
#include "game/agents/jobs/agent_main_job_setup.h"

#include "game/agents/agent_group.h"

namespace Game {

AgentMainJobGroup AgentMainJobGroup::Of(const AgentGroup& group) {
    AgentMainJobGroup view;
    view.Id = group.Id;
    view.LevelingIndex = group.LevelingIndex;
    view.ColoringIndex = group.ColoringIndex;
    view.IsActivated = group.IsActivated;
    view.HasInput = group.HasInput;
    view.InputTargetPosition = {group.TargetPosition.x, group.TargetPosition.y};
    return view;
}

AgentMainJob MakeAgentMainJob(const AgentMainJobFrame& frame, size_t groupIndex,
                              const AgentMainJobGroup& group,
                              std::span<InternalAgentParams> agents) {
    AgentMainJob job;
    job.DeltaTime = frame.DeltaTime;
    job.Settings = frame.Settings;
    // The index picks the slot written in GroupCenters and MergeGroups, unchecked, so it must lie
    // inside both. The Id instead tells own jellies from others: index 0 with Id 7 writes slot 0
    // and skips jellies of Id 7.
    job.GroupIndex = int32_t(groupIndex);
    job.GroupId = group.Id;
    job.GroupLevelingIndex = group.LevelingIndex;
    job.GroupColoringIndex = group.ColoringIndex;
    job.GroupIsActivated = group.IsActivated;
    job.GroupHasInput = group.HasInput;
    job.InputTargetPosition = group.InputTargetPosition;
    // Spans only refer to the caller's buffers, which must outlive the job; new velocities land
    // directly in agents.
    job.GroupCenters = frame.GroupCenters;
    job.InternalAgents = agents;
    job.ExternalAgents = frame.ExternalAgents;
    job.MergeGroups = frame.MergeGroups;
    return job;
}

}  // namespace Game
