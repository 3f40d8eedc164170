#pragma once

#include <vector>

#include "game/agents/generation/agent_generator_positioner.h"
#include "game/agents/groups/agent_group_save.h"
#include "platform/engine/object.h"

namespace Game {

class AgentGroup;
class AgentGroupManager;

// Places new groups: a compact formation of pooled jellies at a random spot of the spawn area.
class AgentGenerator {
public:
    static constexpr float SPAWN_RATE = 0.5f;  // seconds between two generated groups

    AgentGenerator(AgentGroupManager& manager, Engine::Transform& holder, float colliderSize)
        : _agentGroupManager(&manager), _holder(&holder), _agentGeneratorPositioner(colliderSize) {}

    bool CanSpawn() const;
    void UpdateSpawnArea(Engine::Vector2 min, Engine::Vector2 max) {
        _spawnAreaMin = min;
        _spawnAreaMax = max;
    }
    // A new group with a fresh id; the caller adds it to the manager.
    AgentGroup& GenerateNewGroup(int levelingIndex, int coloringIndex, int spawnCount,
                                 Engine::Vector3& center);
    // Restores saved groups with their ids, in order.
    std::vector<AgentGroup*> SpawnGroupsFromData(const std::vector<AgentGroupData>& groups);

private:
    AgentGroup& Spawn(int id, int levelingIndex, int coloringIndex, int spawnCount,
                      Engine::Vector3& center);

    AgentGroupManager* _agentGroupManager;
    Engine::Transform* _holder;
    Engine::Vector2 _spawnAreaMin, _spawnAreaMax;
    AgentGeneratorPositioner _agentGeneratorPositioner;
    float _lastSpawnTime = 0.f;
};

}  // namespace Game
