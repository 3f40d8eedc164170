#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/engine/math.h"

// How the crowd on the play area looks: do groups hold together, and do jellies sit inside each
// other? Read by the run report, the benchmarks and the tests.
namespace Game {

class AgentGroupManager;

struct CrowdJelly {
    Engine::Vector2 position;
    int32_t groupId = 0;
};

struct CrowdMetrics {
    // Mean over jellies with a close neighbour of the share of those neighbours that belong to
    // the jelly's own group (1 when no jelly has a neighbour). Close: centres within
    // kNeighbourReach diameters, so two groups resting a hair apart still count as apart.
    double cohesion = 1.0;
    // Of every pair of jellies closer than one diameter: how far they sit inside each other.
    double overlapMean = 0.0;
    double overlapMax = 0.0;
    size_t touchingPairs = 0;
    size_t jellies = 0;
};

inline constexpr float kNeighbourReach = 1.2f;

// `diameter` is the jellies' collision diameter. Jellies at non-finite positions are left out.
CrowdMetrics MeasureCrowd(std::span<const CrowdJelly> jellies, float diameter);

// Every jelly of every live group, at its current position.
std::vector<CrowdJelly> CrowdOf(const AgentGroupManager& manager);

}  // namespace Game
