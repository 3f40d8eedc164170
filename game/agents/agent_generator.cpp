#include "game/agents/agent_generator.h"

#include <algorithm>

#include "core/pooling/pooling_system.h"
#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/economy/selling/sell_area_manager.h"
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
    center = at ? *at : FreestSpawnCentre(b);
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

Engine::Vector3 AgentGenerator::FreestSpawnCentre(const AgentGeneratorPositioner::Bounds& b) const {
    // Jellies already in the tray and the sell circle, as seen by the new formation.
    _obstacles.clear();
    for (AgentGroup* group : _agentGroupManager->Groups())
        for (Agent* agent : group->InternalAgents())
            _obstacles.push_back(agent->t->GetPosition().XY());
    const auto* sellArea = SellAreaManager::Instance();
    const float reach = std::max({-b.min.x, b.max.x, -b.min.y, b.max.y});
    auto crowding = [&](Engine::Vector2 c) {
        int inside = 0;
        for (Engine::Vector2 p : _obstacles)
            if ((p - c).SqrMagnitude() < reach * reach) ++inside;
        // A level-0 group resting on the sell circle would keep every other group from it.
        if (sellArea &&
            (sellArea->SellAreaPosition() - c).Magnitude() < reach + sellArea->SellAreaRadius())
            inside += kSellCirclePenalty;
        return inside;
    };
    Engine::Vector3 best;
    int bestCrowding = 0;
    for (int i = 0; i < kSpawnCandidates; ++i) {
        // The whole formation lies inside the spawn area.
        const Engine::Vector3 c{
            Engine::Random::Range(_spawnAreaMin.x - b.min.x, _spawnAreaMax.x - b.max.x),
            Engine::Random::Range(_spawnAreaMin.y - b.min.y, _spawnAreaMax.y - b.max.y), 0.f};
        const int n = crowding({c.x, c.y});
        if (i == 0 || n < bestCrowding) best = c, bestCrowding = n;
        if (n == 0) break;
    }
    return best;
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
