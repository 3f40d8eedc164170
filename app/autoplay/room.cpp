#include "app/autoplay/room.h"

#include <algorithm>

namespace App::Autoplay {

bool CanGrow(const Snapshot& s, int levelingIndex, int limit) {
    int needed = s.population(levelingIndex);
    for (int i = 0; i < levelingIndex; ++i) needed += s.population(i);
    // Buying is allowed while the area is not yet full, so the last purchase may overfill it.
    return needed < limit;
}

bool LandsInside(const Snapshot& s, int jellies, float jelliesPerArea) {
    const float width = s.areaMax.x - s.areaMin.x;
    const float height = s.activateHeight - s.areaMin.y;
    const float room = std::max(0.f, width * height) * jelliesPerArea;
    return float(s.agentCount + jellies) <= room;
}

}  // namespace App::Autoplay
