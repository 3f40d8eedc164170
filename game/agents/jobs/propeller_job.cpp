/*
 * Each jelly adds to at most one counter, and SelectedPoint reduces such counters to one point
 * index. The counters are added to without being cleared, so they must hold their starting values
 * before Run.
 */
#include "game/agents/jobs/propeller_job.h"

#include <algorithm>

namespace Game {

void PropellerJob::Execute(size_t index) const {
    const Engine::Vector2 p = InternalAgents[index].Position;
    const size_t points = std::min(PropellerPoints.size(), InternalAgentsInPropellerCount.size());
    int nearest = -1;
    float nearestDistance = 0.f;
    for (size_t k = 0; k < points; ++k) {
        const float d = (PropellerPoints[k] - p).Magnitude();
        // Written as a negated <= so that a NaN distance is skipped as well, instead of becoming
        // the nearest.
        if (!(d <= PropellerRadius)) continue;
        if (nearest < 0 || d <= nearestDistance) {
            nearest = int(k);
            nearestDistance = d;
        }
    }
    if (nearest >= 0) ++InternalAgentsInPropellerCount[size_t(nearest)];
}

void PropellerJob::Run() const {
    for (size_t i = 0; i < InternalAgents.size(); ++i) Execute(i);
}

int PropellerJob::SelectedPoint(std::span<const int32_t> counts, int32_t minCount) {
    int selected = -1;
    for (size_t k = 0; k < counts.size(); ++k)
        if (counts[k] >= minCount && (selected < 0 || counts[k] >= counts[size_t(selected)]))
            selected = int(k);
    return selected;
}

}  // namespace Game
