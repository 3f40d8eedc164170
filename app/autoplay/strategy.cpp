#include "app/autoplay/strategy.h"

#include <algorithm>

#include "app/autoplay/drag_plans.h"
#include "app/autoplay/elevator_delivery.h"
#include "app/autoplay/ladder.h"
#include "app/autoplay/room.h"

namespace App::Autoplay {

namespace {

// A stuck pair is tried straight, then with the way cleared, then the long way round.
constexpr int kMergeTries = 3;
// So is a sale, before it is left alone until forgotten.
constexpr int kSaleTries = 3;
// A group the elevator would not take is tried once more, then left alone a while.
constexpr int kDeliveryTries = 2;
// The second group id under which failed sales and moves aside are remembered.
constexpr int kSaleKey = -1;
constexpr int kMoveKey = -2;

bool AnySellable(const Snapshot& s) {
    return std::any_of(s.groups.begin(), s.groups.end(),
                       [](const GroupView& g) { return g.levelingIndex >= 1; });
}

// What the tray holds in purchases: a merge keeps it, a new group or gift raises it.
long long Worth(const Snapshot& s) {
    long long worth = 0;
    for (const GroupView& g : s.groups) worth += 1ll << std::clamp(g.levelingIndex, 0, 30);
    return worth;
}

// The game gives a purchase into a nearly full tray of level-0 groups the colour of one of them
// only while no two of them share a colour.
bool LevelZeroColoursDistinct(const Snapshot& s) {
    std::vector<int> colours;
    for (const GroupView& g : s.groups) {
        if (g.levelingIndex != 0) continue;
        if (std::find(colours.begin(), colours.end(), g.coloringIndex) != colours.end())
            return false;
        colours.push_back(g.coloringIndex);
    }
    return true;
}

bool HasLevelZero(const Snapshot& s, int colour) {
    return std::any_of(s.groups.begin(), s.groups.end(), [&](const GroupView& g) {
        return g.levelingIndex == 0 && (colour < 0 || g.coloringIndex == colour);
    });
}

}  // namespace

bool Strategy::VideosWorthTrying(const Snapshot& s) const {
    // Each video in a row that brought nothing doubles the wait before the next try.
    const double wait = tuning_.videoRetry * double(1 << std::clamp(videosRefused_ - 1, 0, 4));
    return videosRefused_ == 0 || s.time - videoRefusedTime_ >= wait;
}

int Strategy::TargetLevel(const Snapshot& s) const {
    // While free jellies are on offer the ladder leaves room for one: a gift is worth many
    // purchases.
    const bool gifts = s.button(ButtonKind::PossibilityFreeJelly).shown && VideosWorthTrying(s);
    const double giftRoom = gifts ? double(s.population(tuning_.giftRoomLevel)) : 0.0;
    return App::Autoplay::TargetLevel(s, tuning_.singletonShare, tuning_.ladderFill,
                                      PhysicalRoom(s, tuning_.trayJelliesPerArea), giftRoom);
}

std::optional<TapPlan> Strategy::Tap(const Snapshot& s, ButtonKind kind) const {
    const ButtonView& b = s.button(kind);
    if (!b.shown) return std::nullopt;
    return TapPlan{kind, b.screen};
}

std::optional<TapPlan> Strategy::TapForVideo(const Snapshot& s, ButtonKind kind) {
    if (s.time - lastVideoTime_ < tuning_.videoPatience || !VideosWorthTrying(s))
        return std::nullopt;
    auto tap = Tap(s, kind);
    if (tap) lastVideoTime_ = s.time;
    return tap;
}

std::optional<TapPlan> Strategy::TapForFreeJelly(const Snapshot& s) {
    if (s.time - lastFreeJellyTime_ < tuning_.possibilityInterval) return std::nullopt;
    const int jellies = s.population(s.offeredFreeLevel);
    // The gift comes whatever the tray holds: it is taken only while the tray has room for it.
    if (GroupsInTheAir(s, true) > 0 || s.agentCount + jellies > s.agentLimit ||
        !LandsInside(s, jellies, tuning_.trayJelliesPerArea))
        return std::nullopt;
    auto tap = TapForVideo(s, ButtonKind::PossibilityFreeJelly);
    if (!tap) return tap;
    lastFreeJellyTime_ = s.time;
    // Nothing is bought until the gift has landed, so that the two do not overfill the tray.
    ExpectNewGroup(s, tuning_.videoPatience, Expecting::Video);
    return tap;
}

std::optional<TapPlan> Strategy::TapForFreeGroups(const Snapshot& s) {
    // The free twin gives one group per free share of the tray, rounded up, at most one per
    // expansion step: taken only when all of them fit.
    const int free = s.agentLimit - s.agentCount;
    const int n0 = std::max(1, s.population(0));
    const int groups = std::min((free + n0 - 1) / n0, std::max(1, s.areaLevel));
    if (free <= 0 || groups * n0 > free || WaitingForNewGroup(s)) return std::nullopt;
    auto tap = TapForVideo(s, ButtonKind::AddJellyFree);
    if (tap) ExpectNewGroup(s, tuning_.videoPatience, Expecting::Video);
    return tap;
}

std::optional<TapPlan> Strategy::Expand(const Snapshot& s) const {
    if (!s.button(ButtonKind::AreaExpand).interactable || expandLesson_.HoldsBack())
        return std::nullopt;
    const int target = TargetLevel(s);
    const double reserve = double(PurchasesToTarget(s, target)) * double(s.population(0));
    const bool roomIsTheLimit = !HasRoomToBuy(s, false) && s.money >= double(s.population(0));
    if (s.money - s.expandCost < reserve && !roomIsTheLimit) return std::nullopt;
    return Tap(s, ButtonKind::AreaExpand);
}

bool Strategy::NextPurchasePairs(const Snapshot& s) const {
    // With two colours they alternate, but a wrong guess (a gift drawn in between) would leave
    // the tray overfilled with nothing to merge: only one colour is a sure pair.
    return s.colours <= 1 && HasLevelZero(s, -1);
}

bool Strategy::HasRoomToBuy(const Snapshot& s, bool stuck) const {
    const int n = s.population(0);
    // A tray packed beyond what it physically takes jams: nothing can be dragged through it.
    if (!LandsInside(s, stuck ? 0 : n, tuning_.trayJelliesPerArea)) return false;
    if (s.agentCount + n <= s.agentLimit) return true;
    // The game still sells a group while the tray is not full; the overfill lasts until the
    // new group has merged with its twin. Stuck with level-0 groups only, the game gives the
    // new group the colour of one of them.
    if (s.agentCount >= s.agentLimit || s.time - refusedBuyTime_ < tuning_.refusedBuyPause)
        return false;
    return NextPurchasePairs(s) ||
           (stuck && !AnySellable(s) && HasLevelZero(s, -1) && LevelZeroColoursDistinct(s));
}

std::optional<TapPlan> Strategy::Buy(const Snapshot& s, bool stuck) {
    const ButtonView& add = s.button(ButtonKind::AddJelly);
    const bool can = add.shown && add.interactable && s.money >= double(s.population(0)) &&
                     s.time - lastBuyTime_ >= tuning_.buySpacing && HasRoomToBuy(s, stuck) &&
                     !WaitingForNewGroup(s) &&
                     GroupsInTheAir(s, false) < tuning_.maxFallingGroups &&
                     GroupsInTheAir(s, true) == 0;
    if (!can) return std::nullopt;
    lastBuyTime_ = s.time;
    const bool overfill = s.agentCount + s.population(0) > s.agentLimit;
    ExpectNewGroup(s, tuning_.buyPatience, overfill ? Expecting::Overfill : Expecting::Purchase);
    return Tap(s, ButtonKind::AddJelly);
}

void Strategy::ExpectNewGroup(const Snapshot& s, double patience, Expecting what) {
    expectUntil_ = s.time + patience;
    expecting_ = what;
    worthBefore_ = Worth(s);
    moneyBefore_ = s.money;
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
    bool anyNew = false;
    for (const GroupView& g : s.groups) anyNew |= firstSeen_.try_emplace(g.id, s.time).second;
    if (expecting_ != Expecting::Nothing) {
        // A gift may have landed and merged (or been sold) while the finger was busy.
        const bool came = (anyNew && !WaitingForNewGroup(s)) || Worth(s) > worthBefore_ ||
                          s.money > moneyBefore_ + 0.5;
        if (came) {
            if (expecting_ == Expecting::Video) videosRefused_ = 0;
            expecting_ = Expecting::Nothing;
        } else if (s.time >= expectUntil_) {
            if (expecting_ == Expecting::Overfill) refusedBuyTime_ = s.time;
            if (expecting_ == Expecting::Video) {
                videoRefusedTime_ = s.time;
                ++videosRefused_;
            }
            expecting_ = Expecting::Nothing;
        }
    }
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

std::optional<DragPlan> Strategy::Sale(const Snapshot& s, bool finishedOnly) {
    const int target = TargetLevel(s);
    std::vector<const GroupView*> candidates;
    bool anyToSell = false, failedLately = false;
    for (const GroupView& g : s.groups) {
        if (!Sellable(g)) continue;
        const bool finished = g.levelingIndex >= target || g.levelingIndex >= s.maxLevelingIndex();
        if (finishedOnly && !finished) continue;
        anyToSell = true;
        const int failures = saleGivenUp_.Count(g.id, kSaleKey, s.time);
        failedLately |= failures > 0;
        if (failures < kSaleTries) candidates.push_back(&g);
    }
    if (!anyToSell) return std::nullopt;
    // Lift a group that cannot be sold off the circle first: nothing else gets in while it rests
    // there. After a sale got nowhere, one lying at the circle's edge counts too.
    if (const GroupView* squatter = SellCircleSquatter(s, failedLately))
        if (givenUp_.Count(squatter->id, kMoveKey, s.time) == 0)
            if (auto aside = PlanMoveAside(s, *squatter, s.sellArea.position)) return aside;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const GroupView* a, const GroupView* b) {
                         return a->levelingIndex > b->levelingIndex;
                     });
    GroupView circle;
    circle.id = kSaleKey;
    circle.center = s.sellArea.position;
    for (const GroupView* g : candidates) {
        auto plan = PlanSale(s, *g);
        if (!plan) continue;
        const int failures = saleGivenUp_.Count(g->id, kSaleKey, s.time);
        if (failures == 0) return plan;
        // Like a merge that got stuck: clear the way to the circle once, then go round.
        if (saleGivenUp_.Count(g->id, kSaleKey, s.time, GivenUp::Kind::Cleared) == 0) {
            saleGivenUp_.Add(g->id, kSaleKey, s.time, GivenUp::Kind::Cleared);
            if (const GroupView* blocker = Blocker(s, *g, circle)) {
                if (Sellable(*blocker) && blocker->levelingIndex >= tuning_.minBlockerSaleLevel) {
                    if (auto sale = PlanSale(s, *blocker)) return sale;
                } else if (auto aside =
                               PlanMoveAside(s, *blocker, (g->center + circle.center) * 0.5f)) {
                    return aside;
                }
            }
        }
        if (failures >= 2) plan->via = Detour(s, *g, circle);
        return plan;
    }
    return std::nullopt;
}

std::optional<DragPlan> Strategy::Merge(const Snapshot& s, bool retry) {
    auto plan = PlanMerge(s, givenUp_, retry ? kMergeTries - 1 : 0, WishedMergeCeiling(s));
    if (!plan) return std::nullopt;
    plan->sellFromLevel = TargetLevel(s);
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
    const int other = plan.purpose == DragPurpose::Merge     ? plan.targetGroupId
                      : plan.purpose == DragPurpose::Sell    ? kSaleKey
                      : plan.purpose == DragPurpose::Deliver ? kDeliveryKey
                                                             : kMoveKey;
    (plan.purpose == DragPurpose::Sell ? saleGivenUp_ : givenUp_).Add(plan.groupId, other, now);
}

Plan Strategy::Decide(const Snapshot& s) {
    const WaitPlan idle{tuning_.idleWait};
    if (!s.inGame) return idle;
    Watch(s);
    // A pop-up covers the play area and the HUD is hidden: it is answered on its own.
    if (s.popUp.open) return idle;
    // The settings panel covers the play area too: the player looks in now and then, and the
    // cross closes it.
    if (auto tap = settings_.Next(s)) return *tap;
    if (s.settingsOpen) return idle;
    // The upgrade page covers the play area: the player buys what it came for and closes it,
    // also when a stray touch opened it.
    if (s.upgrades.open) {
        if (auto plan = shopper_.Decide(s)) return *plan;
        if (auto tap = Tap(s, ButtonKind::CloseUpgrades)) return *tap;
        return idle;
    }
    if (s.button(ButtonKind::NextLevel).interactable)
        if (auto tap = Tap(s, ButtonKind::NextLevel)) return *tap;
    // A tutorial on the screen is followed first, as a new player would.
    expandLesson_.Watch(s);
    if (auto shown = FollowTutorial(s, givenUp_, saleGivenUp_)) return *shown;
    if (s.tutorial.buyHighlighted)
        if (auto buy = Buy(s, false)) return *buy;
    // The elevator rides only a while: what it wishes for goes in first. Without such a group,
    // buying brings a level-0 one and merging a higher one, below.
    if (auto delivery = PlanDelivery(s, givenUp_, kDeliveryTries - 1)) return *delivery;
    if (auto tap = Expand(s)) return *tap;
    if (!expandLesson_.HoldsBack())
        if (auto tap = TapForVideo(s, ButtonKind::AreaExpandFree)) return *tap;
    if (auto visit = shopper_.Decide(s)) return *visit;

    // Pair and climb first: every merge frees room and brings the next sale nearer.
    if (auto merge = Merge(s, false)) return *merge;
    if (auto sale = Sale(s, true)) return *sale;
    if (auto tap = TapForFreeJelly(s)) return *tap;
    if (auto buy = Buy(s, false)) return *buy;
    if (s.money < double(s.population(0)))
        if (auto tap = TapForFreeGroups(s)) return *tap;

    // Stuck: no buying, and nothing on its way that might change that. A group hanging above
    // the pile drops in only once something below it is sold.
    const bool cannotBuy =
        !HasRoomToBuy(s, false) || s.money < double(s.population(0)) || GroupsInTheAir(s, true) > 0;
    const bool stuck = cannotBuy && !WaitingForNewGroup(s) && GroupsInTheAir(s, false) == 0;
    // Stuck, the biggest group goes first: it pays best, and the room it leaves lets the pile
    // settle so that pairs stuck in it can meet.
    if (stuck)
        if (auto sale = Sale(s, false)) return *sale;
    if (auto merge = Merge(s, true)) return *merge;
    if (stuck)
        if (auto buy = Buy(s, true)) return *buy;
    return idle;
}

}  // namespace App::Autoplay
