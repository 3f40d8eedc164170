#include <gtest/gtest.h>

#include <optional>

#include <cmath>

#include "app/autoplay/gesture_player.h"
#include "app/autoplay/press_point.h"
#include "app/autoplay/strategy.h"

namespace {

using namespace App::Autoplay;
using Engine::PointerAction;
using Engine::Vector2;

// A settled group of n jellies packed in a disc around the centre, as the game lays them out.
GroupView Group(int id, int level, int colour, Vector2 centre, int n = 20) {
    GroupView g;
    g.id = id;
    g.levelingIndex = level;
    g.coloringIndex = level > 0 ? -1 : colour;
    g.center = centre;
    g.activated = true;
    for (int i = 0; i < n; ++i) {
        const float angle = float(i) * 2.39996f;  // golden angle
        const float radius = 0.55f * std::sqrt(float(i));
        g.jellies.push_back(centre + Vector2{radius * std::cos(angle), radius * std::sin(angle)});
    }
    return g;
}

// The first level's tuning: populations 20, 30, ... and a sell circle at the bottom left.
Snapshot Situation(std::vector<GroupView> groups, double money = 100.0, int limit = 130) {
    Snapshot s;
    s.inGame = true;
    s.time = 10.0;
    s.money = money;
    s.agentLimit = limit;
    s.populations = {20, 30, 40, 50, 60, 70, 80, 90, 100, 110};
    s.groups = std::move(groups);
    for (const GroupView& g : s.groups) s.agentCount += g.jellyCount();
    s.sellArea = {true, {-3.f, 1.f}, 1.5f, 3};
    return s;
}

void Show(Snapshot& s, ButtonKind kind, bool interactable = true) {
    ButtonView& b = s.button(kind);
    b.shown = true;
    b.interactable = interactable;
    b.screen = {100.f + 10.f * float(kind), 50.f};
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

TEST(AutoplayMergeTest, PairsOnlyEqualSettledGroupsAndPrefersTheHigherLevel) {
    Snapshot s = Situation({Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 1, {3.f, 2.f}),
                            Group(3, 1, 0, {-3.f, 6.f}, 30), Group(4, 1, 0, {3.f, 6.f}, 30),
                            Group(5, 0, 0, {0.f, 9.f})});
    auto plan = PlanMerge(s);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->purpose, DragPurpose::Merge);
    EXPECT_EQ(std::min(plan->groupId, plan->targetGroupId), 3);
    EXPECT_EQ(std::max(plan->groupId, plan->targetGroupId), 4);

    // Without the level-1 pair, the two colour-0 babies pair; the colour-1 one has no partner.
    s.groups[3].dragged = true;
    plan = PlanMerge(s);
    ASSERT_TRUE(plan);
    EXPECT_EQ(std::min(plan->groupId, plan->targetGroupId), 1);
    EXPECT_EQ(std::max(plan->groupId, plan->targetGroupId), 5);

    // Still falling, or already at the top level: nothing to merge.
    Snapshot falling = Situation({Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 0, {3.f, 2.f})});
    falling.groups[1].activated = false;
    EXPECT_FALSE(PlanMerge(falling));
    Snapshot top = Situation({Group(1, 9, 0, {-3.f, 2.f}), Group(2, 9, 0, {3.f, 2.f})}, 0, 480);
    EXPECT_FALSE(PlanMerge(top));
}

TEST(AutoplayMergeTest, AGroupGrowsOnlyWhileTheAreaHoldsItsWholeLadder) {
    struct Case {
        int limit;
        int level;
        bool grows;
    };
    for (Case c : {Case{60, 1, true}, Case{60, 2, false}, Case{90, 2, false}, Case{130, 3, false},
                   Case{130, 2, true}, Case{480, 7, true}, Case{480, 8, false}}) {
        Snapshot s = Situation({}, 0.0, c.limit);
        EXPECT_EQ(CanGrow(s, c.level), c.grows) << "limit " << c.limit << " level " << c.level;
    }
}

TEST(AutoplayDecisionTest, NextLevelComesBeforeExpandingAndExpandingBeforeBuying) {
    Strategy strategy;
    Snapshot s = Situation({Group(1, 0, 0, {0.f, 2.f})}, 40000.0);
    Show(s, ButtonKind::AddJelly);
    Show(s, ButtonKind::AreaExpand);
    Show(s, ButtonKind::NextLevel);
    std::optional<TapPlan> tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::NextLevel);
    EXPECT_EQ(tap->screen, s.button(ButtonKind::NextLevel).screen);

    s.button(ButtonKind::NextLevel).interactable = false;  // offered but not affordable
    tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AreaExpand);

    s.button(ButtonKind::AreaExpand).shown = false;
    tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AddJelly);
}

TEST(AutoplayDecisionTest, BuysOnceAndWaitsForTheGroupBeforeBuyingAgain) {
    Strategy strategy;
    Snapshot s = Situation({Group(1, 0, 0, {0.f, 2.f})}, 200.0);
    Show(s, ButtonKind::AddJelly);
    std::optional<TapPlan> tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AddJelly);

    s.time += 0.3;  // the group has not appeared yet
    EXPECT_TRUE(std::holds_alternative<WaitPlan>(strategy.Decide(s)));

    s.groups.push_back(Group(7, 0, 1, {2.f, 12.f}));  // here it comes
    s.agentCount += 20;
    tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AddJelly);

    // A purchase that never shows up (too soon after the last spawn) is tried again later.
    s.time += strategy.tuning().buyPatience + 0.01;
    tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AddJelly);
}

TEST(AutoplayDecisionTest, AFullAreaWithNothingToMergeSellsTheHighestGroup) {
    Strategy strategy;
    Snapshot s = Situation({Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 1, {3.f, 2.f}),
                            Group(3, 2, 0, {0.f, 5.f}, 40), Group(4, 1, 0, {0.f, 8.f}, 30)},
                           500.0, 110);
    Show(s, ButtonKind::AddJelly);
    std::optional<DragPlan> drag = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->purpose, DragPurpose::Sell);
    EXPECT_EQ(drag->groupId, 3);
    EXPECT_EQ(drag->destination, s.sellArea.position);

    // While a bought group is still falling it may yet merge: wait for it.
    s.groups.push_back(Group(5, 0, 0, {0.f, 12.f}));
    s.groups.back().activated = false;
    EXPECT_TRUE(std::holds_alternative<WaitPlan>(strategy.Decide(s)));

    // No sell circle on screen: nothing to do but wait.
    s.groups.pop_back();
    s.sellArea.available = false;
    EXPECT_TRUE(std::holds_alternative<WaitPlan>(strategy.Decide(s)));
}

TEST(AutoplayDecisionTest, WithoutMoneyTheStuckSaleFollowsTheTuning) {
    auto decide = [](StuckSale choice) {
        Tuning t;
        t.stuckSale = choice;
        Strategy strategy(t);
        Snapshot s =
            Situation({Group(3, 2, 0, {0.f, 5.f}, 40), Group(4, 1, 0, {0.f, 8.f}, 30)}, 10.0, 480);
        Show(s, ButtonKind::AddJelly, false);
        std::optional<DragPlan> drag = AsDrag(strategy.Decide(s));
        return drag ? drag->groupId : -1;
    };
    EXPECT_EQ(decide(StuckSale::Highest), 3);
    EXPECT_EQ(decide(StuckSale::Smallest), 4);
}

TEST(AutoplayDecisionTest, AGroupThatCannotGrowIsSoldWhileThereIsStillRoom) {
    Strategy strategy;
    // At 60 jellies a level-2 group can never meet a twin; a level-0 group of 20 sits beside it.
    Snapshot s = Situation({Group(3, 2, 0, {0.f, 5.f}, 40)}, 0.0, 60);
    std::optional<DragPlan> drag = AsDrag(strategy.Decide(s));
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->groupId, 3);
    EXPECT_EQ(drag->purpose, DragPurpose::Sell);

    // Level 0 is never sold.
    Snapshot babies = Situation(
        {Group(1, 0, 0, {0.f, 5.f}), Group(2, 0, 1, {3.f, 5.f}), Group(5, 0, 2, {-3.f, 5.f})}, 0.0,
        60);
    EXPECT_TRUE(std::holds_alternative<WaitPlan>(strategy.Decide(babies)));
}

TEST(AutoplayDecisionTest, FreeOffersAreTakenOnlyWhenTheirJelliesFit) {
    Strategy strategy;
    Snapshot s = Situation({Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 1, {3.f, 2.f})}, 0.0, 60);
    Show(s, ButtonKind::AddJelly, false);
    Show(s, ButtonKind::AddJellyFree);
    Show(s, ButtonKind::PossibilityFreeJelly);
    std::optional<TapPlan> tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::AddJellyFree);

    s.button(ButtonKind::AddJellyFree).shown = false;
    s.agentLimit = 80;  // a level-2 gift (40) fits beside the 40 jellies
    s.time += strategy.tuning().videoPatience + 0.1;  // the first video has had its answer
    tap = AsTap(strategy.Decide(s));
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->button, ButtonKind::PossibilityFreeJelly);
    // One video per offer period, not one per frame.
    s.time += 1.0;
    EXPECT_FALSE(AsTap(strategy.Decide(s)));

    Strategy fresh;
    s.agentLimit = 60;
    EXPECT_FALSE(AsTap(fresh.Decide(s)));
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
    DragPlan plan{DragPurpose::Merge, 1, 0, {-3.f, 2.f}, {3.f, 2.f}, 2, {}};
    player.Start(plan, s.time);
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
    for (size_t i = mergedAt + 1; i < frames.size(); ++i) EXPECT_TRUE(frames[i].empty());
}

TEST(AutoplayGestureTest, ADragThatPickedNothingLetsGoAtOnceAndAStuckOneGivesUp) {
    GesturePlayer player(7);
    Snapshot s = Situation({Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 0, {3.f, 2.f})});
    player.Start(DragPlan{DragPurpose::Merge, 1, 0, {-3.f, 2.f}, {3.f, 2.f}, 2, {}}, s.time);
    auto frames = Play(player, s, [](int) {});
    ASSERT_GE(frames.size(), 2u);
    ASSERT_EQ(frames[1].size(), 1u);
    EXPECT_EQ(frames[1][0].action, PointerAction::Up);
    EXPECT_EQ(player.dragsAborted(), 1);

    // Picked, but the groups never meet: the finger lets go after the hold limit.
    GesturePlayer stuck(7);
    stuck.Start(DragPlan{DragPurpose::Merge, 1, 0, {-3.f, 2.f}, {3.f, 2.f}, 2, {}}, s.time);
    s.groups[0].dragged = true;
    frames = Play(stuck, s, [](int) {});
    int up = -1;
    for (size_t i = 0; i < frames.size(); ++i)
        if (!frames[i].empty() && frames[i][0].action == PointerAction::Up) up = int(i);
    ASSERT_GT(up, 0);
    const double heldFor = double(up) / 60.0;
    EXPECT_GT(heldFor, GestureTiming{}.mergeHoldLimit);
    EXPECT_LT(heldFor, GestureTiming{}.mergeHoldLimit + GestureTiming{}.slideMax + 0.1);
    EXPECT_EQ(stuck.dragsAborted(), 1);
}

}  // namespace
