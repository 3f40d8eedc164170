#pragma once

#include "app/autoplay/snapshot.h"

// How much the play area can take, as the player judges it.
namespace App::Autoplay {

// Whether a group of this level can still grow within the jelly limit: the area must hold it
// together with one group of every lower level before the last purchase that completes its twin.
bool CanGrow(const Snapshot& snapshot, int levelingIndex, int limit);

// Whether a new group of this many jellies would come to rest below the landing line, with the
// tray taking jelliesPerArea jellies per square unit. Free jellies come without the area's own
// limit, and what does not fit hangs above the pile where it cannot be picked.
bool LandsInside(const Snapshot& snapshot, int jellies, float jelliesPerArea);

}  // namespace App::Autoplay
