#include "app/autoplay/elevator_delivery.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/autoplay/drag_plans.h"
#include "app/autoplay/gesture_player.h"
#include "app/autoplay/strategy.h"
#include "situations.h"

namespace {

using namespace App::Autoplay;
using AutoplayTests::Group;
using AutoplayTests::Situation;
using Engine::Vector2;

// A ride on at the left wall, wishing for the given look.
Snapshot WithElevator(std::vector<GroupView> groups, int level, int colour) {
    Snapshot s = Situation(std::move(groups), 100.0, 300);
    s.areaMin = {-8.f, 0.f};
    s.areaMax = {8.f, 16.f};
    s.elevator = {true, true, level, colour, {-7.f, 6.f}};
    return s;
}

std::optional<DragPlan> AsDrag(const Plan& plan) {
    if (const auto* drag = std::get_if<DragPlan>(&plan)) return *drag;
    return std::nullopt;
}

TEST(AutoplayElevatorTest, ADeliveryTakesTheWishedGroupNearestTheCabinToTheCollectPoint) {
    const GivenUp none;
    // Colour 1 at level 0 is wished: the colour-0 baby and the level-1 group are not it.
    Snapshot s = WithElevator({Group(1, 0, 0, {-4.f, 2.f}), Group(2, 0, 1, {5.f, 2.f}),
                               Group(3, 1, 0, {0.f, 8.f}, 30), Group(4, 0, 1, {-1.f, 12.f})},
                              0, 1);
    auto plan = PlanDelivery(s, none, 0);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->purpose, DragPurpose::Deliver);
    EXPECT_EQ(plan->groupId, 4);  // nearer the collect point than group 2
    EXPECT_EQ(plan->destination, s.elevator.collectPoint);

    // A higher wish has no colour: the level-1 group.
    s.elevator.wishLevelingIndex = 1;
    s.elevator.wishColoringIndex = -1;
    plan = PlanDelivery(s, none, 0);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->groupId, 3);

    // Nothing between rides, nothing without the wished look, nothing still falling, and a
    // group the cabin did not take twice is left alone a while.
    struct Case {
        const char* name;
        bool active;
        int level, colour;
        bool landed;
        int failures;
    };
    for (Case c : {Case{"no ride", false, 1, -1, true, 0}, Case{"level 2", true, 2, -1, true, 0},
                   Case{"colour 2", true, 0, 2, true, 0}, Case{"falling", true, 1, -1, false, 0},
                   Case{"refused twice", true, 1, -1, true, 2}}) {
        Snapshot t = s;
        t.elevator.active = c.active;
        t.elevator.wishLevelingIndex = c.level;
        t.elevator.wishColoringIndex = c.colour;
        t.groups[2].activated = c.landed;
        GivenUp failed;
        for (int i = 0; i < c.failures; ++i) failed.Add(3, kDeliveryKey, t.time);
        EXPECT_FALSE(PlanDelivery(t, failed, 1)) << c.name;
    }
}

TEST(AutoplayElevatorTest, WhileARideIsOnTheWishedGroupGoesInBeforeAnyMergeOrSale) {
    // Twins ready to merge and a level-2 group the small tray would sell; the ride wants it.
    Snapshot s = WithElevator(
        {Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 0, {3.f, 2.f}), Group(3, 2, 0, {0.f, 8.f}, 40)},
        2, -1);
    s.agentLimit = 90;
    auto drag = AsDrag(Strategy().Decide(s));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->purpose, DragPurpose::Deliver);
    EXPECT_EQ(drag->groupId, 3);

    // Inactive: the merge loop as always.
    s.elevator.active = false;
    drag = AsDrag(Strategy().Decide(s));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->purpose, DragPurpose::Merge);

    // A failed delivery is remembered: the second refusal leaves the group to the merge loop.
    Strategy strategy;
    s.elevator.active = true;
    for (int i = 0; i < 2; ++i) {
        drag = AsDrag(strategy.Decide(s));
        ASSERT_TRUE(drag);
        ASSERT_EQ(drag->purpose, DragPurpose::Deliver);
        strategy.DragFailed(*drag, s.time);
        s.time += 1.0;
    }
    drag = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(drag);
    EXPECT_NE(drag->purpose, DragPurpose::Deliver);
}

TEST(AutoplayElevatorTest, AWishAboveWhatTheAreaHoldsPutsTheMergesBelowItFirst) {
    const GivenUp none;
    // Two level-2 pairs would go first; with level 2 wished, the level-1 pair makes it.
    Snapshot s = WithElevator({Group(1, 1, 0, {-12.f, 2.f}, 30), Group(2, 1, 0, {-6.f, 2.f}, 30),
                               Group(3, 3, 0, {3.f, 2.f}, 50), Group(4, 3, 0, {10.f, 2.f}, 50)},
                              2, -1);
    EXPECT_EQ(WishedMergeCeiling(s), 2);
    auto plan = PlanMerge(s, none, 0, WishedMergeCeiling(s));
    ASSERT_TRUE(plan);
    EXPECT_EQ(std::min(plan->groupId, plan->targetGroupId), 1);
    s.elevator.active = false;
    plan = PlanMerge(s, none, 0, WishedMergeCeiling(s));
    ASSERT_TRUE(plan);
    EXPECT_EQ(std::min(plan->groupId, plan->targetGroupId), 3);

    // The merge that makes the wished level carries the grown group on into the cabin.
    s.elevator.active = true;
    s.groups.erase(s.groups.begin() + 1);
    s.groups[0] = Group(1, 2, 0, {-4.f, 2.f}, 40);
    s.groups[0].dragged = true;
    DragPlan merge;
    merge.purpose = DragPurpose::Merge;
    merge.groupId = 1;
    merge.levelingIndex = 1;
    merge.targetGroupId = 2;
    auto next = ContinueChain(s, merge);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->purpose, DragPurpose::Deliver);
    EXPECT_EQ(next->destination, s.elevator.collectPoint);
}

TEST(AutoplayElevatorTest, TheFingerFollowsTheCabinAndLetsGoOnceTheGroupIsTaken) {
    Snapshot s = WithElevator({Group(1, 1, 0, {2.f, 4.f}, 30)}, 1, -1);
    auto plan = PlanDelivery(s, GivenUp(), 0);
    ASSERT_TRUE(plan);
    s.groups[0].dragged = true;  // picked
    EXPECT_EQ(EvaluateDrag(s, *plan), DragProgress::Continue);

    GesturePlayer player(11);
    player.Start(*plan, s.time);
    const WorldToScreen toScreen = [](Vector2 w) { return w * 10.f; };
    std::vector<Engine::PointerEvent> out;
    for (int frame = 0; frame < 90 && player.Busy(); ++frame) {
        s.elevator.collectPoint.y += 0.02f;  // the cabin rides up
        if (frame == 80) s.groups.clear();   // taken in
        player.Step(s, toScreen, out);
        s.time += 1.0 / 60.0;
    }
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out.front().action, Engine::PointerAction::Down);
    EXPECT_EQ(out.back().action, Engine::PointerAction::Up);
    const Engine::PointerEvent& lastMove = out[out.size() - 2];
    EXPECT_EQ(lastMove.action, Engine::PointerAction::Move);
    EXPECT_NEAR(lastMove.position.x, -70.f, 0.01f);
    EXPECT_NEAR(lastMove.position.y, (6.f + 0.02f * 80.f) * 10.f, 0.3f);  // where the cabin is now
    EXPECT_EQ(player.dragsReleased(), 1);
    EXPECT_FALSE(player.TakeFailedDrag());

    // The ride ending lets go too; the group let go by the game is a failed delivery.
    s = WithElevator({Group(1, 1, 0, {2.f, 4.f}, 30)}, 1, -1);
    s.groups[0].dragged = true;
    s.elevator.active = false;
    EXPECT_EQ(EvaluateDrag(s, *plan), DragProgress::Release);
    s.elevator.active = true;
    s.groups[0].dragged = false;
    EXPECT_EQ(EvaluateDrag(s, *plan), DragProgress::Abort);
}

}  // namespace
