#pragma once

#include "app/autoplay/snapshot.h"

// The ladder of levels the player climbs: level-0 groups pair up, pairs of equal levels merge
// one rung higher, and the group that reaches the top rung is sold. A group of level k is worth
// 2^k purchases and sells for more per purchase the higher it is, so the player aims at the
// highest rung the tray can hold while it is being built.
namespace App::Autoplay {

// Room a level-0 pairing takes besides the ladder: the singletons of colours still waiting for
// their twin, and the new group that arrives.
int PairingRoom(const Snapshot& snapshot, double singletonShare);

// The highest level whose build fits the tray: one group of every lower rung from 1 up, plus
// the pairing room (at least level 1), within the jelly limit less a margin of the given share
// of what a big tray holds beyond a hundred jellies.
// The room is also kept within what the tray physically takes (physicalRoom jellies), and
// keeps the given number of jellies free besides.
int TargetLevel(const Snapshot& snapshot, double singletonShare, double fill,
                double physicalRoom = 1e9, double keepFree = 0.0);

// Purchases still needed to complete a group of the target level from what the tray holds
// below it (each group of level k counts 2^k purchases).
int PurchasesToTarget(const Snapshot& snapshot, int target);

}  // namespace App::Autoplay
