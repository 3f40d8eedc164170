/*
 * Builds groups from pooled jellies and decides where they appear: new ones at the clearest spot
 * found in the spawn area, restored ones packed in rows. Both ways end in Spawn, which places the
 * jellies around a centre and hands them to a new group object. Crowding scores a spot against
 * _obstacles, so GatherObstacles has to run before it. The spawn and restore areas must be set
 * before groups are placed by them.
 */
#include "game/agents/agent_generator.h"

#include <algorithm>
#include <optional>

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
    // The last spawn time starts at 0, so the first half second of game time is refused too.
    return Engine::Time::time() >= _lastSpawnTime + SPAWN_RATE;
}

AgentGroup& AgentGenerator::GenerateNewGroup(int levelingIndex, int coloringIndex, int spawnCount,
                                             Engine::Vector3& center) {
    return Spawn(_agentGroupManager->GetUniqueGroupId(), levelingIndex, coloringIndex, spawnCount,
                 center);
}

AgentGroup& AgentGenerator::Spawn(int id, int levelingIndex, int coloringIndex, int spawnCount,
                                  Engine::Vector3& center, const Engine::Vector3* at) {
    // Restored groups pass through here as well, so they also restart the waits in CanSpawn and
    // HasRoomToSpawn.
    _lastSpawnTime = Engine::Time::time();
    const auto& formation = _agentGeneratorPositioner.GetSpawnPositions(spawnCount);
    const auto& b = formation.SpawnBounds;
    // With no position given, the search chooses one; the caller learns the centre either way.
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

void AgentGenerator::GatherObstacles() const {
    _obstacles.clear();
    for (AgentGroup* group : _agentGroupManager->Groups())
        for (Agent* agent : group->InternalAgents())
            _obstacles.push_back(agent->t->GetPosition().XY());
}

float AgentGenerator::FormationReach(const AgentGeneratorPositioner::Bounds& b) const {
    // The formation as a disc of jellies: a jelly whose centre is within a jelly's width of its
    // outer centres overlaps it.
    constexpr float kJellyWidth = 1.f;
    // The farthest side counts for all directions: bounds from -1.5 to 1.5 on both axes give a
    // reach of 2.5.
    return std::max({-b.min.x, b.max.x, -b.min.y, b.max.y}) + kJellyWidth;
}

float AgentGenerator::Crowding(Engine::Vector2 c, float reach) const {
    // A spot is as crowded as the jellies would sink into each other there: created inside one
    // another, two jellies would be shot apart.
    float depth = 0.f;
    // Each jelly inside the reach adds its depth: with a reach of 2.5, one at distance 1 adds 1.5.
    // One exactly at the reach adds nothing, so a spot can score exactly 0.
    for (Engine::Vector2 p : _obstacles)
        if ((p - c).SqrMagnitude() < reach * reach) depth += reach - (p - c).Magnitude();
    // A level-0 group resting on the sell circle would keep every other group from it.
    const auto* sellArea = SellAreaManager::Instance();
    // The penalty of 12 weighs as much as eight jellies 1.5 deep, and it keeps a spot touching the
    // circle from ever counting as free.
    if (sellArea &&
        (sellArea->SellAreaPosition() - c).Magnitude() < reach + sellArea->SellAreaRadius())
        depth += kSellCirclePenalty;
    return depth;
}

std::optional<Engine::Vector2> AgentGenerator::FreeGridSpot(
    const AgentGeneratorPositioner::Bounds& b, float reach) const {
    // A fixed grid of spots, so that looking draws no randomness.
    constexpr int kColumns = 5, kRows = 3;
    // The limits are for the centre, drawn in so the whole formation stays inside: an area from -3
    // to 3 with bounds from -1 to 1 leaves -2 to 2, and the columns stand at -2, -1, 0, 1 and 2.
    const Engine::Vector2 low{_spawnAreaMin.x - b.min.x, _spawnAreaMin.y - b.min.y};
    const Engine::Vector2 high{_spawnAreaMax.x - b.max.x, _spawnAreaMax.y - b.max.y};
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const Engine::Vector2 c{low.x + (high.x - low.x) * float(column) / (kColumns - 1),
                                    low.y + (high.y - low.y) * float(row) / (kRows - 1)};
            // Comparing with exact zero works because the score starts at 0 and only positive
            // amounts are added.
            if (Crowding(c, reach) == 0.f) return c;
        }
    return std::nullopt;
}

bool AgentGenerator::HasRoomToSpawn(int spawnCount) {
    if (Engine::Time::time() >= _lastSpawnTime + kLongestSpawnWait) return true;
    const auto& b = _agentGeneratorPositioner.GetSpawnPositions(spawnCount).SpawnBounds;
    GatherObstacles();
    // FreestSpawnCentre falls back to this same grid, so a spot found here is also found by a
    // spawn that follows before the jellies move.
    return FreeGridSpot(b, FormationReach(b)).has_value();
}

Engine::Vector3 AgentGenerator::FreestSpawnCentre(const AgentGeneratorPositioner::Bounds& b) const {
    GatherObstacles();
    const float reach = FormationReach(b);
    Engine::Vector3 best;
    float bestCrowding = 0.f;
    for (int i = 0; i < kSpawnCandidates; ++i) {
        // The whole formation lies inside the spawn area.
        const Engine::Vector3 c{
            Engine::Random::Range(_spawnAreaMin.x - b.min.x, _spawnAreaMax.x - b.max.x),
            Engine::Random::Range(_spawnAreaMin.y - b.min.y, _spawnAreaMax.y - b.max.y), 0.f};
        const float n = Crowding({c.x, c.y}, reach);
        // The first candidate is taken whatever its score, so there is a result even when each
        // spot is crowded.
        if (i == 0 || n < bestCrowding) best = c, bestCrowding = n;
        if (n == 0.f) return best;
    }
    // No random spot was free: one of the grid may be.
    if (auto spot = FreeGridSpot(b, reach)) return {spot->x, spot->y, 0.f};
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
        // In an area 10 wide, groups 4 wide start at 0 and 4.6; the third would end at 13.2, so it
        // opens a new row. The second test keeps a group wider than the area from wrapping an
        // empty row.
        if (x + width > _restoreAreaMax.x && x > _restoreAreaMin.x) {
            x = _restoreAreaMin.x;
            rowY += rowHeight + kRestoreGap;
            rowHeight = 0.f;
        }
        const bool fits = x + width <= _restoreAreaMax.x && rowY + height <= _restoreAreaMax.y;
        // Turns the lower left corner of the slot into a centre: a corner at x = 0 with b.min.x =
        // -1 puts the centre at 1.
        const Engine::Vector3 at{x - b.min.x, rowY - b.min.y, 0.f};
        Engine::Vector3 center;
        AgentGroup& group = Spawn(data.id, data.levelingIndex, data.coloringIndex, data.agentCount,
                                  center, fits ? &at : nullptr);
        // A group that did not fit takes no room in the row, so a smaller one after it may still
        // use the space.
        if (fits) {
            x += width + kRestoreGap;
            rowHeight = std::max(rowHeight, height);
        }
        spawned.push_back(&group);
    }
    return spawned;
}

}  // namespace Game
