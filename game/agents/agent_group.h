#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "game/agents/jobs/agent_params.h"
#include "platform/engine/object.h"

namespace Game {

class Agent;

// A group of jellies of one level and colour that move together. Every group sees every jelly of
// the other groups through the shared list the job controller builds each frame.
class AgentGroup : public Engine::Component {
public:
    int32_t Id = 0;
    int32_t LevelingIndex = 0;
    int32_t ColoringIndex = 0;
    bool CanSell = false;
    bool HasInput = false;
    Engine::Vector3 TargetPosition;
    Engine::Vector2 GroupCenter;
    bool IsActivated = false;
    bool CanUsePropeller = false;

    void Init(int id, int levelingIndex, int coloringIndex, const std::vector<Agent*>& agents,
              Engine::Transform* parent);

    void Select(const std::vector<Agent*>& selectedAgents);
    void Unselect();
    void SetTarget(Engine::Vector3 targetPosition) { TargetPosition = targetPosition; }
    void SetCenter(Engine::Vector2 center) { GroupCenter = center; }
    void SetLevel(int levelIndex);
    void DontUsePropeller() { CanUsePropeller = false; }

    void AddAgents(const std::vector<Agent*>& newAgents);
    void TransferAllAgentsAndDestroySelf(AgentGroup& otherAgentGroup);
    void DestroyGroup();
    // Keeps at most agentCountLimit jellies, dropping random ones; how many were removed.
    int LimitAgentCount(int agentCountLimit);

    // After the manager has let the group go: the jellies fly off and return to the pool.
    void SellAnimationAndDestroy(Engine::Vector3 sellAreaPosition);
    void ElevatorAnimationAndDestroy(Engine::Vector3 point);

    // Jobs support, each frame.
    void PrepareForJobs();
    // Also activates the group once more than three quarters of it is below activateHeight, or
    // once it has come to rest anywhere (a group resting on a tall pile must still be playable),
    // or at the latest kLatestActivation seconds after it appeared.
    std::span<InternalAgentParams> GetInternalAgentParams(float activateHeight);

    // Below this mean speed (world units per second) a group's jellies count as resting.
    static constexpr float kRestSpeed = 0.5f;
    // How long a group must rest before it counts as settled.
    static constexpr float kRestDuration = 0.5f;
    static constexpr float kLatestActivation = 4.f;
    void SetVelocities(std::span<const InternalAgentParams> params);
    void AppendExternalAgentParams(std::vector<ExternalAgentParams>& all) const;

    int AgentCount() const { return static_cast<int>(_internalAgents.size()); }
    std::vector<Agent*>& InternalAgents() { return _internalAgents; }

    void OnAreaExpanded();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ReleaseAnimation(Engine::Vector3 target, bool shrink);

    std::vector<Agent*> _internalAgents;
    std::vector<InternalAgentParams> _params;  // reused every frame
    bool _isInitialized = false;
    float _restTime = 0.f;  // seconds the not yet activated group has been resting
    float _age = 0.f;       // seconds of play since the group appeared, until it activates
};

}  // namespace Game
