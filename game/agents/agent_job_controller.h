#pragma once

#include <cstdint>
#include <vector>

#include "game/agents/jobs/agent_main_job.h"
#include "game/agents/jobs/external_grid.h"
#include "game/agents/settings/agent_settings.h"
#include "platform/engine/object.h"

namespace Game {

class AgentGroup;

// Each frame decides how every jelly moves and which groups merge: the movement jobs of all
// groups run in parallel from the state cached at the start of the frame and are applied in
// group order, so the outcome equals computing the groups one after another.
class AgentJobController : public Engine::Component {
public:
    void OnAddGroup(AgentGroup* group);
    void OnRemoveGroup(AgentGroup* group);
    void OnLevelCompleted() { _isGameOver = true; }

    void ExecuteJobs();

    const std::vector<AgentGroup*>& groups() const { return _agentGroups; }
    bool isGameOver() const { return _isGameOver; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { ExecuteJobs(); }

private:
    void MergeControl(std::vector<int32_t>& blocked);

    float _lastMergeTime = 0.f;
    bool _isGameOver = false;
    float _mergeRate = 0.55f;
    std::vector<AgentGroup*> _agentGroups;
    AgentMainJobSettings _agentMainJobSettings;

    // Frame buffers, reused.
    std::vector<int32_t> _mergeTable;
    std::vector<Engine::Vector2> _centres;
    std::vector<ExternalAgentParams> _allAgents;
    std::vector<std::span<InternalAgentParams>> _internals;
    ExternalGrid _grid;
};

}  // namespace Game
