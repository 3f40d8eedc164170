#include "app/autoplay/strategy.h"

#include <algorithm>

#include "app/autoplay/drag_plans.h"
#include "app/autoplay/room.h"

namespace App::Autoplay {

namespace {

// A stuck pair is tried straight, then with the way cleared, then the long way round.
constexpr int kMergeTries = 3;
// The second group id under which failed sales and moves aside are remembered.
constexpr int kSaleKey = -1;
constexpr int kMoveKey = -2;

}  // namespace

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

std::optional<TapPlan> Strategy::TapForFreeJelly(const Snapshot& s) {
    if (s.time - lastFreeJellyTime_ < tuning_.possibilityInterval) return std::nullopt;
    if (GroupsInTheAir(s, true) > 0 ||
        !LandsInside(s, s.population(s.offeredFreeLevel), tuning_.trayJelliesPerArea))
        return std::nullopt;
    auto tap = TapForVideo(s, ButtonKind::PossibilityFreeJelly);
    if (!tap) return tap;
    lastFreeJellyTime_ = s.time;
    // Nothing is bought until the gift has landed, so that the two do not overfill the tray.
    ExpectNewGroup(s, tuning_.videoPatience);
    return tap;
}

std::optional<TapPlan> Strategy::Buy(const Snapshot& s, int limit) {
    const ButtonView& add = s.button(ButtonKind::AddJelly);
    const bool can = add.shown && add.interactable && s.agentCount < limit &&
                     s.money >= double(s.population(0)) && !WaitingForNewGroup(s) &&
                     GroupsInTheAir(s, false) < tuning_.maxFallingGroups &&
                     GroupsInTheAir(s, true) == 0;
    if (!can) return std::nullopt;
    ExpectNewGroup(s, tuning_.buyPatience);
    return Tap(s, ButtonKind::AddJelly);
}

void Strategy::ExpectNewGroup(const Snapshot& s, double patience) {
    expectUntil_ = s.time + patience;
    idsBeforeNewGroup_.clear();
    for (const GroupView& g : s.groups) idsBeforeNewGroup_.push_back(g.id);
}

bool Strategy::WaitingForNewGroup(const Snapshot& s) const {
    if (s.time >= expectUntil_) return false;
    return std::all_of(s.groups.begin(), s.groups.end(), [&](const GroupView& g) {
        return std::find(idsBeforeNewGroup_.begin(), idsBeforeNewGroup_.end(), g.id) !=
               idsBeforeNewGroup_.end();
    });
}

void Strategy::Watch(const Snapshot& s) {
    std::erase_if(firstSeen_, [&](const auto& seen) { return !s.FindGroup(seen.first); });
    for (const GroupView& g : s.groups) firstSeen_.try_emplace(g.id, s.time);
}

int Strategy::GroupsInTheAir(const Snapshot& s, bool hanging) const {
    return static_cast<int>(
        std::count_if(s.groups.begin(), s.groups.end(), [&](const GroupView& g) {
            if (g.activated) return false;
            // One that has not landed for long lies on a pile that reaches above the line.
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

std::optional<DragPlan> Strategy::Sale(const Snapshot& s, bool finishedOnly) const {
    std::vector<const GroupView*> candidates;
    for (const GroupView& g : s.groups) {
        if (!Sellable(g) || givenUp_.Count(g.id, kSaleKey, s.time) > 0) continue;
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

std::optional<DragPlan> Strategy::Merge(const Snapshot& s, bool retry) {
    auto plan = PlanMerge(s, givenUp_, retry ? kMergeTries - 1 : 0);
    if (!plan) return std::nullopt;
    const int a = plan->groupId, b = plan->targetGroupId;
    const GroupView& from = *s.FindGroup(a);
    const GroupView& to = *s.FindGroup(b);
    const int failures = givenUp_.Count(a, b, s.time);
    if (failures == 0) return plan;
    // It did not get through: clear the way once, then try again, then go round.
    if (givenUp_.Count(a, b, s.time, GivenUp::Kind::Cleared) == 0) {
        givenUp_.Add(a, b, s.time, GivenUp::Kind::Cleared);
        if (const GroupView* blocker = Blocker(s, from, to)) {
            if (blocker->levelingIndex >= tuning_.minBlockerSaleLevel)
                if (auto sale = PlanSale(s, *blocker)) return sale;
            if (auto aside = PlanMoveAside(s, *blocker, (from.center + to.center) * 0.5f))
                return aside;
        }
    }
    if (failures >= 2) plan->via = Detour(s, from, to);
    return plan;
}

void Strategy::DragFailed(const DragPlan& plan, double now) {
    const int other = plan.purpose == DragPurpose::Merge  ? plan.targetGroupId
                      : plan.purpose == DragPurpose::Sell ? kSaleKey
                                                          : kMoveKey;
    givenUp_.Add(plan.groupId, other, now);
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

    // Stuck: no buying, and nothing on its way that might change that. A group hanging above
    // the pile drops in only once something below it is sold.
    const bool cannotBuy = s.agentCount >= PlayLimit(s) || s.money < double(s.population(0)) ||
                           GroupsInTheAir(s, true) > 0;
    const bool stuck = cannotBuy && !WaitingForNewGroup(s) && GroupsInTheAir(s, false) == 0;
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
