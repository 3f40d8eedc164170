/*
 * Measures how tightly jellies are packed and how well groups stay together. CrowdOf flattens the
 * manager's groups into positions with group ids, and MeasureCrowd works on such a list alone, so
 * it can also be given a crowd built by hand. One pass over neighbouring pairs gathers overlaps
 * and neighbour counts, and a second turns the counts into cohesion.
 */
#include "game/agents/metrics/crowd_metrics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/jobs/external_grid.h"

namespace Game {

CrowdMetrics MeasureCrowd(std::span<const CrowdJelly> jellies, float diameter) {
    CrowdMetrics m;
    // The negated test also catches NaN. An unusable diameter returns the metrics at their
    // defaults.
    if (!(diameter > 0.f) || !std::isfinite(diameter)) return m;
    const float reach = diameter * kNeighbourReach;

    // The jobs' neighbour grid over every usable jelly; asked with a group id no jelly has, it
    // finds the neighbours of every group, the jelly's own included.
    std::vector<ExternalAgentParams> usable;
    usable.reserve(jellies.size());
    // Jellies with a NaN or infinite coordinate are left out of every figure, including the jelly
    // count.
    for (const CrowdJelly& j : jellies)
        if (std::isfinite(j.position.x) && std::isfinite(j.position.y))
            usable.push_back({0, 0, j.groupId, j.position});
    m.jellies = usable.size();
    ExternalGrid grid;
    grid.Build(usable, reach);

    constexpr int32_t kNoGroup = std::numeric_limits<int32_t>::min();
    std::vector<ExternalGrid::Near> near;
    std::vector<uint32_t> own(usable.size(), 0), all(usable.size(), 0);
    double overlapSum = 0.0;
    for (size_t i = 0; i < usable.size(); ++i) {
        for (const ExternalGrid::Near& n : grid.CollectNear(usable[i].Position, kNoGroup, near)) {
            const size_t j = size_t(n.index);
            if (j <= i) continue;  // each pair once, and not the jelly itself
            const float d = std::sqrt(n.squaredDistance);
            if (d >= reach) continue;
            // Both ends are counted here because the pair is visited only once, from its lower
            // index.
            ++all[i], ++all[j];
            if (usable[i].Id == usable[j].Id) ++own[i], ++own[j];
            if (d < diameter) {
                // With a diameter of 1 and centres 0.75 apart, the overlap is 0.25.
                const double overlap = double(diameter) - double(d);
                overlapSum += overlap;
                m.overlapMax = std::max(m.overlapMax, overlap);
                ++m.touchingPairs;
            }
        }
    }

    double shareSum = 0.0;
    size_t counted = 0;
    for (size_t i = 0; i < usable.size(); ++i) {
        // A jelly without neighbours has no share to give: it would divide zero by zero, so it is
        // kept out of the mean. One with 4 neighbours, 3 of them from its own group, adds 0.75.
        if (all[i] == 0) continue;
        shareSum += double(own[i]) / double(all[i]);
        ++counted;
    }
    if (counted > 0) m.cohesion = shareSum / double(counted);
    if (m.touchingPairs > 0) m.overlapMean = overlapSum / double(m.touchingPairs);
    return m;
}

std::vector<CrowdJelly> CrowdOf(const AgentGroupManager& manager) {
    std::vector<CrowdJelly> crowd;
    // A negative count cast to size_t would ask for an enormous reservation.
    crowd.reserve(size_t(std::max(0, manager.AgentCount())));
    for (AgentGroup* group : manager.Groups()) {
        for (Agent* agent : group->InternalAgents()) {
            Engine::Vector3 p = agent->transform().GetPosition();
            crowd.push_back({{p.x, p.y}, group->Id});
        }
    }
    return crowd;
}

}  // namespace Game
