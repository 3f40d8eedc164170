#include "game/agents/agent_generator.h"

#include <algorithm>

#include "core/pooling/pooling_system.h"
#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "platform/engine/random.h"
#include "platform/engine/runtime.h"

namespace Game {

using KelvraCore::Pooling::PoolingSystem;
using KelvraCore::Pooling::PoolTags;

bool AgentGenerator::CanSpawn() const {
    return Engine::Time::time() >= _lastSpawnTime + SPAWN_RATE;
}

AgentGroup& AgentGenerator::GenerateNewGroup(int levelingIndex, int coloringIndex, int spawnCount,
                                             Engine::Vector3& center) {
    return Spawn(_agentGroupManager->GetUniqueGroupId(), levelingIndex, coloringIndex, spawnCount,
                 center);
}

AgentGroup& AgentGenerator::Spawn(int id, int levelingIndex, int coloringIndex, int spawnCount,
                                  Engine::Vector3& center, const Engine::Vector3* at) {
    _lastSpawnTime = Engine::Time::time();
    const auto& formation = _agentGeneratorPositioner.GetSpawnPositions(spawnCount);
    const auto& b = formation.SpawnBounds;
    // The whole formation lies inside the spawn area.
    if (at)
        center = *at;
    else
        center = {Engine::Random::Range(_spawnAreaMin.x - b.min.x, _spawnAreaMax.x - b.max.x),
                  Engine::Random::Range(_spawnAreaMin.y - b.min.y, _spawnAreaMax.y - b.max.y), 0.f};
    std::vector<Agent*> agents;
    agents.reserve(formation.SpawnPositions.size());
    for (const auto& offset : formation.SpawnPositions) {
        Engine::GameObject& jelly =
            PoolingSystem::GetPoolObject(PoolTags::Agent, center + offset, true);
        agents.push_back(jelly.GetComponent<Agent>());
    }
    auto& runtime = Engine::Runtime::Current();
    Engine::GameObject& object = runtime.CreateObject("AgentGroup_" + std::to_string(id));
    AgentGroup& group = object.AddComponent<AgentGroup>();
    group.Init(id, levelingIndex, coloringIndex, agents, _holder);
    return group;
}

std::vector<AgentGroup*> AgentGenerator::SpawnGroupsFromData(
    const std::vector<AgentGroupData>& groups) {
    std::vector<AgentGroup*> spawned;
    // Shelf packing: left to right along a row, a new row above the tallest of the last one.
    float x = _restoreAreaMin.x, rowY = _restoreAreaMin.y, rowHeight = 0.f;
    for (const auto& data : groups) {
        const auto& b = _agentGeneratorPositioner.GetSpawnPositions(data.agentCount).SpawnBounds;
        const float width = b.max.x - b.min.x, height = b.max.y - b.min.y;
        if (x + width > _restoreAreaMax.x && x > _restoreAreaMin.x) {
            x = _restoreAreaMin.x;
            rowY += rowHeight + kRestoreGap;
            rowHeight = 0.f;
        }
        const bool fits = x + width <= _restoreAreaMax.x && rowY + height <= _restoreAreaMax.y;
        const Engine::Vector3 at{x - b.min.x, rowY - b.min.y, 0.f};
        Engine::Vector3 center;
        AgentGroup& group = Spawn(data.id, data.levelingIndex, data.coloringIndex, data.agentCount,
                                  center, fits ? &at : nullptr);
        if (fits) {
            x += width + kRestoreGap;
            rowHeight = std::max(rowHeight, height);
        }
        spawned.push_back(&group);
    }
    return spawned;
}

}  // namespace Game
