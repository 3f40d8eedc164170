#pragma once

#include <unordered_map>
#include <vector>

#include "platform/engine/math.h"

namespace Game {

// The compact formation a new group of n jellies spawns in: a sunflower spiral relaxed until
// neighbours no longer overlap. Computed once per jelly count and kept.
class AgentGeneratorPositioner {
public:
    struct Bounds {
        Engine::Vector3 min, max;
    };
    struct PositionData {
        std::vector<Engine::Vector3> SpawnPositions;  // offsets from the spawn centre, z = 0
        Bounds SpawnBounds;
    };

    explicit AgentGeneratorPositioner(float colliderSize) : _colliderSize(colliderSize) {}

    const PositionData& GetSpawnPositions(int count);

private:
    PositionData Compute(int count) const;

    float _colliderSize;
    std::unordered_map<int, PositionData> _positionDataMap;
};

}  // namespace Game
