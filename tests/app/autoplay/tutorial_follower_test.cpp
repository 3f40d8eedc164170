#include "app/autoplay/tutorial_follower.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/autoplay/strategy.h"
#include "situations.h"

namespace {

using namespace App::Autoplay;
using AutoplayTests::Group;
using AutoplayTests::Situation;
using Engine::Vector2;

// Two level-0 twins far apart, a level-1 group, and the sell circle at the bottom left.
Snapshot Tray() {
    Snapshot s = Situation(
        {Group(1, 0, 0, {-5.f, 8.f}), Group(2, 0, 0, {5.f, 8.f}), Group(3, 1, -1, {4.f, 2.f}, 30)},
        100.0, 300);
    s.areaMin = {-8.f, 0.f};
    s.areaMax = {8.f, 16.f};
    return s;
}

void ShowHand(Snapshot& s, Vector2 a, Vector2 b) {
    s.tutorial.handShown = true;
    s.tutorial.handA = a;
    s.tutorial.handB = b;
}

void Show(Snapshot& s, ButtonKind kind) {
    ButtonView& b = s.button(kind);
    b.shown = b.interactable = true;
    b.screen = {100.f + 100.f * float(kind), 150.f};
}

std::optional<DragPlan> AsDrag(const std::optional<Plan>& plan) {
    if (!plan) return std::nullopt;
    if (const auto* drag = std::get_if<DragPlan>(&*plan)) return *drag;
    return std::nullopt;
}

TEST(AutoplayTutorialTest, TheHandIsReadAsTheDragItShows) {
    const GivenUp none;
    struct Case {
        const char* what;
        Vector2 a, b;
        DragPurpose purpose;
        int group;
        int target;
    };
    // The hand's ends lie a little off the centres, as they do while the groups move.
    const std::vector<Case> cases = {
        {"onto the twin", {-4.6f, 8.3f}, {5.2f, 7.7f}, DragPurpose::Merge, 1, 2},
        {"the other way round", {5.f, 8.f}, {-5.f, 8.f}, DragPurpose::Merge, 2, 1},
        {"into the sell circle", {4.f, 2.f}, {-3.f, 1.f}, DragPurpose::Sell, 3, -1},
        {"into the cabin", {-5.f, 8.f}, {-7.f, 6.f}, DragPurpose::Deliver, 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Snapshot s = Tray();
        s.elevator = {true, true, 0, 0, {-7.f, 6.f}};
        ShowHand(s, c.a, c.b);
        auto drag = AsDrag(FollowTutorial(s, none, none));
        ASSERT_TRUE(drag);
        EXPECT_EQ(drag->purpose, c.purpose);
        EXPECT_EQ(drag->groupId, c.group);
        if (c.purpose == DragPurpose::Merge) {
            EXPECT_EQ(drag->targetGroupId, c.target);
        }
        if (c.purpose == DragPurpose::Deliver) {
            EXPECT_EQ(drag->destination, s.elevator.collectPoint);
        }
    }
}

TEST(AutoplayTutorialTest, WhatTheHandShowsIsLeftAloneWhenItCannotBeDoneNow) {
    const GivenUp none;
    Snapshot s = Tray();
    EXPECT_FALSE(FollowTutorial(s, none, none));  // no tutorial on the screen

    // The group pointed at is still falling.
    s.groups[0].activated = false;
    ShowHand(s, {-5.f, 8.f}, {5.f, 8.f});
    EXPECT_FALSE(FollowTutorial(s, none, none));
    s.groups[0].activated = true;

    // Nothing near the hand's start.
    ShowHand(s, {0.f, 14.f}, {5.f, 8.f});
    EXPECT_FALSE(FollowTutorial(s, none, none));

    // The end is a group of another look: not a merge.
    ShowHand(s, {-5.f, 8.f}, {4.f, 2.f});
    EXPECT_FALSE(FollowTutorial(s, none, none));

    // The shown merge got nowhere twice lately: the player finds his own way.
    ShowHand(s, {-5.f, 8.f}, {5.f, 8.f});
    GivenUp failed;
    failed.Add(1, 2, s.time);
    EXPECT_TRUE(FollowTutorial(s, failed, none));
    failed.Add(1, 2, s.time);
    EXPECT_FALSE(FollowTutorial(s, failed, none));
}

TEST(AutoplayTutorialTest, AHighlightedExpandButtonIsPressedWhenItCanBe) {
    const GivenUp none;
    Snapshot s = Tray();
    s.tutorial.expandHighlighted = true;
    ButtonView& expand = s.button(ButtonKind::AreaExpand);
    expand.shown = true;
    expand.screen = {400.f, 150.f};
    EXPECT_FALSE(FollowTutorial(s, none, none));  // not affordable yet
    expand.interactable = true;
    auto plan = FollowTutorial(s, none, none);
    ASSERT_TRUE(plan);
    const auto* tap = std::get_if<TapPlan>(&*plan);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->button, ButtonKind::AreaExpand);
}

TEST(AutoplayTutorialTest, TheStrategyBuysWhenTheAddJellyButtonIsHighlighted) {
    // A tray where the player would first merge the twins on his own.
    Snapshot s = Tray();
    ButtonView& add = s.button(ButtonKind::AddJelly);
    add.shown = add.interactable = true;
    add.screen = {100.f, 150.f};
    Strategy own;
    const Plan alone = own.Decide(s);
    ASSERT_TRUE(std::holds_alternative<DragPlan>(alone));

    s.tutorial.buyHighlighted = true;
    Strategy taught;
    const Plan shown = taught.Decide(s);
    const auto* tap = std::get_if<TapPlan>(&shown);
    ASSERT_NE(tap, nullptr);
    EXPECT_EQ(tap->button, ButtonKind::AddJelly);
}

TEST(AutoplayTutorialTest, TheAreaIsNotGrownBeforeItsLessonUnlessNoLessonComesToAFullTray) {
    Snapshot s = Tray();  // 70 of 300 jellies
    s.level = 1;
    Show(s, ButtonKind::AreaExpand);
    ExpandLesson lesson;
    lesson.Watch(s);
    EXPECT_TRUE(lesson.HoldsBack());

    // Shown: from now on the player grows the area by his own judgement.
    s.tutorial.expandHighlighted = true;
    lesson.Watch(s);
    s.tutorial.expandHighlighted = false;
    s.time += 1.0;
    lesson.Watch(s);
    EXPECT_FALSE(lesson.HoldsBack());

    // The next level is new ground again.
    s.level = 2;
    lesson.Watch(s);
    EXPECT_TRUE(lesson.HoldsBack());
    // A crowded tray with the expansion affordable waits a moment for the lesson, then the
    // player goes ahead (the lesson was given in an earlier session).
    s.agentLimit = 80;
    lesson.Watch(s);
    s.time += ExpandLesson::kPatience - 0.1;
    lesson.Watch(s);
    EXPECT_TRUE(lesson.HoldsBack());
    s.time += 0.2;
    lesson.Watch(s);
    EXPECT_FALSE(lesson.HoldsBack());
}

}  // namespace
