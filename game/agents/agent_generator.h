#pragma once

#include <optional>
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
    // Whether a bought group of this many jellies can appear clear of the jellies already there:
    // a spot of the spawn area is free, or the last group appeared long enough ago that the new
    // one may nudge its way in. Buying faster than groups fall away waits a moment for room.
    bool HasRoomToSpawn(int spawnCount);
    static constexpr float kLongestSpawnWait = 1.5f;
    void UpdateSpawnArea(Engine::Vector2 min, Engine::Vector2 max) {
        _spawnAreaMin = min;
        _spawnAreaMax = max;
    }
    // A new group with a fresh id; the caller adds it to the manager.
    AgentGroup& GenerateNewGroup(int levelingIndex, int coloringIndex, int spawnCount,
                                 Engine::Vector3& center);
    // Where restored groups are laid out: the play area.
    void UpdateRestoreArea(Engine::Vector2 min, Engine::Vector2 max) {
        _restoreAreaMin = min;
        _restoreAreaMax = max;
    }
    // Restores saved groups with their ids, in order. They are laid out side by side in rows
    // from the floor up, so a restart shows the tray as it was instead of a heap of overlapping
    // groups that mix their colours; what does not fit appears in the spawn area.
    std::vector<AgentGroup*> SpawnGroupsFromData(const std::vector<AgentGroupData>& groups);

    // Room left between two restored groups, in world units.
    static constexpr float kRestoreGap = 0.6f;
    // A new group appears inside the tray, so it is placed where it overlaps the fewest jellies:
    // of this many random spots of the spawn area, the first free one or else the least crowded.
    static constexpr int kSpawnCandidates = 20;
    // Counted like this much overlap (units summed over the jellies met): the sell circle stays
    // clear.
    static constexpr float kSellCirclePenalty = 12.f;

private:
    AgentGroup& Spawn(int id, int levelingIndex, int coloringIndex, int spawnCount,
                      Engine::Vector3& center, const Engine::Vector3* at = nullptr);
    Engine::Vector3 FreestSpawnCentre(const AgentGeneratorPositioner::Bounds& bounds) const;
    // The jellies in the tray, as the new formation meets them.
    void GatherObstacles() const;
    // How deep the jellies there would sink into a formation of this reach centred at c, plus the
    // sell circle's penalty.
    float Crowding(Engine::Vector2 c, float reach) const;
    float FormationReach(const AgentGeneratorPositioner::Bounds& bounds) const;
    // The first spot of a fixed grid over the spawn area where the formation meets no jelly.
    std::optional<Engine::Vector2> FreeGridSpot(const AgentGeneratorPositioner::Bounds& bounds,
                                                float reach) const;

    AgentGroupManager* _agentGroupManager;
    Engine::Transform* _holder;
    Engine::Vector2 _spawnAreaMin, _spawnAreaMax;
    Engine::Vector2 _restoreAreaMin, _restoreAreaMax;
    AgentGeneratorPositioner _agentGeneratorPositioner;
    float _lastSpawnTime = 0.f;
    mutable std::vector<Engine::Vector2> _obstacles;  // reused by each spawn
};

}  // namespace Game
