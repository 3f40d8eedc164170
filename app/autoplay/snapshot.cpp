#include "app/autoplay/snapshot.h"

#include <algorithm>

namespace App::Autoplay {

int Snapshot::population(int levelingIndex) const {
    if (populations.empty()) return 0;
    return populations[std::clamp(levelingIndex, 0, maxLevelingIndex())];
}

const GroupView* Snapshot::FindGroup(int id) const {
    for (const GroupView& g : groups)
        if (g.id == id) return &g;
    return nullptr;
}

float Snapshot::PileTop() const {
    float top = areaMin.y;
    for (const GroupView& g : groups)
        if (g.activated)
            for (Engine::Vector2 p : g.jellies) top = std::max(top, p.y);
    return top;
}

}  // namespace App::Autoplay
