#pragma once

#include "app/autoplay/snapshot.h"

// How much the play area can take, as the player judges it.
namespace App::Autoplay {

// Whether a new group of this many jellies would still find room in the tray, with the tray
// taking jelliesPerArea jellies per square unit: a packed tray jams, and nothing can be dragged
// through it.
bool LandsInside(const Snapshot& snapshot, int jellies, float jelliesPerArea);

// How many jellies the tray takes before it is too packed to drag groups through it, at
// jelliesPerArea jellies per square unit.
double PhysicalRoom(const Snapshot& snapshot, float jelliesPerArea);

}  // namespace App::Autoplay
