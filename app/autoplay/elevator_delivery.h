#pragma once

#include <optional>

#include "app/autoplay/given_up.h"
#include "app/autoplay/plan.h"

// Feeding the elevator: while a ride is on, the player carries a group of the wished level and
// colour into the cabin and holds it there until the cabin has taken it.
namespace App::Autoplay {

// The second group id under which failed deliveries are remembered.
constexpr int kDeliveryKey = -3;

// A resting group the elevator wants, nearest its collect point first, dragged to the collect
// point. Groups whose delivery failed more than maxFailures times lately are left out. None while
// no ride is on or no such group can be picked.
std::optional<DragPlan> PlanDelivery(const Snapshot& snapshot, const GivenUp& givenUp,
                                     int maxFailures);

// While a ride wishes for a level above 0 that nothing on the area has yet, merges below that
// level bring it nearer: the level merges should stay below. No limit otherwise.
int WishedMergeCeiling(const Snapshot& snapshot);

}  // namespace App::Autoplay
