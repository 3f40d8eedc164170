#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/agents/feature_hooks.h"
#include "game/agents/jobs/agent_main_job.h"
#include "game/agents/jobs/external_grid.h"
#include "game/agents/settings/agent_settings.h"
#include "platform/engine/object.h"
#include "platform/engine/weak_ref.h"

namespace Game {

class AgentGroup;

// Each frame decides how every jelly moves and which groups merge, are sold, are taken by the
// elevator or are caught by the propeller: the movement jobs of all groups run in parallel from
// the state cached at the start of the frame and are applied in group order, so the outcome
// equals computing the groups one after another. Then at most one merge, one sale, one elevator
// collection and one propeller catch happen, in that order, a group handled by an earlier one
// being left alone by the later ones.
class AgentJobController : public Engine::Component {
public:
    // The level's elevator and propeller, when it has them, held weakly through the hook's life
    // token (a component's LifeToken()): a hook that goes away without unhooking is simply absent
    // from then on.
    void HookElevator(ElevatorHook& hook, const Engine::LifeTokenPtr& life) {
        _elevator = {&hook, life};
    }
    void HookPropeller(PropellerHook& hook, const Engine::LifeTokenPtr& life) {
        _propeller = {&hook, life};
    }
    void UnhookElevator() { _elevator.Reset(); }
    // The level's elevator while it is hooked, for whoever watches the play area.
    const ElevatorHook* Elevator() const { return _elevator.Get(); }
    void UnhookPropeller() { _propeller.Reset(); }

    void OnAddGroup(AgentGroup* group);
    void OnRemoveGroup(AgentGroup* group);
    void OnLevelCompleted() { _isGameOver = true; }

    void ExecuteJobs();

    const std::vector<AgentGroup*>& groups() const { return _agentGroups; }
    bool isGameOver() const { return _isGameOver; }
    // The groups found standing in the sell area this frame, in group order.
    const std::vector<AgentGroup*>& SaleCandidates() const { return _saleCandidates; }
    // The dragged groups that reached the elevator this frame, in group order.
    const std::vector<AgentGroup*>& ElevatorCandidates() const { return _elevatorCandidates; }
    // The falling groups that touched a propeller point this frame, with the point, in group order.
    const std::vector<std::pair<AgentGroup*, int>>& PropellerCandidates() const {
        return _propellerCandidates;
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { ExecuteJobs(); }

private:
    void MergeControl(std::vector<int32_t>& blocked);
    // Sale check of every group: a dragged group only updates the income tip, the others count
    // their jellies inside the sell area.
    void SaleChecks();
    void SaleControl(std::vector<int32_t>& blocked);
    void ElevatorChecks();
    void ElevatorControl(std::vector<int32_t>& blocked);
    void PropellerChecks();
    void PropellerControl(std::vector<int32_t>& blocked);

    float _lastMergeTime = 0.f;
    bool _isGameOver = false;
    float _mergeRate = 0.55f;
    std::vector<AgentGroup*> _agentGroups;  // kept by the group manager's add and remove events
    Engine::WeakRef<ElevatorHook> _elevator;
    Engine::WeakRef<PropellerHook> _propeller;
    AgentMainJobSettings _agentMainJobSettings;

    // Frame buffers, reused.
    std::vector<int32_t> _mergeTable;
    std::vector<Engine::Vector2> _centres;
    std::vector<ExternalAgentParams> _allAgents;
    std::vector<std::span<InternalAgentParams>> _internals;
    ExternalGrid _grid;
    std::vector<AgentGroup*> _saleCandidates;
    std::vector<AgentGroup*> _elevatorCandidates;
    std::vector<std::pair<AgentGroup*, int>> _propellerCandidates;
    std::vector<Engine::Vector2> _propellerPoints;
    std::vector<int32_t> _propellerCounts;
    std::vector<int32_t> _blocked;  // group ids handled by a control this frame
    int32_t _inSellAreaCount = 0;
};

}  // namespace Game
