/*
 * Drives a ChestSwinger through hand-fed frames and checks the pointer events each one yields.
 * Every frame pairs a ChestView with a Snapshot that carries the time, so one swinger lives
 * through a whole test and its answers depend on the frames before. Times come from SwingHabits
 * rather than fixed numbers, which keeps the checks true for whatever delay the seed picks.
 */
#include "app/autoplay/chest_swinger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using App::Autoplay::ChestSwinger;
using App::Autoplay::ChestView;
using App::Autoplay::Snapshot;
using App::Autoplay::SweepPoint;
using App::Autoplay::SwingHabits;
using Engine::PointerAction;
using Engine::PointerEvent;
using Engine::Vector2;

// The screen shows the world one to one here.
const App::Autoplay::WorldToScreen kSame = [](Vector2 world) { return world; };
constexpr Vector2 kPivot{-5.f, 10.f};

ChestView Chest(bool openable, bool held, float angle = 0.f) {
    ChestView view;
    view.present = true;
    view.openable = openable;
    view.held = held;
    view.pivot = kPivot;
    view.chest = SweepPoint(kPivot, 9.f, angle);
    return view;
}

// Degrees from straight below the pivot, growing towards +x: a finger at (-5, 1) gives 0 and one
// at (4, 10) gives 90.
float AngleOf(Vector2 finger) {
    return std::atan2(finger.x - kPivot.x, kPivot.y - finger.y) * 57.29578f;
}

struct SwingerTest : testing::Test {
    // Feeds one frame at time t and returns its events.
    std::vector<PointerEvent> At(double t, const ChestView& chest, bool popUp = false) {
        Snapshot snapshot;
        snapshot.time = t;
        snapshot.popUp.open = popUp;
        std::vector<PointerEvent> out;
        swinger.Step(chest, snapshot, kSame, out);
        return out;
    }
    // Must stay declared above swinger: members are built in declaration order, and swinger's
    // initializer reads it.
    SwingHabits habits;
    ChestSwinger swinger{7, habits};
};

TEST_F(SwingerTest, ANoticedChestIsPressedAndSweptUpPastTheOpeningAngleThenLetGo) {
    EXPECT_TRUE(At(0.0, Chest(true, false)).empty());
    // Half of noticeMin is too early for any delay in the range, and noticeMax + 0.01 below is
    // late enough for all of them.
    EXPECT_TRUE(At(habits.noticeMin * 0.5, Chest(true, false)).empty());  // not noticed yet
    const auto down = At(habits.noticeMax + 0.01, Chest(true, false));
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].action, PointerAction::Down);
    EXPECT_NEAR(down[0].position.x, Chest(true, false).chest.x, 1e-4f);
    EXPECT_NEAR(down[0].position.y, Chest(true, false).chest.y, 1e-4f);
    EXPECT_TRUE(swinger.Busy());

    // Held, the finger travels round the pivot at the chest's distance, always further up.
    double t = habits.noticeMax + 0.02;
    // Starts just under the resting angle 0 so the first move passes the check; afterwards the
    // chest is fed back at the finger's last angle, as if it followed.
    float last = -1.f;
    // Runs 0.2 s past the longest sweep, so the finger has reached sweepTo by the end however slow
    // the sweep is.
    for (; t < habits.noticeMax + habits.sweepMax + 0.2; t += 1.0 / 60.0) {
        const auto move = At(t, Chest(false, true, last));
        ASSERT_EQ(move.size(), 1u);
        ASSERT_EQ(move[0].action, PointerAction::Move);
        const Vector2 d = move[0].position - kPivot;
        EXPECT_NEAR(d.Magnitude(), 9.f, 1e-3f);
        const float angle = AngleOf(move[0].position);
        EXPECT_GE(angle, last - 1e-4f);
        last = angle;
    }
    EXPECT_NEAR(last, habits.sweepTo, 0.01f);
    EXPECT_GT(last, 70.f);

    // Opened: the finger comes off and the player is free for the rest.
    const auto up = At(t, Chest(false, false));
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].action, PointerAction::Up);
    EXPECT_FALSE(swinger.Busy());
    EXPECT_TRUE(At(t + 5.0, Chest(false, false)).empty());
    EXPECT_EQ(swinger.sweeps(), 1);
}

TEST_F(SwingerTest, APressThatMissesIsLiftedAndAPopUpOrAShortStickStartsNothing) {
    At(0.0, Chest(true, false));
    ASSERT_EQ(At(habits.noticeMax + 0.01, Chest(true, false)).size(), 1u);
    const auto up = At(habits.noticeMax + 0.03, Chest(true, false));  // the chest was not taken
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(up[0].action, PointerAction::Up);
    EXPECT_FALSE(swinger.Busy());

    // No frame here has both an openable chest and a clear screen: the pop-up covers the openable
    // one, and the frames between show a chest that cannot be opened.
    for (double t = 10.0; t < 20.0; t += 0.1) {
        EXPECT_TRUE(At(t, Chest(true, false), true).empty());
        EXPECT_TRUE(At(t + 0.05, Chest(false, false)).empty());
    }
    ChestView gone;  // a level without the chest
    EXPECT_TRUE(At(30.0, gone).empty());
    EXPECT_TRUE(At(40.0, gone).empty());
}

}  // namespace
