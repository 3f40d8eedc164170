/*
 * Picks the group to carry to the elevator and tells the merge planning which level to work
 * towards when no such group exists. Both functions read only the snapshot and the record of
 * failures, so they can be asked again on any frame.
 */
#include "app/autoplay/elevator_delivery.h"

#include <algorithm>
#include <climits>

#include "app/autoplay/drag_plans.h"
#include "app/autoplay/press_point.h"

namespace App::Autoplay {

std::optional<DragPlan> PlanDelivery(const Snapshot& s, const GivenUp& givenUp, int maxFailures) {
    const ElevatorView& elevator = s.elevator;
    if (!elevator.active) return std::nullopt;
    std::vector<const GroupView*> wanted;
    for (const GroupView& g : s.groups)
        if (Movable(g) && elevator.Wants(g) &&
            givenUp.Count(g.id, kDeliveryKey, s.time) <= maxFailures)
            wanted.push_back(&g);
    std::stable_sort(wanted.begin(), wanted.end(), [&](const GroupView* a, const GroupView* b) {
        return (a->center - elevator.collectPoint).SqrMagnitude() <
               (b->center - elevator.collectPoint).SqrMagnitude();
    });
    // A nearer group without a usable press point gives way to the next one.
    for (const GroupView* g : wanted) {
        auto press = ChoosePressPoint(s, *g, elevator.collectPoint);
        if (!press) continue;
        DragPlan plan;
        plan.purpose = DragPurpose::Deliver;
        plan.groupId = g->id;
        plan.levelingIndex = g->levelingIndex;
        plan.press = *press;
        plan.destination = elevator.collectPoint;
        return plan;
    }
    return std::nullopt;
}

int WishedMergeCeiling(const Snapshot& s) {
    const ElevatorView& elevator = s.elevator;
    if (!elevator.active || elevator.wishLevelingIndex <= 0) return INT_MAX;
    // Groups that are held or still falling count too: the wished level already exists, so merges
    // need no limit even if PlanDelivery finds nothing to pick up yet.
    const bool have = std::any_of(s.groups.begin(), s.groups.end(),
                                  [&](const GroupView& g) { return elevator.Wants(g); });
    return have ? INT_MAX : elevator.wishLevelingIndex;
}

}  // namespace App::Autoplay
