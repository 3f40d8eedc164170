/*
 * Chooses which group to drag, where to press it and where to take it, and judges a drag under
 * way. Everything is worked out from the snapshot passed in, with no state kept between calls, and
 * the group pointers handed out point into that snapshot, so they must not outlive it. A plan
 * remembers the group's level at planning time; EvaluateDrag compares it with the current level to
 * notice a merge, and ContinueChain then turns the finished merge into the next drag without
 * lifting the finger.
 */
#include "app/autoplay/drag_plans.h"

#include <algorithm>
#include <cmath>

#include "app/autoplay/press_point.h"

namespace App::Autoplay {

namespace {

// A sale is let go once one jelly more than the game asks for stands inside the circle, with a
// little margin, so that the group's settling after the release does not carry it out again.
constexpr float kSellInnerRadius = 0.95f;
constexpr int kSellSpareJellies = 1;
// A group moved out of the way is let go this near its destination.
constexpr float kMoveReach = 1.5f;
// A jelly this near the straight way between two groups is in the way.
constexpr float kInTheWay = 1.2f;

int JelliesInside(const GroupView& g, Engine::Vector2 centre, float radius) {
    const float r2 = radius * radius;
    return static_cast<int>(
        std::count_if(g.jellies.begin(), g.jellies.end(),
                      [&](Engine::Vector2 p) { return (p - centre).SqrMagnitude() < r2; }));
}

// Measures each jelly against the nearest point of the segment from a to b. With a at (0, 0) and b
// at (4, 0), a jelly at (1, 1) has t = 0.25 and lies 1 away, so it counts; one at (5, 1) is
// clamped to b, lies about 1.41 away and does not. When both ends coincide, t is 0 to avoid
// dividing by zero.
int JelliesOnTheWay(const GroupView& g, Engine::Vector2 a, Engine::Vector2 b) {
    const Engine::Vector2 ab = b - a;
    const float length2 = ab.SqrMagnitude();
    int n = 0;
    for (Engine::Vector2 p : g.jellies) {
        const float t =
            length2 > 0.f ? std::clamp(Engine::Vector2::Dot(p - a, ab) / length2, 0.f, 1.f) : 0.f;
        n += (a + ab * t - p).SqrMagnitude() < kInTheWay * kInTheWay;
    }
    return n;
}

// Fills in what the kinds of drag share. The target group and waypoints keep their defaults, so a
// merge has to set its target afterwards.
DragPlan Drag(DragPurpose purpose, const GroupView& group, Engine::Vector2 press,
              Engine::Vector2 destination) {
    DragPlan plan;
    plan.purpose = purpose;
    plan.groupId = group.id;
    plan.levelingIndex = group.levelingIndex;
    plan.press = press;
    plan.destination = destination;
    return plan;
}

}  // namespace

bool Movable(const GroupView& g) {
    return g.activated && !g.dragged;
}

bool Sellable(const GroupView& g) {
    return g.levelingIndex >= 1 && Movable(g);
}

// Collects the candidate pairs, ranks them, and takes the first in which either group offers a
// press point. Both groups must match in level and colour, and groups at the top level are left
// out because they cannot grow further.
std::optional<DragPlan> PlanMerge(const Snapshot& s, const GivenUp& givenUp, int maxFailures,
                                  int ceiling) {
    struct Pair {
        const GroupView* a;
        const GroupView* b;
        bool clear;
        float distance;
    };
    std::vector<Pair> pairs;
    for (size_t i = 0; i < s.groups.size(); ++i) {
        const GroupView& a = s.groups[i];
        if (!Movable(a) || a.levelingIndex >= s.maxLevelingIndex()) continue;
        for (size_t j = i + 1; j < s.groups.size(); ++j) {
            const GroupView& b = s.groups[j];
            // The failure limit is inclusive: with maxFailures at 2, a pair that failed twice is
            // still tried and one that failed three times is skipped.
            if (!Movable(b) || b.levelingIndex != a.levelingIndex ||
                b.coloringIndex != a.coloringIndex ||
                givenUp.Count(a.id, b.id, s.time) > maxFailures)
                continue;
            pairs.push_back(
                {&a, &b, Blocker(s, a, b) == nullptr, (a.center - b.center).SqrMagnitude()});
        }
    }
    // The keys apply strictly in this order. With a ceiling of 3 and equally clear pairs at levels
    // 1, 2 and 4, the order is 2, 1, 4: those below the ceiling go first, the higher level
    // leading. The distances are squared, which leaves their order unchanged, and full ties keep
    // the snapshot's order.
    std::stable_sort(pairs.begin(), pairs.end(), [ceiling](const Pair& x, const Pair& y) {
        if (x.clear != y.clear) return x.clear;
        const bool xBelow = x.a->levelingIndex < ceiling, yBelow = y.a->levelingIndex < ceiling;
        if (xBelow != yBelow) return xBelow;
        if (x.a->levelingIndex != y.a->levelingIndex)
            return x.a->levelingIndex > y.a->levelingIndex;
        return x.distance < y.distance;
    });
    for (const Pair& pair : pairs) {
        // Drag whichever of the two can be picked cleanly; the smaller one when both can. Held
        // where the two are nearest, the group leads with the jellies that touch first.
        const GroupView* from = pair.a;
        const GroupView* to = pair.b;
        if (from->jellyCount() > to->jellyCount()) std::swap(from, to);
        auto press = ChoosePressPoint(s, *from, MeetingPoint(*from, *to));
        if (!press) {
            // The roles swap as a whole, so the meeting point has to be worked out again for the
            // new direction.
            std::swap(from, to);
            press = ChoosePressPoint(s, *from, MeetingPoint(*from, *to));
        }
        if (!press) continue;
        DragPlan plan = Drag(DragPurpose::Merge, *from, *press, to->center);
        plan.targetGroupId = to->id;
        return plan;
    }
    return std::nullopt;
}

// Compares every jelly of one group with every jelly of the other. If either group has none, the
// target's centre is the answer.
Engine::Vector2 MeetingPoint(const GroupView& group, const GroupView& target) {
    Engine::Vector2 best = target.center;
    float bestDistance = -1.f;
    for (Engine::Vector2 p : group.jellies)
        for (Engine::Vector2 q : target.jellies) {
            const float d = (p - q).SqrMagnitude();
            if (bestDistance < 0.f || d < bestDistance) {
                best = q;
                bestDistance = d;
            }
        }
    return best;
}

// Null means the way is clear, which PlanMerge uses for ranking. The two groups themselves are
// skipped, as they stand at the ends of the way and would count as obstacles.
const GroupView* Blocker(const Snapshot& s, const GroupView& from, const GroupView& to) {
    const GroupView* worst = nullptr;
    int worstCount = 0;
    for (const GroupView& g : s.groups) {
        if (g.id == from.id || g.id == to.id) continue;
        const int n = JelliesOnTheWay(g, from.center, to.center);
        if (n > worstCount) {
            worst = &g;
            worstCount = n;
        }
    }
    return worst;
}

const GroupView* SellCircleSquatter(const Snapshot& s, bool wide) {
    // Two jellies on the circle keep a sale out; once a sale got nowhere, one lying on the
    // circle's rim is suspect too.
    const int squatting = wide ? 1 : 2;
    constexpr float kJellyWidth = 1.0f;
    // For a circle of radius 2 the reach is 2.4, or 3.4 when wide.
    const float reach = s.sellArea.radius * 1.2f + (wide ? kJellyWidth : 0.0f);
    const GroupView* worst = nullptr;
    int most = 0;
    for (const GroupView& g : s.groups) {
        // Groups of level 1 and up are passed over since they can be sold themselves.
        if (g.levelingIndex != 0 || !Movable(g)) continue;
        const int inside = JelliesInside(g, s.sellArea.position, reach);
        if (inside >= squatting && inside > most) {
            worst = &g;
            most = inside;
        }
    }
    return worst;
}

std::optional<DragPlan> PlanMoveAside(const Snapshot& s, const GroupView& group,
                                      Engine::Vector2 awayFrom) {
    constexpr float kWallGap = 1.5f;
    if (!Movable(group)) return std::nullopt;
    auto press = ChoosePressPoint(s, group);
    if (!press) return std::nullopt;
    const float left = s.areaMin.x + kWallGap, right = s.areaMax.x - kWallGap;
    // Takes the wall farther from the given point. With walls at -5 and 5 the candidates are -3.5
    // and 3.5; a point at x = 1 is 4.5 from the left one and 2.5 from the right one, so the group
    // goes left.
    const float side = std::abs(awayFrom.x - left) > std::abs(awayFrom.x - right) ? left : right;
    return Drag(DragPurpose::Move, group, *press, {side, s.areaMax.y - kWallGap});
}

std::vector<Engine::Vector2> Detour(const Snapshot& s, const GroupView& from, const GroupView& to) {
    constexpr float kWallGap = 0.8f;  // a jelly's width off the wall
    constexpr float kLane = 1.2f;     // half the width of the way round
    const Engine::Vector2 a = from.center, b = to.center;
    // Groups further apart across than in height are led over the top: up above the start, then
    // along to above the target. Otherwise the way runs beside a wall, first sideways and then to
    // the target's height.
    if (std::abs(a.x - b.x) > std::abs(a.y - b.y)) {
        const float top = s.areaMax.y - kWallGap;
        return {{a.x, top}, {b.x, top}};
    }
    // Counts the jellies of other groups in a lane around x, between the heights of the two
    // centres; jellies above or below that stretch do not hinder the way.
    auto crowd = [&](float x) {
        const float low = std::min(a.y, b.y), high = std::max(a.y, b.y);
        int n = 0;
        for (const GroupView& g : s.groups) {
            if (g.id == from.id || g.id == to.id) continue;
            for (Engine::Vector2 p : g.jellies)
                n += std::abs(p.x - x) <= kLane && p.y >= low && p.y <= high;
        }
        return n;
    };
    const float left = s.areaMin.x + kWallGap, right = s.areaMax.x - kWallGap;
    const float side = crowd(left) <= crowd(right) ? left : right;
    return {{side, a.y}, {side, b.y}};
}

std::optional<DragPlan> PlanSale(const Snapshot& s, const GroupView& group) {
    if (!s.sellArea.available || !Sellable(group)) return std::nullopt;
    auto press = ChoosePressPoint(s, group);
    if (!press) return std::nullopt;
    return Drag(DragPurpose::Sell, group, *press, s.sellArea.position);
}

// Goes on only if the held group itself grew and is still under the finger. When it was absorbed
// into its target, or the target merged elsewhere and the held level stayed the same, the result
// is none and the finger can lift.
std::optional<DragPlan> ContinueChain(const Snapshot& s, const DragPlan& plan) {
    if (plan.purpose != DragPurpose::Merge) return std::nullopt;
    const GroupView* held = s.FindGroup(plan.groupId);
    if (!held || !held->dragged || held->levelingIndex <= plan.levelingIndex) return std::nullopt;
    DragPlan next = plan;
    next.levelingIndex = held->levelingIndex;
    // The finger is already down, so this is where the next slide starts rather than a new press.
    // The old waypoints led to the previous target and are dropped.
    next.press = held->center;
    next.via.clear();
    if (s.elevator.Wants(*held)) {
        next.purpose = DragPurpose::Deliver;
        next.targetGroupId = -1;
        next.destination = s.elevator.collectPoint;
        return next;
    }
    // Tested before the top-level check below, so that a group that can grow no further can still
    // be sold.
    if (held->levelingIndex >= plan.sellFromLevel && s.sellArea.available) {
        next.purpose = DragPurpose::Sell;
        next.targetGroupId = -1;
        next.destination = s.sellArea.position;
        return next;
    }
    if (held->levelingIndex >= s.maxLevelingIndex()) return std::nullopt;
    const GroupView* twin = nullptr;
    float best = 0.f;
    for (const GroupView& g : s.groups) {
        // Colours matter at level 0 only; a grown group may still show its old colour for a
        // moment.
        if (g.id == held->id || !Movable(g) || g.levelingIndex != held->levelingIndex ||
            (held->levelingIndex == 0 && g.coloringIndex != held->coloringIndex))
            continue;
        const float d = (g.center - held->center).SqrMagnitude();
        if (!twin || d < best) {
            twin = &g;
            best = d;
        }
    }
    if (!twin) return std::nullopt;
    next.targetGroupId = twin->id;
    next.destination = twin->center;
    return next;
}

DragProgress EvaluateDrag(const Snapshot& s, const DragPlan& plan) {
    const GroupView* group = s.FindGroup(plan.groupId);
    // The level is checked before the dragged flag: a group that grew counts as merged even if it
    // slipped from the finger in the same frame.
    if (plan.purpose == DragPurpose::Merge) {
        // Absorbed into the target, or grown by it: the merge is done either way.
        if (!group || group->levelingIndex != plan.levelingIndex) return DragProgress::Release;
        if (!group->dragged) return DragProgress::Abort;
        const GroupView* target = s.FindGroup(plan.targetGroupId);
        if (!target || target->levelingIndex != plan.levelingIndex)
            return DragProgress::Release;  // it merged with another group meanwhile
        return DragProgress::Continue;
    }
    if (plan.purpose == DragPurpose::Deliver) {
        // Taken into the cabin, grown on the way, or the ride is over.
        if (!group || group->levelingIndex != plan.levelingIndex || !s.elevator.active)
            return DragProgress::Release;
        return group->dragged ? DragProgress::Continue : DragProgress::Abort;
    }
    // For a sale or a move, unlike a merge or a delivery, a group that is gone counts as a
    // failure.
    if (!group || !group->dragged) return DragProgress::Abort;
    if (plan.purpose == DragPurpose::Move)
        return Engine::Vector2::Distance(group->center, plan.destination) < kMoveReach
                   ? DragProgress::Release
                   : DragProgress::Continue;
    const int inside =
        JelliesInside(*group, s.sellArea.position, s.sellArea.radius * kSellInnerRadius);
    // With a minimum of 5, a group of 8 is let go once 6 are inside. A group of 5 needs 5, since
    // without the cap it would wait for a sixth jelly that does not exist.
    const int wanted = std::min(group->jellyCount(), s.sellArea.minAgentCount + kSellSpareJellies);
    return inside >= wanted ? DragProgress::Release : DragProgress::Continue;
}

}  // namespace App::Autoplay
