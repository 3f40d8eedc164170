#include "app/autoplay/strategy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "app/autoplay/drag_plans.h"
#include "app/autoplay/gesture_player.h"
#include "app/autoplay/ladder.h"
#include "app/autoplay/press_point.h"
#include "app/autoplay/room.h"
#include "situations.h"

namespace {

using namespace App::Autoplay;
using AutoplayTests::Group;
using AutoplayTests::Situation;
using Engine::PointerAction;
using Engine::Vector2;

void Show(Snapshot& s, ButtonKind kind, bool interactable = true) {
    ButtonView& b = s.button(kind);
    b.shown = true;
    b.interactable = interactable;
    b.screen = {100.f + 10.f * float(kind), 50.f};
}

Tuning Plain() {
    return Tuning{};
}

// Copies: a decision is a temporary, so a pointer into it would dangle.
std::optional<TapPlan> AsTap(const Plan& plan) {
    if (const auto* tap = std::get_if<TapPlan>(&plan)) return *tap;
    return std::nullopt;
}
std::optional<DragPlan> AsDrag(const Plan& plan) {
    if (const auto* drag = std::get_if<DragPlan>(&plan)) return *drag;
    return std::nullopt;
}
bool IsWait(const Plan& plan) {
    return std::holds_alternative<WaitPlan>(plan);
}

TEST(AutoplayPressPointTest, PressesWhereTheGroupOutnumbersItsNeighbour) {
    // A big group overlapping the left half of a small one: the small one's centre would pick
    // the big group, so the point must lie on the small group's free side.
    GroupView small = Group(1, 0, 0, {0.f, 0.f}, 20);
    GroupView big = Group(2, 2, 0, {-2.2f, 0.f}, 40);
    Snapshot s = Situation({small, big});
    auto point = ChoosePressPoint(s, s.groups[0]);
    ASSERT_TRUE(point);
    EXPECT_GT(point->x, 0.f);
    auto count = [&](const GroupView& g, float r) {
        int n = 0;
        for (Vector2 p : g.jellies) n += Vector2::Distance(p, *point) <= r;
        return n;
    };
    EXPECT_GT(count(s.groups[0], s.pickRadius), count(s.groups[1], s.pickRadius + 0.5f));

    // The same small group buried inside a crowd that outnumbers it everywhere.
    GroupView crowd = Group(3, 3, 0, {0.f, 0.f}, 120);
    Snapshot buried = Situation({small, crowd});
    EXPECT_FALSE(ChoosePressPoint(buried, buried.groups[0]));
}

TEST(AutoplayPressPointTest, AimingSomewherePressesOnThatSideOfTheGroup) {
    Snapshot s = Situation({Group(1, 0, 0, {0.f, 0.f}, 40)});
    auto centre = ChoosePressPoint(s, s.groups[0]);
    auto right = ChoosePressPoint(s, s.groups[0], Vector2{10.f, 0.f});
    ASSERT_TRUE(centre && right);
    EXPECT_GT(right->x, centre->x + 1.f);
    EXPECT_LT(right->x, 4.f);  // still on the group
}

TEST(AutoplayMergeTest, PairsOnlyEqualSettledGroupsAClearPairFirstThenTheHigherLevel) {
    const GivenUp none;
    Snapshot s = Situation({Group(1, 0, 0, {-6.f, 2.f}), Group(2, 0, 1, {6.f, 2.f}),
                            Group(3, 1, 0, {-6.f, 14.f}, 30), Group(4, 1, 0, {6.f, 14.f}, 30),
                            Group(5, 0, 0, {-6.f, 7.f})});
    auto plan = PlanMerge(s, none, 0);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->purpose, DragPurpose::Merge);
    EXPECT_EQ(std::min(plan->groupId, plan->targetGroupId), 3);
    EXPECT_EQ(std::max(plan->groupId, plan->targetGroupId), 4);

    // A group between the two level-1 groups: the clear pair of babies goes first; the colour-1
    // baby has no partner.
    s.groups.push_back(Group(6, 0, 2, {0.f, 14.f}));
    plan = PlanMerge(s, none, 0);
    ASSERT_TRUE(plan);
    EXPECT_EQ(std::min(plan->groupId, plan->targetGroupId), 1);
    EXPECT_EQ(std::max(plan->groupId, plan->targetGroupId), 5);
    const GroupView* blocker = Blocker(s, *s.FindGroup(3), *s.FindGroup(4));
    ASSERT_TRUE(blocker);
    EXPECT_EQ(blocker->id, 6);

    // Still falling, dragged already, or at the top level: nothing to merge.
    Snapshot falling = Situation({Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 0, {3.f, 2.f})});
    falling.groups[1].activated = false;
    EXPECT_FALSE(PlanMerge(falling, none, 0));
    falling.groups[1].activated = true;
    falling.groups[0].dragged = true;
    EXPECT_FALSE(PlanMerge(falling, none, 0));
    Snapshot top = Situation({Group(1, 9, 0, {-3.f, 2.f}), Group(2, 9, 0, {3.f, 2.f})}, 0, 480);
    EXPECT_FALSE(PlanMerge(top, none, 0));
}

TEST(AutoplayRoomTest, AGroupLandsOnlyWhileTheTrayBelowTheLineHasRoomForIt) {
    Snapshot s = Situation({Group(1, 0, 0, {0.f, 2.f}, 40)});
    s.areaMin = {-4.f, 0.f};
    s.areaMax = {4.f, 10.f};  // 80 square units: 72 jellies at 0.9
    EXPECT_TRUE(LandsInside(s, 30, 0.9f));
    EXPECT_FALSE(LandsInside(s, 40, 0.9f));
}

// The player has been shown the expand button on this level.
void Taught(Strategy& strategy, Snapshot s) {
    s.tutorial.expandHighlighted = true;
    s.button(ButtonKind::NextLevel).shown = false;
    strategy.Decide(s);
}

TEST(AutoplayDecisionTest, NextLevelComesBeforeExpandingAndExpandingBeforeBuying) {
    Strategy strategy;
    Snapshot s = Situation({Group(1, 0, 0, {0.f, 2.f})}, 40000.0);
    Show(s, ButtonKind::AddJelly);
    Show(s, ButtonKind::AreaExpand);
    Show(s, ButtonKind::NextLevel);
    Taught(strategy, s);
    auto tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::NextLevel);
    EXPECT_EQ(tap->screen, s.button(ButtonKind::NextLevel).screen);

    s.button(ButtonKind::NextLevel).interactable = false;  // offered but not affordable
    tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AreaExpand);

    // An expansion that would leave too little to finish the group being built waits.
    Strategy patient;
    s.button(ButtonKind::NextLevel).shown = false;
    Taught(patient, s);
    s.time += 1.0;
    s.money = 250.0;
    s.expandCost = 200.0;  // 50 left; the level-3 build still needs 7 purchases
    tap = AsTap(patient.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AddJelly);
    s.money = 400.0;
    s.time += 1.0;
    tap = AsTap(patient.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AreaExpand);
}

TEST(AutoplayDecisionTest, EqualGroupsAreBroughtTogetherBeforeBuyingMore) {
    Strategy strategy;
    Snapshot s = Situation({Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 0, {3.f, 2.f})}, 200.0);
    Show(s, ButtonKind::AddJelly);
    auto drag = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->purpose, DragPurpose::Merge);
}

TEST(AutoplayDecisionTest, BuysOnceAndWaitsForTheGroupBeforeBuyingAgain) {
    Strategy strategy;
    Snapshot s = Situation({Group(1, 0, 0, {0.f, 2.f})}, 200.0);
    Show(s, ButtonKind::AddJelly);
    auto tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AddJelly);

    s.time += 0.6;  // the group has not appeared yet
    EXPECT_TRUE(IsWait(strategy.Decide(s)));

    s.groups.push_back(Group(7, 0, 1, {4.f, 5.f}));  // here it is
    s.agentCount += 20;
    tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AddJelly);

    // A purchase that never shows up (too soon after the last spawn) is tried again later.
    s.time += strategy.tuning().buyPatience + 0.01;
    tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AddJelly);

    // Into the last free place of the tray only when the new group surely pairs: with one
    // colour, any level-0 group is its twin.
    Snapshot brim =
        Situation({Group(1, 0, 0, {0.f, 2.f}), Group(2, 1, 0, {5.f, 2.f}, 30)}, 200.0, 60);
    Show(brim, ButtonKind::AddJelly);
    tap = AsTap(Strategy().Decide(brim));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AddJelly);
    brim.colours = 3;
    EXPECT_FALSE(AsTap(Strategy().Decide(brim)));
}

TEST(AutoplayDecisionTest, AStuckTraySellsItsBiggestGroup) {
    auto decide = [](double money, int limit) {
        Strategy strategy;
        Snapshot s = Situation({Group(1, 0, 0, {3.f, 8.f}), Group(2, 0, 1, {3.f, 2.f}),
                                Group(3, 2, 0, {0.f, 5.f}, 40), Group(4, 1, 0, {0.f, 8.f}, 30)},
                               money, limit);
        s.colours = 2;
        Show(s, ButtonKind::AddJelly, money >= 20.0);
        auto drag = AsDrag(strategy.Decide(s));
        if (!drag) return -1;
        EXPECT_EQ(drag->purpose, DragPurpose::Sell);
        return drag->groupId;
    };
    EXPECT_EQ(decide(500.0, 110), 3);   // no room
    EXPECT_EQ(decide(10.0, 480), 3);    // no money
    EXPECT_EQ(decide(500.0, 480), -1);  // neither: it buys

    // Only level-0 singletons and no place for a whole group: the game gives a purchase into
    // the last room the colour of a group already there, so the player buys.
    Strategy strategy;
    Snapshot singles = Situation(
        {Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 1, {3.f, 2.f}), Group(3, 0, 2, {0.f, 6.f})},
        100.0, 75);
    singles.colours = 4;
    Show(singles, ButtonKind::AddJelly);
    auto tap = AsTap(strategy.Decide(singles));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AddJelly);
}

TEST(AutoplayDecisionTest, AGroupThatCannotBeSoldIsLiftedOffTheSellCircleBeforeASale) {
    Strategy strategy;
    // The level-0 group rests on the circle at (-3, 1); the level-2 group waits to be sold.
    Snapshot s =
        Situation({Group(1, 0, 0, {-3.f, 1.5f}), Group(3, 2, 0, {2.f, 5.f}, 40)}, 10.0, 60);
    s.areaMin = {-4.f, 0.f};
    s.areaMax = {4.f, 12.f};
    auto drag = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->purpose, DragPurpose::Move);
    EXPECT_EQ(drag->groupId, 1);
    EXPECT_GT(drag->destination.x, 0.f) << "to the side away from the circle";

    s.groups[0] = Group(1, 0, 0, {3.f, 9.f});  // lifted off: now the sale
    drag = AsDrag(Strategy().Decide(s));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->purpose, DragPurpose::Sell);
    EXPECT_EQ(drag->groupId, 3);

    // A group at the circle's rim is left alone until a sale got nowhere; then it is lifted too,
    // and the sale is tried again soon after.
    Strategy rim;
    s.groups[0] = Group(1, 0, 0, {1.5f, 1.f});
    auto sale = AsDrag(rim.Decide(s));
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->purpose, DragPurpose::Sell);
    rim.DragFailed(*sale, s.time);
    s.time += 1.0;
    drag = AsDrag(rim.Decide(s));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->purpose, DragPurpose::Move);
    EXPECT_EQ(drag->groupId, 1);
    s.groups[0] = Group(1, 0, 0, {3.f, 9.f});
    s.time += Plain().saleGiveUpSeconds;
    drag = AsDrag(rim.Decide(s));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->purpose, DragPurpose::Sell);
}

TEST(AutoplayDecisionTest, ASaleThatGetsStuckClearsTheWayThenGoesRound) {
    Strategy strategy;
    // The circle is at (-3, 1); a level-0 group lies between it and the level-2 group.
    Snapshot s = Situation({Group(1, 0, 0, {1.f, 3.f}), Group(3, 2, 0, {5.f, 5.f}, 40)}, 10.0, 60);
    s.areaMin = {-4.f, 0.f};
    s.areaMax = {8.f, 12.f};
    auto sale = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(sale);
    ASSERT_EQ(sale->purpose, DragPurpose::Sell);
    EXPECT_TRUE(sale->via.empty());

    strategy.DragFailed(*sale, s.time);
    s.time += 1.0;
    auto aside = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->purpose, DragPurpose::Move);
    EXPECT_EQ(aside->groupId, 1);

    s.groups[0] = Group(1, 0, 0, {4.f, 10.f});  // out of the way, high up
    s.time += 1.0;
    auto again = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->purpose, DragPurpose::Sell);
    EXPECT_TRUE(again->via.empty()) << "straight once more with the way cleared";
    strategy.DragFailed(*again, s.time);
    s.time += 1.0;
    auto round = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(round);
    EXPECT_EQ(round->purpose, DragPurpose::Sell);
    EXPECT_FALSE(round->via.empty()) << "the long way round";
    strategy.DragFailed(*round, s.time);
    s.time += 1.0;
    EXPECT_TRUE(IsWait(strategy.Decide(s))) << "left alone for a while after three tries";
}

TEST(AutoplayDecisionTest, NothingIsSoldWhileAGroupMayStillLandOrWithoutASellCircle) {
    Strategy strategy(Plain());
    Snapshot s = Situation({Group(1, 0, 0, {3.f, 8.f}), Group(2, 0, 1, {3.f, 2.f}),
                            Group(3, 2, 0, {0.f, 5.f}, 40), Group(4, 1, 0, {0.f, 8.f}, 30)},
                           500.0, 110);
    s.groups.push_back(Group(5, 0, 0, {0.f, 12.f}));
    s.groups.back().activated = false;  // just bought, still falling: it may yet merge
    EXPECT_TRUE(IsWait(strategy.Decide(s)));

    s.groups.pop_back();
    s.sellArea.available = false;
    EXPECT_TRUE(IsWait(strategy.Decide(s)));
}

TEST(AutoplayDecisionTest, AGroupHangingAboveThePileStopsBuyingAndMakesRoomBelowIt) {
    Strategy strategy(Plain());
    Snapshot s = Situation({Group(3, 2, 0, {0.f, 5.f}, 40), Group(8, 0, 3, {0.f, 14.f})}, 500.0);
    s.agentCount = 60;
    s.groups[1].activated = false;
    Show(s, ButtonKind::AddJelly);
    EXPECT_FALSE(AsDrag(strategy.Decide(s)));  // falling: nothing to drag yet
    s.time += strategy.tuning().fallPatience + 0.1;
    auto drag = AsDrag(strategy.Decide(s));  // hanging: no more buying, sell what holds it up
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->purpose, DragPurpose::Sell);
    EXPECT_EQ(drag->groupId, 3);
}

TEST(AutoplayDecisionTest, AGroupAtTheLevelTheTrayCanBuildIsSoldAtOnce) {
    Strategy strategy;
    // At 60 jellies the tray builds level 2 at most: a level-2 group is sold.
    Snapshot s = Situation({Group(3, 2, 0, {0.f, 5.f}, 40)}, 0.0, 60);
    auto drag = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->groupId, 3);
    EXPECT_EQ(drag->purpose, DragPurpose::Sell);
    EXPECT_EQ(drag->destination, s.sellArea.position);
    // At 480 it is kept to grow.
    Snapshot big = Situation({Group(3, 2, 0, {0.f, 5.f}, 40)}, 100.0, 480);
    Show(big, ButtonKind::AddJelly);
    EXPECT_FALSE(AsDrag(Strategy().Decide(big)));

    // Level 0 is never sold.
    Snapshot babies = Situation(
        {Group(1, 0, 0, {0.f, 5.f}), Group(2, 0, 1, {3.f, 5.f}), Group(5, 0, 2, {-3.f, 5.f})}, 0.0,
        60);
    EXPECT_TRUE(IsWait(strategy.Decide(babies)));
}

TEST(AutoplayDecisionTest, FreeJelliesAreAskedForWhenTheyFitOneVideoAtATime) {
    auto situation = [](std::vector<GroupView> groups, int limit) {
        Snapshot s = Situation(std::move(groups), 0.0, limit);
        s.areaMin = {-4.f, 0.f};
        s.areaMax = {4.f, 20.f};  // room for 144 jellies
        Show(s, ButtonKind::AddJelly, false);
        Show(s, ButtonKind::PossibilityFreeJelly);
        s.offeredFreeLevel = 2;  // 40 jellies
        return s;
    };
    Strategy strategy;
    Snapshot s = situation({Group(1, 0, 0, {-2.f, 2.f})}, 120);
    auto tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::PossibilityFreeJelly);
    s.time += 1.0;  // the video is still playing: not again
    EXPECT_TRUE(IsWait(strategy.Decide(s)));

    s.groups.push_back(Group(2, 1, 0, {2.f, 2.f}, 30));  // the gift came
    s.agentCount += 30;
    s.time += strategy.tuning().possibilityInterval;
    Snapshot crowded = s;
    crowded.agentLimit = 80;  // 40 more would overfill the tray
    EXPECT_FALSE(AsTap(Strategy(strategy).Decide(crowded)));
    tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::PossibilityFreeJelly);

    // A video that brought nothing (none to be had) is not asked for again for a long while.
    Strategy refused;
    Snapshot none = situation({Group(1, 0, 0, {-2.f, 2.f})}, 120);
    ASSERT_TRUE(AsTap(refused.Decide(none)));
    none.time += refused.tuning().videoPatience + 0.1;
    refused.Decide(none);
    none.time += refused.tuning().possibilityInterval;
    EXPECT_TRUE(IsWait(refused.Decide(none)));
    none.time += refused.tuning().videoRetry;
    EXPECT_TRUE(AsTap(refused.Decide(none)));

    // A gift that merged with its twin before the player looked again still came.
    Strategy merged;
    Snapshot twin = situation({Group(1, 1, 0, {-2.f, 2.f}, 30)}, 200);
    twin.offeredFreeLevel = 1;
    ASSERT_TRUE(AsTap(merged.Decide(twin)));
    twin.groups[0] = Group(1, 2, 0, {-2.f, 2.f}, 40);
    twin.agentCount = 40;
    twin.time += merged.tuning().videoPatience + 0.1;
    merged.Decide(twin);
    twin.time += merged.tuning().possibilityInterval;
    tap = AsTap(merged.Decide(twin));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::PossibilityFreeJelly);

    // The add-jelly twin is taken when all the groups it gives fit.
    Strategy fresh;
    Snapshot unaffordable = Situation({Group(1, 0, 0, {-2.f, 2.f})}, 0.0, 100);
    Show(unaffordable, ButtonKind::AddJelly, false);
    Show(unaffordable, ButtonKind::AddJellyFree);
    tap = AsTap(fresh.Decide(unaffordable));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AddJellyFree);
    Snapshot nearlyFull = unaffordable;
    nearlyFull.agentLimit = 30;  // one group of 20 would overfill 10 places
    EXPECT_FALSE(AsTap(Strategy().Decide(nearlyFull)));
}

TEST(AutoplayLadderTest, TheTargetIsTheHighestLevelTheTrayCanBuildWithItsColours) {
    struct Case {
        int limit;
        int colours;
        int target;
    };
    // One group of every rung below the target, plus the singletons of a share of the colours
    // and the new group: 30 + 40 + ... ; with one colour the last group may fill the tray.
    for (Case c : {Case{60, 1, 2}, Case{75, 1, 2}, Case{75, 2, 1}, Case{90, 2, 2}, Case{160, 4, 3},
                   Case{240, 8, 3}, Case{330, 8, 5}, Case{420, 8, 6}, Case{500, 8, 7},
                   Case{740, 8, 9}, Case{5000, 8, 9}}) {
        Snapshot s = Situation({}, 0.0, c.limit);
        s.colours = c.colours;
        EXPECT_EQ(TargetLevel(s, Tuning{}.singletonShare, Tuning{}.ladderFill), c.target)
            << "limit " << c.limit << " colours " << c.colours;
    }
    // A tray packed beyond what it physically takes builds lower; so does one that keeps room
    // for the free jelly on offer.
    Snapshot packed = Situation({}, 0.0, 500);
    packed.colours = 8;
    EXPECT_EQ(TargetLevel(packed, 0.6, 0.9, 380.0), 6);
    EXPECT_EQ(TargetLevel(packed, 0.6, 0.9, 1e9, 60.0), 6);
    Show(packed, ButtonKind::PossibilityFreeJelly);
    EXPECT_EQ(Strategy().TargetLevel(packed), 6);

    Snapshot s = Situation({Group(1, 2, 0, {0.f, 2.f}, 40), Group(2, 0, 0, {3.f, 2.f}),
                            Group(3, 4, 0, {6.f, 2.f}, 60)});
    EXPECT_EQ(PurchasesToTarget(s, 3), 8 - 4 - 1);  // the level-4 group is not part of it
    EXPECT_EQ(PurchasesToTarget(s, 1), 2 - 1);
}

// Two equal groups with a third between them; each failed drag changes the next attempt.
TEST(AutoplayDecisionTest, AMergeThatGetsStuckClearsTheWayThenGoesRoundThenWaits) {
    Tuning t = Plain();
    Strategy strategy(t);
    Snapshot s = Situation(
        {Group(1, 0, 0, {0.f, 2.f}), Group(2, 0, 1, {0.f, 6.f}), Group(3, 0, 0, {0.f, 10.f})});
    s.areaMin = {-5.f, 0.f};
    s.areaMax = {5.f, 14.f};
    auto first = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->purpose, DragPurpose::Merge);
    EXPECT_TRUE(first->via.empty());

    strategy.DragFailed(*first, s.time);
    s.time += 5.0;
    auto clear = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(clear);
    EXPECT_EQ(clear->purpose, DragPurpose::Move);  // the baby in between cannot be sold
    EXPECT_EQ(clear->groupId, 2);
    EXPECT_FLOAT_EQ(clear->destination.y, s.areaMax.y - 1.5f);

    s.time += 5.0;
    auto again = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->purpose, DragPurpose::Merge);
    EXPECT_TRUE(again->via.empty());

    strategy.DragFailed(*again, s.time);
    s.time += 5.0;
    auto round = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(round);
    ASSERT_EQ(round->via.size(), 2u);
    EXPECT_NE(round->via[0].x, 0.f);  // along a side wall
    EXPECT_EQ(round->via[0].x, round->via[1].x);

    strategy.DragFailed(*round, s.time);
    s.time += 5.0;
    EXPECT_TRUE(IsWait(strategy.Decide(s)));  // given up on for a while
    s.time += t.giveUpSeconds;
    auto later = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->via.empty());
}

TEST(AutoplayDragTest, AMergeEndsWhenEitherGroupChangesAndAbortsWhenNothingWasPicked) {
    Snapshot s = Situation({Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 0, {3.f, 2.f})});
    DragPlan plan;
    plan.purpose = DragPurpose::Merge;
    plan.groupId = 1;
    plan.targetGroupId = 2;
    EXPECT_EQ(EvaluateDrag(s, plan), DragProgress::Abort);  // the game picked nothing
    s.groups[0].dragged = true;
    EXPECT_EQ(EvaluateDrag(s, plan), DragProgress::Continue);

    Snapshot kept = s;  // the dragged group kept the merge and grew
    kept.groups[0].levelingIndex = 1;
    kept.groups.pop_back();
    EXPECT_EQ(EvaluateDrag(kept, plan), DragProgress::Release);
    Snapshot absorbed = s;  // or it was absorbed by the target
    absorbed.groups.erase(absorbed.groups.begin());
    EXPECT_EQ(EvaluateDrag(absorbed, plan), DragProgress::Release);
}

TEST(AutoplayDragTest, AHeldGroupThatMergedGoesOnUpTheLadderOrIntoTheSellCircle) {
    // The held group 1 merged into level 1; another level-1 group lies further on.
    Snapshot s = Situation({Group(1, 1, 0, {-3.f, 2.f}, 30), Group(4, 1, 0, {5.f, 2.f}, 30),
                            Group(5, 2, 0, {0.f, 8.f}, 40)});
    s.groups[0].dragged = true;
    DragPlan plan;
    plan.purpose = DragPurpose::Merge;
    plan.groupId = 1;
    plan.levelingIndex = 0;
    plan.targetGroupId = 2;
    plan.sellFromLevel = 3;
    auto next = ContinueChain(s, plan);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->purpose, DragPurpose::Merge);
    EXPECT_EQ(next->groupId, 1);
    EXPECT_EQ(next->targetGroupId, 4);
    EXPECT_EQ(next->levelingIndex, 1);

    // Grown to level 2, it goes on to the level-2 group; grown to the selling level, it is
    // carried to the sell circle.
    s.groups[0].levelingIndex = 2;
    next = ContinueChain(s, plan);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->targetGroupId, 5);
    s.groups[0].levelingIndex = 3;
    next = ContinueChain(s, plan);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->purpose, DragPurpose::Sell);
    EXPECT_EQ(next->destination, s.sellArea.position);

    // Let go, absorbed, unchanged, or with no twin anywhere: the drag ends.
    s.groups[0].levelingIndex = 1;
    s.groups[0].dragged = false;
    EXPECT_FALSE(ContinueChain(s, plan));
    s.groups[0].dragged = true;
    plan.levelingIndex = 1;
    EXPECT_FALSE(ContinueChain(s, plan));
    plan.levelingIndex = 0;
    s.groups.erase(s.groups.begin() + 1);
    EXPECT_FALSE(ContinueChain(s, plan));
    s.groups.erase(s.groups.begin());
    EXPECT_FALSE(ContinueChain(s, plan));
}

TEST(AutoplayDragTest, ASaleIsLetGoOnceEnoughOfTheGroupStandsInTheCircle) {
    Snapshot s = Situation({Group(1, 1, 0, {3.f, 2.f}, 30)});
    s.groups[0].dragged = true;
    DragPlan plan;
    plan.purpose = DragPurpose::Sell;
    plan.groupId = 1;
    EXPECT_EQ(EvaluateDrag(s, plan), DragProgress::Continue);
    s.groups[0] = Group(1, 1, 0, s.sellArea.position, 30);
    s.groups[0].dragged = true;
    EXPECT_EQ(EvaluateDrag(s, plan), DragProgress::Release);

    // A group moved aside is let go where it was taken.
    DragPlan aside;
    aside.purpose = DragPurpose::Move;
    aside.groupId = 1;
    aside.destination = s.sellArea.position + Vector2{4.f, 0.f};
    EXPECT_EQ(EvaluateDrag(s, aside), DragProgress::Continue);
    aside.destination = s.sellArea.position + Vector2{1.f, 0.f};
    EXPECT_EQ(EvaluateDrag(s, aside), DragProgress::Release);
}

// Steps the player through frames of 1/60 s until it is idle; the events of each frame.
std::vector<std::vector<Engine::PointerEvent>> Play(GesturePlayer& player, Snapshot& s,
                                                    const std::function<void(int)>& world) {
    std::vector<std::vector<Engine::PointerEvent>> frames;
    const WorldToScreen toScreen = [](Vector2 w) { return w * 10.f; };
    for (int frame = 0; player.Busy() && frame < 1000; ++frame) {
        world(frame);
        std::vector<Engine::PointerEvent> out;
        player.Step(s, toScreen, out);
        frames.push_back(out);
        s.time += 1.0 / 60.0;
    }
    return frames;
}

DragPlan MergeDrag(int from, int to, Vector2 press, Vector2 destination) {
    DragPlan plan;
    plan.purpose = DragPurpose::Merge;
    plan.groupId = from;
    plan.targetGroupId = to;
    plan.press = press;
    plan.destination = destination;
    return plan;
}

TEST(AutoplayGestureTest, ATapPressesAndLetsGoAFrameOrTwoLater) {
    for (uint64_t seed : {1u, 2u, 3u, 4u}) {
        GesturePlayer player(seed);
        Snapshot s = Situation({});
        player.Start(TapPlan{ButtonKind::AddJelly, {120.f, 80.f}}, s.time);
        auto frames = Play(player, s, [](int) {});
        ASSERT_FALSE(frames.empty());
        ASSERT_EQ(frames[0].size(), 1u);
        EXPECT_EQ(frames[0][0].action, PointerAction::Down);
        int up = -1;
        for (size_t i = 1; i < frames.size(); ++i)
            for (const auto& e : frames[i]) {
                EXPECT_EQ(e.action, PointerAction::Up);
                EXPECT_EQ(e.position, (Vector2{120.f, 80.f}));
                up = int(i);
            }
        EXPECT_TRUE(up == 1 || up == 2) << "up in frame " << up;
    }
}

TEST(AutoplayGestureTest, ADragSlidesFromThePressToTheTargetAndLetsGoWhenTheyMerged) {
    GesturePlayer player(7);
    Snapshot s = Situation({Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 0, {3.f, 2.f})});
    player.Start(MergeDrag(1, 2, {-3.f, 2.f}, {3.f, 2.f}), s.time);
    int mergedAt = -1;
    auto frames = Play(player, s, [&](int frame) {
        if (frame == 1) s.groups[0].dragged = true;
        if (frame == 60) {  // a second later the two merged into the dragged one
            s.groups[0].levelingIndex = 1;
            s.groups.pop_back();
            mergedAt = frame;
        }
    });
    ASSERT_GT(frames.size(), 61u);
    EXPECT_EQ(frames[0].at(0).action, PointerAction::Down);
    EXPECT_EQ(frames[0][0].position, (Vector2{-30.f, 20.f}));
    // Moves only until the merge, each one further along towards the target.
    float lastX = -30.f;
    for (int i = 1; i < mergedAt; ++i) {
        ASSERT_EQ(frames[i].size(), 1u) << i;
        EXPECT_EQ(frames[i][0].action, PointerAction::Move);
        EXPECT_GE(frames[i][0].position.x, lastX);
        lastX = frames[i][0].position.x;
    }
    EXPECT_FLOAT_EQ(lastX, 30.f);  // the slide took well under a second
    ASSERT_EQ(frames[mergedAt].size(), 1u);
    EXPECT_EQ(frames[mergedAt][0].action, PointerAction::Up);
    EXPECT_EQ(player.dragsReleased(), 1);
    EXPECT_FALSE(player.TakeFailedDrag());
    for (size_t i = mergedAt + 1; i < frames.size(); ++i) EXPECT_TRUE(frames[i].empty());
}

TEST(AutoplayGestureTest, AfterAMergeTheFingerStaysDownAndCarriesTheGroupOn) {
    GesturePlayer player(5);
    Snapshot s = Situation(
        {Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 0, {-1.f, 2.f}), Group(3, 1, 0, {4.f, 2.f}, 30)});
    player.Start(MergeDrag(1, 2, {-3.f, 2.f}, {-1.f, 2.f}), s.time);
    int ups = 0, movesTowardThird = 0;
    auto frames = Play(player, s, [&](int frame) {
        if (frame == 1) s.groups[0].dragged = true;
        if (frame == 40) {  // the pair merged into the held group
            s.groups[0].levelingIndex = 1;
            s.groups.erase(s.groups.begin() + 1);
        }
        if (frame == 100) {  // and the grown group merged with the level-1 group
            s.groups[0].levelingIndex = 2;
            s.groups.pop_back();
        }
    });
    for (size_t i = 0; i < frames.size(); ++i)
        for (const auto& e : frames[i]) {
            ups += e.action == PointerAction::Up;
            movesTowardThird +=
                i > 41 && i < 100 && e.action == PointerAction::Move && e.position.x > 0.f;
        }
    EXPECT_EQ(ups, 1);  // one lift, after the second merge
    EXPECT_GT(movesTowardThird, 10);
    EXPECT_EQ(player.dragsChained(), 1);
    EXPECT_EQ(player.dragsReleased(), 1);
}

TEST(AutoplayGestureTest, ADragThatPickedNothingLetsGoAtOnceAndAStuckOneGivesUp) {
    GesturePlayer player(7);
    Snapshot s = Situation({Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 0, {3.f, 2.f})});
    player.Start(MergeDrag(1, 2, {-3.f, 2.f}, {3.f, 2.f}), s.time);
    auto frames = Play(player, s, [](int) {});
    ASSERT_GE(frames.size(), 2u);
    ASSERT_EQ(frames[1].size(), 1u);
    EXPECT_EQ(frames[1][0].action, PointerAction::Up);
    auto failed = player.TakeFailedDrag();
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->groupId, 1);
    EXPECT_FALSE(player.TakeFailedDrag());  // reported once

    // Picked, but the groups never meet: the finger lets go after the hold limit.
    GesturePlayer stuck(7);
    stuck.Start(MergeDrag(1, 2, {-3.f, 2.f}, {3.f, 2.f}), s.time);
    s.groups[0].dragged = true;
    frames = Play(stuck, s, [](int) {});
    int up = -1;
    for (size_t i = 0; i < frames.size(); ++i)
        if (!frames[i].empty() && frames[i][0].action == PointerAction::Up) up = int(i);
    ASSERT_GT(up, 0);
    const double heldFor = double(up) / 60.0;
    const GestureTiming timing;
    EXPECT_GT(heldFor, timing.mergeHoldLimit);
    EXPECT_LT(heldFor, timing.mergeHoldLimit + timing.slideMax + 0.1);
    EXPECT_TRUE(stuck.TakeFailedDrag());
}

TEST(AutoplayGestureTest, ADetourWaitsAtEachWaypointUntilTheGroupHasCaughtUp) {
    GesturePlayer player(3);
    Snapshot s = Situation({Group(1, 0, 0, {0.f, 10.f}), Group(2, 0, 0, {0.f, 2.f})});
    s.groups[0].dragged = true;
    DragPlan plan = MergeDrag(1, 2, {0.f, 10.f}, {0.f, 2.f});
    plan.via = {{4.f, 10.f}, {4.f, 2.f}};
    player.Start(plan, s.time);
    // The group reaches the first waypoint after two seconds, and stays there.
    auto frames = Play(player, s, [&](int frame) {
        if (frame == 120) s.groups[0] = Group(1, 0, 0, {4.f, 10.f});
        s.groups[0].dragged = true;
        if (frame == 200) s.groups.pop_back();  // merged at last
    });
    ASSERT_GT(frames.size(), 200u);
    EXPECT_EQ(frames[100].at(0).position, (Vector2{40.f, 100.f}));  // waiting at the waypoint
    EXPECT_LT(frames[199].at(0).position.y, 100.f);                 // on the way down the side
    EXPECT_FLOAT_EQ(frames[199][0].position.x, 40.f);
}

}  // namespace
