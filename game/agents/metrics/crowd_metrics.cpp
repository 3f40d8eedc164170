#include "game/agents/metrics/crowd_metrics.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"

namespace Game {

namespace {

int64_t CellKey(int32_t cx, int32_t cy) {
    return (int64_t(cx) << 32) ^ int64_t(uint32_t(cy));
}

}  // namespace

CrowdMetrics MeasureCrowd(std::span<const CrowdJelly> jellies, float diameter) {
    CrowdMetrics m;
    if (!(diameter > 0.f) || !std::isfinite(diameter)) return m;
    const float reach = diameter * kNeighbourReach;

    // Cells one reach wide: every close neighbour is in the 3x3 cells around a jelly.
    std::vector<size_t> usable;
    usable.reserve(jellies.size());
    std::unordered_map<int64_t, std::vector<size_t>> cells;
    std::vector<std::pair<int32_t, int32_t>> cellOf(jellies.size());
    for (size_t i = 0; i < jellies.size(); ++i) {
        Engine::Vector2 p = jellies[i].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        // Positions this far out are broken anyway; clamping keeps the cell maths defined.
        constexpr float kFar = 1e8f;
        int32_t cx = int32_t(std::floor(std::clamp(p.x, -kFar, kFar) / reach));
        int32_t cy = int32_t(std::floor(std::clamp(p.y, -kFar, kFar) / reach));
        cellOf[i] = {cx, cy};
        cells[CellKey(cx, cy)].push_back(i);
        usable.push_back(i);
    }
    m.jellies = usable.size();

    std::vector<uint32_t> own(jellies.size(), 0), all(jellies.size(), 0);
    double overlapSum = 0.0;
    for (size_t i : usable) {
        auto [cx, cy] = cellOf[i];
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                auto it = cells.find(CellKey(cx + dx, cy + dy));
                if (it == cells.end()) continue;
                for (size_t j : it->second) {
                    if (j <= i) continue;  // each pair once
                    float ddx = jellies[j].position.x - jellies[i].position.x;
                    float ddy = jellies[j].position.y - jellies[i].position.y;
                    float d = std::sqrt(ddx * ddx + ddy * ddy);
                    if (d >= reach) continue;
                    bool same = jellies[i].groupId == jellies[j].groupId;
                    ++all[i], ++all[j];
                    if (same) ++own[i], ++own[j];
                    if (d < diameter) {
                        double overlap = double(diameter) - double(d);
                        overlapSum += overlap;
                        m.overlapMax = std::max(m.overlapMax, overlap);
                        ++m.touchingPairs;
                    }
                }
            }
        }
    }

    double shareSum = 0.0;
    size_t counted = 0;
    for (size_t i : usable) {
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
