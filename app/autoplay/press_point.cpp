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

std::optional<Engine::Vector2> ChoosePressPoint(const Snapshot& snapshot, const GroupView& group,
                                                std::optional<Engine::Vector2> toward) {
    if (group.jellies.empty()) return std::nullopt;
    // Own jellies are counted only when their centre is under the finger, neighbours as soon as
    // their body reaches in: the choice errs on the side of the neighbours.
    const float own = snapshot.pickRadius;
    const float other = snapshot.pickRadius + snapshot.jellyRadius;

    struct Candidate {
        Engine::Vector2 point;
        int margin;
    };
    std::vector<Candidate> candidates{{group.center, 0}};
    const size_t step = std::max<size_t>(1, group.jellies.size() / kMaxCandidates);
    for (size_t i = 0; i < group.jellies.size(); i += step)
        candidates.push_back({group.jellies[i], 0});
    int bestMargin = 0;
    for (Candidate& c : candidates) {
        int rival = 0;
        for (const GroupView& g : snapshot.groups)
            if (g.id != group.id && g.activated)
                rival = std::max(rival, CountWithin(g.jellies, c.point, other));
        c.margin = CountWithin(group.jellies, c.point, own) - rival;
        bestMargin = std::max(bestMargin, c.margin);
    }
    if (bestMargin <= 0) return std::nullopt;

    // The clearest point, nearest the centre; or, aiming somewhere, the point nearest the aim
    // among those at least half as clear, so that the jellies held lead the way.
    const Engine::Vector2 aim = toward.value_or(group.center);
    const int enough = toward ? (bestMargin + 1) / 2 : bestMargin;
    std::optional<Engine::Vector2> best;
    float bestDistance = 0.f;
    for (const Candidate& c : candidates) {
        if (c.margin < enough) continue;
        const float distance = (c.point - aim).SqrMagnitude();
        if (!best || distance < bestDistance) {
            best = c.point;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace App::Autoplay
