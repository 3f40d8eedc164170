#include "app/autoplay/strategy.h"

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
// How many jellies at rest fill a square unit of the tray, gaps between groups included.
constexpr float kJelliesPerArea = 0.75f;
// A stuck pair is tried straight, then with the way cleared, then the long way round.
constexpr int kMergeTries = 3;

bool Movable(const GroupView& g) {
    return g.activated && !g.dragged;
}

bool Sellable(const GroupView& g) {
    return g.levelingIndex >= 1 && Movable(g);
}

int JelliesInside(const GroupView& g, Engine::Vector2 centre, float radius) {
    const float r2 = radius * radius;
    return static_cast<int>(
        std::count_if(g.jellies.begin(), g.jellies.end(),
                      [&](Engine::Vector2 p) { return (p - centre).SqrMagnitude() < r2; }));
}

}  // namespace

const GivenUp::Entry* GivenUp::Find(int a, int b, Kind kind) const {
    for (const Entry& e : entries_)
        if (e.kind == kind && ((e.a == a && e.b == b) || (e.a == b && e.b == a))) return &e;
    return nullptr;
}

void GivenUp::Add(int groupId, int otherGroupId, double now, Kind kind) {
    std::erase_if(entries_, [&](const Entry& e) { return now - e.last >= forgetSeconds_; });
    if (auto* e = const_cast<Entry*>(Find(groupId, otherGroupId, kind))) {
        ++e->count;
        e->last = now;
        return;
    }
    entries_.push_back({groupId, otherGroupId, kind, 1, now});
}

int GivenUp::Count(int groupId, int otherGroupId, double now, Kind kind) const {
    const Entry* e = Find(groupId, otherGroupId, kind);
    return e && now - e->last < forgetSeconds_ ? e->count : 0;
}

bool CanGrow(const Snapshot& s, int levelingIndex, int limit) {
    int needed = s.population(levelingIndex);
    for (int i = 0; i < levelingIndex; ++i) needed += s.population(i);
    // Buying is allowed while the area is not yet full, so the last purchase may overfill it.
    return needed < (limit < 0 ? s.agentLimit : limit);
}

std::optional<DragPlan> PlanMerge(const Snapshot& s, const GivenUp& givenUp, int maxFailures) {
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
            if (!Movable(b) || b.levelingIndex != a.levelingIndex ||
                b.coloringIndex != a.coloringIndex ||
                givenUp.Count(a.id, b.id, s.time) > maxFailures)
                continue;
            pairs.push_back(
                {&a, &b, Blocker(s, a, b) == nullptr, (a.center - b.center).SqrMagnitude()});
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) {
        if (x.clear != y.clear) return x.clear;
        if (x.a->levelingIndex != y.a->levelingIndex)
            return x.a->levelingIndex > y.a->levelingIndex;
        return x.distance < y.distance;
    });
    for (const Pair& pair : pairs) {
        // Drag whichever of the two can be picked cleanly; the smaller one when both can.
        const GroupView* from = pair.a;
        const GroupView* to = pair.b;
        if (from->jellyCount() > to->jellyCount()) std::swap(from, to);
        // Held where the two are nearest, the group leads with the jellies that touch first.
        auto press = ChoosePressPoint(s, *from, MeetingPoint(*from, *to));
        if (!press) {
            std::swap(from, to);
            press = ChoosePressPoint(s, *from, MeetingPoint(*from, *to));
        }
        if (!press) continue;
        DragPlan plan;
        plan.purpose = DragPurpose::Merge;
        plan.groupId = from->id;
        plan.levelingIndex = from->levelingIndex;
        plan.press = *press;
        plan.destination = to->center;
        plan.targetGroupId = to->id;
        return plan;
    }
    return std::nullopt;
}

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

const GroupView* Blocker(const Snapshot& s, const GroupView& from, const GroupView& to,
                         int* inTheWay) {
    constexpr float kReach = 1.2f;  // a jelly this near the straight way is in it
    const Engine::Vector2 a = from.center, ab = to.center - from.center;
    const float length2 = ab.SqrMagnitude();
    const GroupView* worst = nullptr;
    int worstCount = 0;
    for (const GroupView& g : s.groups) {
        if (g.id == from.id || g.id == to.id) continue;
        int n = 0;
        for (Engine::Vector2 p : g.jellies) {
            const float t = length2 > 0.f
                                ? std::clamp(Engine::Vector2::Dot(p - a, ab) / length2, 0.f, 1.f)
                                : 0.f;
            n += (a + ab * t - p).SqrMagnitude() < kReach * kReach;
        }
        if (n > worstCount) {
            worst = &g;
            worstCount = n;
        }
    }
    if (inTheWay) *inTheWay = worstCount;
    return worst;
}

std::optional<DragPlan> PlanMoveAside(const Snapshot& s, const GroupView& group,
                                      Engine::Vector2 awayFrom) {
    constexpr float kWallGap = 1.5f;
    if (!Movable(group)) return std::nullopt;
    auto press = ChoosePressPoint(s, group);
    if (!press) return std::nullopt;
    const float left = s.areaMin.x + kWallGap, right = s.areaMax.x - kWallGap;
    DragPlan plan;
    plan.purpose = DragPurpose::Move;
    plan.groupId = group.id;
    plan.levelingIndex = group.levelingIndex;
    plan.press = *press;
    plan.destination = {std::abs(awayFrom.x - left) > std::abs(awayFrom.x - right) ? left : right,
                        s.areaMax.y - kWallGap};
    return plan;
}

std::vector<Engine::Vector2> Detour(const Snapshot& s, const GroupView& from, const GroupView& to) {
    constexpr float kWallGap = 0.8f;  // a jelly's width off the wall
    constexpr float kLane = 1.2f;     // half the width of the way round
    const Engine::Vector2 a = from.center, b = to.center;
    auto inTheWay = [&](Engine::Vector2 lo, Engine::Vector2 hi) {
        int n = 0;
        for (const GroupView& g : s.groups) {
            if (g.id == from.id || g.id == to.id) continue;
            for (Engine::Vector2 p : g.jellies)
                n += p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
        }
        return n;
    };
    if (std::abs(a.x - b.x) > std::abs(a.y - b.y)) {
        const float top = s.areaMax.y - kWallGap;
        return {{a.x, top}, {b.x, top}};
    }
    const float left = s.areaMin.x + kWallGap, right = s.areaMax.x - kWallGap;
    const float low = std::min(a.y, b.y), high = std::max(a.y, b.y);
    const int leftCrowd = inTheWay({left - kLane, low}, {left + kLane, high});
    const int rightCrowd = inTheWay({right - kLane, low}, {right + kLane, high});
    const float side = leftCrowd <= rightCrowd ? left : right;
    return {{side, a.y}, {side, b.y}};
}

std::optional<DragPlan> PlanSale(const Snapshot& s, const GroupView& group) {
    if (!s.sellArea.available || !Sellable(group)) return std::nullopt;
    auto press = ChoosePressPoint(s, group);
    if (!press) return std::nullopt;
    DragPlan plan;
    plan.purpose = DragPurpose::Sell;
    plan.groupId = group.id;
    plan.levelingIndex = group.levelingIndex;
    plan.press = *press;
    plan.destination = s.sellArea.position;
    return plan;
}

DragProgress EvaluateDrag(const Snapshot& s, const DragPlan& plan) {
    const GroupView* group = s.FindGroup(plan.groupId);
    if (plan.purpose == DragPurpose::Merge) {
        // Absorbed into the target, or grown by it: the merge is done either way.
        if (!group || group->levelingIndex != plan.levelingIndex) return DragProgress::Release;
        if (!group->dragged) return DragProgress::Abort;
        const GroupView* target = s.FindGroup(plan.targetGroupId);
        if (!target || target->levelingIndex != plan.levelingIndex)
            return DragProgress::Release;  // it merged with another group meanwhile
        return DragProgress::Continue;
    }
    if (!group || !group->dragged) return DragProgress::Abort;
    if (plan.purpose == DragPurpose::Move)
        return Engine::Vector2::Distance(group->center, plan.destination) < kMoveReach
                   ? DragProgress::Release
                   : DragProgress::Continue;
    const int inside =
        JelliesInside(*group, s.sellArea.position, s.sellArea.radius * kSellInnerRadius);
    const int wanted = std::min(group->jellyCount(), s.sellArea.minAgentCount + kSellSpareJellies);
    return inside >= wanted ? DragProgress::Release : DragProgress::Continue;
}

std::optional<DragPlan> Strategy::Merge(const Snapshot& s, bool retry) {
    auto plan = PlanMerge(s, givenUp_, retry ? kMergeTries - 1 : 0);
    if (!plan) return std::nullopt;
    const int a = plan->groupId, b = plan->targetGroupId;
    const int failures = givenUp_.Count(a, b, s.time);
    if (failures == 0) return plan;
    // It did not get through: clear the way once, then try again, then go round.
    if (givenUp_.Count(a, b, s.time, GivenUp::Kind::Cleared) == 0) {
        givenUp_.Add(a, b, s.time, GivenUp::Kind::Cleared);
        const GroupView* from = s.FindGroup(a);
        const GroupView* to = s.FindGroup(b);
        if (const GroupView* blocker = Blocker(s, *from, *to)) {
            if (blocker->levelingIndex >= tuning_.minBlockerSaleLevel)
                if (auto sale = PlanSale(s, *blocker)) return sale;
            if (auto aside = PlanMoveAside(s, *blocker, (from->center + to->center) * 0.5f))
                return aside;
        }
    }
    if (failures >= 2) plan->via = Detour(s, *s.FindGroup(a), *s.FindGroup(b));
    return plan;
}

void Strategy::DragFailed(const DragPlan& plan, double now) {
    const int other = plan.purpose == DragPurpose::Merge  ? plan.targetGroupId
                      : plan.purpose == DragPurpose::Sell ? -1
                                                          : -2;
    givenUp_.Add(plan.groupId, other, now);
}

void Strategy::Watch(const Snapshot& s) {
    std::erase_if(firstSeen_, [&](const auto& seen) { return !s.FindGroup(seen.first); });
    for (const GroupView& g : s.groups) firstSeen_.try_emplace(g.id, s.time);
}

int Strategy::GroupsInTheAir(const Snapshot& s, bool hanging) const {
    return static_cast<int>(
        std::count_if(s.groups.begin(), s.groups.end(), [&](const GroupView& g) {
            if (g.activated) return false;
            // One that has not landed for long lies on a pile that reaches above the landing line.
            auto seen = firstSeen_.find(g.id);
            const bool long_ =
                seen != firstSeen_.end() && s.time - seen->second >= tuning_.fallPatience;
            return long_ == hanging;
        }));
}

int Strategy::PlayLimit(const Snapshot& s) const {
    return static_cast<int>(double(s.agentLimit) * tuning_.fillLimit);
}

bool Strategy::RoomFor(const Snapshot& s, int jellies) const {
    return s.agentCount + jellies <= PlayLimit(s);
}

void Strategy::ExpectNewGroup(const Snapshot& s, double patience) {
    expectUntil_ = s.time + patience;
    idsAtBuy_.clear();
    for (const GroupView& g : s.groups) idsAtBuy_.push_back(g.id);
}

bool Strategy::WaitingForPurchase(const Snapshot& s) const {
    if (s.time >= expectUntil_) return false;
    for (const GroupView& g : s.groups)
        if (std::find(idsAtBuy_.begin(), idsAtBuy_.end(), g.id) == idsAtBuy_.end())
            return false;  // the new group is here
    return true;
}

std::optional<TapPlan> Strategy::Buy(const Snapshot& s, int limit) {
    const ButtonView& add = s.button(ButtonKind::AddJelly);
    const bool can = add.shown && add.interactable && s.agentCount < limit &&
                     s.money >= double(s.population(0)) && !WaitingForPurchase(s) &&
                     GroupsInTheAir(s, false) < tuning_.maxFallingGroups &&
                     GroupsInTheAir(s, true) == 0;
    if (!can) return std::nullopt;
    ExpectNewGroup(s, tuning_.buyPatience);
    return Tap(s, ButtonKind::AddJelly);
}

std::optional<TapPlan> Strategy::Tap(const Snapshot& s, ButtonKind kind) const {
    const ButtonView& b = s.button(kind);
    if (!b.shown) return std::nullopt;
    return TapPlan{kind, b.screen};
}

std::optional<TapPlan> Strategy::TapForVideo(const Snapshot& s, ButtonKind kind) {
    if (s.time - lastVideoTime_ < tuning_.videoPatience) return std::nullopt;
    auto tap = Tap(s, kind);
    if (tap) lastVideoTime_ = s.time;
    return tap;
}

bool LandsInside(const Snapshot& s, int jellies) {
    // The tray below the landing line holds so many jellies; what does not fit hangs above it.
    const float width = s.areaMax.x - s.areaMin.x;
    const float height = s.activateHeight - s.areaMin.y;
    const float room = std::max(0.f, width * height) * kJelliesPerArea;
    return float(s.agentCount + jellies) <= room;
}

std::optional<TapPlan> Strategy::TapForFreeJelly(const Snapshot& s) {
    if (s.time - lastPossibilityTime_ < tuning_.possibilityInterval) return std::nullopt;
    const int gift = s.population(s.offeredFreeLevel);
    if (GroupsInTheAir(s, true) > 0 || !RoomFor(s, gift) || !LandsInside(s, gift))
        return std::nullopt;
    auto tap = TapForVideo(s, ButtonKind::PossibilityFreeJelly);
    if (!tap) return tap;
    lastPossibilityTime_ = s.time;
    // Nothing else is bought until the gift has landed, so that the two fit together.
    ExpectNewGroup(s, tuning_.videoPatience);
    return tap;
}

// Finished groups (that can never grow here) highest first; otherwise the stuck choice.
std::optional<DragPlan> Strategy::Sale(const Snapshot& s, bool finishedOnly) const {
    std::vector<const GroupView*> candidates;
    for (const GroupView& g : s.groups) {
        if (!Sellable(g) || givenUp_.Count(g.id, -1, s.time) > 0) continue;
        const bool finished =
            g.levelingIndex >= s.maxLevelingIndex() || !CanGrow(s, g.levelingIndex, PlayLimit(s));
        if (finishedOnly && !finished) continue;
        candidates.push_back(&g);
    }
    const bool highest = finishedOnly || tuning_.stuckSale == StuckSale::Highest;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const GroupView* a, const GroupView* b) {
                         return highest ? a->levelingIndex > b->levelingIndex
                                        : a->levelingIndex < b->levelingIndex;
                     });
    for (const GroupView* g : candidates)
        if (auto plan = PlanSale(s, *g)) return plan;
    return std::nullopt;
}

Plan Strategy::Decide(const Snapshot& s) {
    const WaitPlan idle{tuning_.idleWait};
    if (!s.inGame) return idle;
    Watch(s);
    // A pop-up covers the play area: answer it first.
    if (auto tap = Tap(s, ButtonKind::PopUpAnswer)) return *tap;
    for (ButtonKind kind : {ButtonKind::NextLevel, ButtonKind::AreaExpand})
        if (s.button(kind).interactable)
            if (auto tap = Tap(s, kind)) return *tap;
    if (auto tap = TapForVideo(s, ButtonKind::AreaExpandFree)) return *tap;

    if (tuning_.mergeBeforeBuying)
        if (auto merge = Merge(s, false)) return *merge;
    if (auto buy = Buy(s, PlayLimit(s))) return *buy;
    if (!tuning_.mergeBeforeBuying)
        if (auto merge = Merge(s, true)) return *merge;

    if (RoomFor(s, s.population(0)))
        if (auto tap = TapForVideo(s, ButtonKind::AddJellyFree)) return *tap;

    if (tuning_.sellFinishedGroups)
        if (auto sale = Sale(s, true)) return *sale;
    // Stuck: nothing to buy with, nothing to merge, nothing still landing that might merge.
    // A group hanging above the pile drops in only once something below it is sold.
    // Stuck: no buying, and nothing still on its way that might change that.
    const bool cannotBuy = s.agentCount >= PlayLimit(s) || s.money < double(s.population(0)) ||
                           GroupsInTheAir(s, true) > 0;
    const bool stuck = cannotBuy && !WaitingForPurchase(s) && GroupsInTheAir(s, false) == 0;
    if (stuck)
        if (auto sale = Sale(s, false)) return *sale;
    if (tuning_.mergeBeforeBuying)
        if (auto merge = Merge(s, true)) return *merge;
    // A free jelly lands on top, where it can be sold, even on a full area as long as the tray
    // has room for it.
    if (auto tap = TapForFreeJelly(s)) return *tap;
    // The room kept free is used up only when there is no other way on: filling the area up is
    // what makes the next group match one already there.
    if (stuck)
        if (auto buy = Buy(s, s.agentLimit)) return *buy;
    return idle;
}

}  // namespace App::Autoplay
