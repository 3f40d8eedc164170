#pragma once

#include <optional>

#include "app/autoplay/snapshot.h"

namespace App::Autoplay {

// Where to put the finger so that the game picks this group and no other: the game takes the
// group with the most jellies around the finger, so the point is chosen among the group's own
// jellies where it outnumbers every neighbour the most. Given somewhere to go, a point on that
// side is preferred while it is still clear enough. None when every point is contested.
std::optional<Engine::Vector2> ChoosePressPoint(const Snapshot& snapshot, const GroupView& group,
                                                std::optional<Engine::Vector2> toward = {});

}  // namespace App::Autoplay
