#include "app/autoplay/room.h"

#include <algorithm>

namespace App::Autoplay {

bool LandsInside(const Snapshot& s, int jellies, float jelliesPerArea) {
    const float width = s.areaMax.x - s.areaMin.x;
    const float height = s.activateHeight - s.areaMin.y;
    const float room = std::max(0.f, width * height) * jelliesPerArea;
    return float(s.agentCount + jellies) <= room;
}

}  // namespace App::Autoplay
