#pragma once

#include <optional>
#include <vector>

#include "app/autoplay/given_up.h"
#include "app/autoplay/plan.h"

// The drags the player can make, planned from what the screen shows, and how a drag under way
// stands.
namespace App::Autoplay {

// A group can be picked up: it has landed and no finger holds it.
bool Movable(const GroupView& group);
// A movable group of leveling index 1 or more.
bool Sellable(const GroupView& group);

// Two movable groups that would merge: a pair with nothing between them first, then the bigger
// level, then the pair closest together. The plan drags one onto the other, held on the side
// where the two are nearest. Pairs that failed more than maxFailures times lately are left out.
// Pairs below the ceiling come before the others (the elevator wishes for that level).
std::optional<DragPlan> PlanMerge(const Snapshot& snapshot, const GivenUp& givenUp, int maxFailures,
                                  int ceiling = 1 << 20);
// The jelly of the target nearest to any jelly of the group: where the two would meet first.
Engine::Vector2 MeetingPoint(const GroupView& group, const GroupView& target);
// The group with the most jellies on the straight way between the two, if any.
const GroupView* Blocker(const Snapshot& snapshot, const GroupView& from, const GroupView& to);
// Lifts the group to the top of the area, on the side away from the given point; it falls back
// onto the pile once let go.
std::optional<DragPlan> PlanMoveAside(const Snapshot& snapshot, const GroupView& group,
                                      Engine::Vector2 awayFrom);
// Waypoints that lead a group round whatever lies between it and the target: along the side
// wall with fewer jellies in the way, or over the top when the two are side by side.
std::vector<Engine::Vector2> Detour(const Snapshot& snapshot, const GroupView& from,
                                    const GroupView& to);
// A group that cannot be sold resting on the sell circle, which keeps every other group from it;
// wide, also one lying at its rim. The one with most jellies there.
const GroupView* SellCircleSquatter(const Snapshot& snapshot, bool wide = false);
// Drags the group into the sell circle; none without a sell circle or a point to pick it at.
std::optional<DragPlan> PlanSale(const Snapshot& snapshot, const GroupView& group);

// After a merge the held group made, the drag that carries it on: to the nearest movable group of
// its new level, into the elevator when a ride wishes for it, or into the sell circle once it
// has reached the plan's sellFromLevel. None
// when nothing is left to do with it.
std::optional<DragPlan> ContinueChain(const Snapshot& snapshot, const DragPlan& plan);

enum class DragProgress { Continue, Release, Abort };
// Release once the group got where it was going (a merge happened, enough of it stands in the
// sell circle, it reached the spot it was moved to, or the elevator took it or no longer wants
// it); abort when it is not under the finger.
DragProgress EvaluateDrag(const Snapshot& snapshot, const DragPlan& plan);

}  // namespace App::Autoplay
