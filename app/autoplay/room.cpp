#include "app/autoplay/room.h"

#include <algorithm>

namespace App::Autoplay {

double PhysicalRoom(const Snapshot& s, float jelliesPerArea) {
    const double width = double(s.areaMax.x) - double(s.areaMin.x);
    // Up to the lid: new groups appear inside the tray's top and fall onto the pile.
    const double height = double(s.areaMax.y) - double(s.areaMin.y);
    return std::max(0.0, width * height) * double(jelliesPerArea);
}

bool LandsInside(const Snapshot& s, int jellies, float jelliesPerArea) {
    return double(s.agentCount + jellies) <= PhysicalRoom(s, jelliesPerArea);
}

}  // namespace App::Autoplay
