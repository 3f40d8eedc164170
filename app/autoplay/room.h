#pragma once

#include "app/autoplay/snapshot.h"

// How much the play area can take, as the player judges it.
namespace App::Autoplay {

// Whether a new group of this many jellies would come to rest below the landing line, with the
// tray taking jelliesPerArea jellies per square unit. Free jellies come without the area's own
// limit, and what does not fit hangs above the pile where it cannot be picked.
bool LandsInside(const Snapshot& snapshot, int jellies, float jelliesPerArea);

// How many jellies the tray below the landing line takes before it is too packed to drag groups
// through it, at jelliesPerArea jellies per square unit.
double PhysicalRoom(const Snapshot& snapshot, float jelliesPerArea);

}  // namespace App::Autoplay
