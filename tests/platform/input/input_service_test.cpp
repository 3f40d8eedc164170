/*
 * Drives the input service by queueing raw pointer actions and stepping a runtime, then checks the
 * touches and mouse state seen in that frame. A finger shows one phase per frame, so a queued
 * action that would hide an earlier phase waits for the next Step. Checks therefore belong to the
 * frame just stepped, and the order of Queue and Step calls is what each test is about. Finger 0
 * also acts as the mouse.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/runtime.h"
#include "platform/input/input.h"

namespace {

using Engine::InputService;
using Engine::PointerAction;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;

// The runtime must stay declared before the reference, since members are initialised in that order
// and the service is obtained from the runtime.
struct InputFrames {
    Engine::Runtime runtime{Options()};
    InputService& input = Engine::Input::Service(runtime);

    static Engine::RuntimeOptions Options() {
        Engine::RuntimeOptions o;
        o.fixedStepMode = true;
        return o;
    }
    void Step() { runtime.Step(0.f, false); }
    // Phases in the order the service lists its touches. Comparing the whole vector checks the
    // number of touches as well.
    std::vector<TouchPhase> Phases() const {
        std::vector<TouchPhase> phases;
        for (const Touch& t : input.touches()) phases.push_back(t.phase);
        return phases;
    }
};

// If both actions were applied in one frame, the press would never be visible. The release is held
// for the second frame, where the button already reads as not held, and the touch disappears in
// the third.
TEST(InputServiceTest, ATapQueuedWithinOneFrameIsSeenAsBeganThenEnded) {
    InputFrames f;
    f.input.Queue({PointerAction::Down, {10, 20}, 0});
    f.input.Queue({PointerAction::Up, {10, 20}, 0});
    f.Step();
    ASSERT_EQ(f.Phases(), (std::vector<TouchPhase>{TouchPhase::Began}));
    EXPECT_TRUE(f.input.GetMouseButtonDown());
    EXPECT_TRUE(f.input.GetMouseButton());
    EXPECT_FALSE(f.input.GetMouseButtonUp());
    f.Step();
    ASSERT_EQ(f.Phases(), (std::vector<TouchPhase>{TouchPhase::Ended}));
    EXPECT_FALSE(f.input.GetMouseButtonDown());
    EXPECT_FALSE(f.input.GetMouseButton());
    EXPECT_TRUE(f.input.GetMouseButtonUp());
    f.Step();
    EXPECT_EQ(f.input.touchCount(), 0);
    EXPECT_FALSE(f.input.GetMouseButtonUp());
}

// The move to 150, 100 is held back so that the press frame reports where the finger went down.
// The next frame takes it together with the move to 160, 110 and reports a single delta from the
// press: 160 - 100 = 60 and 110 - 100 = 10.
TEST(InputServiceTest, MovesAccumulateIntoOneDeltaPerFrameAndRestIsStationary) {
    InputFrames f;
    f.input.Queue({PointerAction::Down, {100, 100}, 0});
    f.input.Queue({PointerAction::Move, {150, 100}, 0});  // same frame as the press: waits
    f.Step();
    EXPECT_EQ(f.input.GetTouch(0).position, (Vector2{100, 100}));
    EXPECT_EQ(f.input.GetTouch(0).deltaPosition, (Vector2{}));
    f.input.Queue({PointerAction::Move, {160, 110}, 0});
    f.Step();
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(f.input.GetTouch(0).position, (Vector2{160, 110}));
    EXPECT_EQ(f.input.GetTouch(0).deltaPosition, (Vector2{60, 10}));
    f.Step();
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(f.input.GetTouch(0).deltaPosition, (Vector2{}));
    f.input.Queue({PointerAction::Move, {160, 110}, 0});  // no actual movement
    f.Step();
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Stationary);
    // A release can carry movement of its own: the delta is 170 - 160 = 10, and the mouse ends up
    // at the release point.
    f.input.Queue({PointerAction::Up, {170, 110}, 0});
    f.Step();
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(f.input.GetTouch(0).deltaPosition, (Vector2{10, 0}));
    EXPECT_EQ(f.input.mousePosition(), (Vector2{170, 110}));
}

// Holding back finger 1's release does not delay finger 2, whose move from 2 to 5 arrives in the
// same frame as that release. The ended touch stays listed for that one frame and is then removed,
// while finger 2 remains.
TEST(InputServiceTest, FingersAreIndependentAndOnlyFingerZeroIsTheMouse) {
    InputFrames f;
    f.input.Queue({PointerAction::Down, {1, 1}, 1});
    f.input.Queue({PointerAction::Down, {2, 2}, 2});
    f.input.Queue({PointerAction::Up, {1, 1}, 1});
    f.Step();
    EXPECT_EQ(f.Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Began}));
    EXPECT_FALSE(f.input.GetMouseButtonDown());
    f.input.Queue({PointerAction::Move, {5, 2}, 2});
    f.Step();
    EXPECT_EQ(f.Phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Moved}));
    ASSERT_NE(f.input.FindTouch(2), nullptr);
    EXPECT_EQ(f.input.FindTouch(2)->deltaPosition, (Vector2{3, 0}));
    f.Step();
    EXPECT_EQ(f.input.touchCount(), 1);
    EXPECT_EQ(f.input.FindTouch(1), nullptr);
}

// A move without a press creates no touch. A cancel brings an empty position, which must not be
// taken as a move to 0, 0: touch and mouse stay at 50, 60. The mouse button still reports going
// up, so code waiting for a release gets one.
TEST(InputServiceTest, HoverMovesTheMouseOnlyAndCancelKeepsThePosition) {
    InputFrames f;
    f.input.Queue({PointerAction::Move, {30, 40}, 0});
    f.Step();
    EXPECT_EQ(f.input.touchCount(), 0);
    EXPECT_EQ(f.input.mousePosition(), (Vector2{30, 40}));
    f.input.Queue({PointerAction::Down, {50, 60}, 0});
    f.Step();
    f.input.Queue({PointerAction::Cancel, {}, 0});  // the window lost focus
    f.Step();
    EXPECT_EQ(f.input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(f.input.GetTouch(0).position, (Vector2{50, 60}));
    EXPECT_EQ(f.input.mousePosition(), (Vector2{50, 60}));
    EXPECT_TRUE(f.input.GetMouseButtonUp());
}

TEST(InputServiceTest, SourcesFeedTheFrameTheyRunInAndTheFacadeAddsOneService) {
    struct Pulse : Engine::InputSource {
        int frames = 0;
        // The counter is compared before it is increased, so the press is queued in the second
        // frame. It must show up in that same frame, which requires sources to run before the
        // queue is processed.
        void Feed(Engine::Runtime&, InputService& input) override {
            if (frames++ == 1) input.Queue({PointerAction::Down, {7, 7}, 3});
        }
    };
    InputFrames f;
    f.input.AddSource(std::make_unique<Pulse>());
    f.Step();
    EXPECT_EQ(f.input.touchCount(), 0);
    f.Step();
    ASSERT_EQ(f.input.touchCount(), 1);
    // GetTouch takes an index into the list, not a finger id: finger 3 is at index 0 as the only
    // touch.
    EXPECT_EQ(f.input.GetTouch(0).fingerId, 3);

    // Called without a runtime, the facade must find the service already in use instead of making
    // another.
    EXPECT_EQ(&Engine::Input::Service(), &f.input);
    EXPECT_EQ(Engine::Input::touchCount(), 1);
    EXPECT_EQ(Engine::Input::GetTouch(0).position, (Vector2{7, 7}));
}

}  // namespace
