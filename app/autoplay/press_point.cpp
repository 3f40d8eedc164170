#include "app/autoplay/press_point.h"

#include <algorithm>

namespace App::Autoplay {

namespace {

constexpr size_t kMaxCandidates = 24;

int CountWithin(const std::vector<Engine::Vector2>& points, Engine::Vector2 at, float radius) {
    const float r2 = radius * radius;
    int n = 0;
    for (Engine::Vector2 p : points)
        if ((p - at).SqrMagnitude() <= r2) ++n;
    return n;
}

}  // namespace

std::optional<Engine::Vector2> ChoosePressPoint(const Snapshot& snapshot, const GroupView& group) {
    if (group.jellies.empty()) return std::nullopt;
    // Own jellies are counted only when their centre is under the finger, neighbours as soon as
    // their body reaches in: the choice errs on the side of the neighbours.
    const float own = snapshot.pickRadius;
    const float other = snapshot.pickRadius + snapshot.jellyRadius;

    std::vector<Engine::Vector2> candidates{group.center};
    const size_t step = std::max<size_t>(1, group.jellies.size() / kMaxCandidates);
    for (size_t i = 0; i < group.jellies.size(); i += step) candidates.push_back(group.jellies[i]);

    std::optional<Engine::Vector2> best;
    int bestMargin = 0;
    float bestDistance = 0.f;
    for (Engine::Vector2 c : candidates) {
        const int mine = CountWithin(group.jellies, c, own);
        int rival = 0;
        for (const GroupView& g : snapshot.groups)
            if (g.id != group.id && g.activated)
                rival = std::max(rival, CountWithin(g.jellies, c, other));
        const int margin = mine - rival;
        const float distance = (c - group.center).SqrMagnitude();
        if (margin <= 0) continue;
        if (!best || margin > bestMargin || (margin == bestMargin && distance < bestDistance)) {
            best = c;
            bestMargin = margin;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace App::Autoplay
