/*
 * Plays move, scale and rotation tweens on the transforms of real game objects in a running scene.
 * A call to Steps advances the runtime, whose PostUpdate hook passes the frame times on to the
 * tween manager. A frame lasts a quarter of a second, so a tween of one second takes four frames
 * and the expected values can be worked out by counting steps. The later tests cover killing
 * tweens by target and destroying an object while its tweens play.
 */
#include "platform/tween/transform_tweens.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/runtime.h"
#include "platform/tween/tweens.h"
#include "tween_fixture.h"

namespace {

using Engine::Ease;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::RotateMode;
using Engine::Runtime;
using Engine::Tween;
using Engine::TweenManager;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

// Plays the manager in the runtime's frame, after the components' updates.
class TweenStep : public Engine::System {
public:
    explicit TweenStep(TweenManager& manager) : manager_(manager) {}
    void PostUpdate(Runtime& runtime) override {
        manager_.Update(runtime.time().deltaTime, runtime.time().unscaledDeltaTime);
    }

private:
    TweenManager& manager_;
};

// The fixed step sets the length of a frame, which is why Steps can pass 0 as the elapsed time.
// 0.25 is exact in binary, so frame times add up to the durations without rounding.
Engine::RuntimeOptions QuarterSecondFrames() {
    Engine::RuntimeOptions options;
    options.fixedStepMode = true;
    options.fixedStep = 0.25f;
    return options;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class TransformTweensTest : public TweenTesting::TweenFixture {
protected:
    TransformTweensTest() { runtime.AddSystem(std::make_unique<TweenStep>(manager)); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(0.f, false);
    }
    // The manager belongs to the base class, so it is built before the runtime and destroyed after
    // it; the system added in the constructor can therefore hold a plain reference.
    Runtime runtime{QuarterSecondFrames()};
};

TEST_F(TransformTweensTest, MovesInWorldOrParentSpace) {
    GameObject& parent = runtime.CreateObject("Parent");
    parent.transform().localPosition = {10.f, 0.f, 0.f};
    GameObject& child = runtime.CreateObject("Child", &parent);
    // The target is in world space. The child starts at world (10, 0, 0), is halfway at (11, 2, 0)
    // after two frames, and ends at local (2, 4, 0) because the parent adds 10 to x.
    Tweens::Move(child.transform(), {12.f, 4.f, 0.f}, 1.f).SetEase(Ease::Linear);
    Steps(2);
    ExpectNear(child.transform().GetPosition(), {11.f, 2.f, 0.f});
    Steps(2);
    ExpectNear(child.transform().localPosition, {2.f, 4.f, 0.f});

    Tweens::LocalMove(child.transform(), {0.f, 0.f, 2.f}, 0.5f).SetEase(Ease::Linear);
    Steps(2);
    ExpectNear(child.transform().GetPosition(), {10.f, 0.f, 2.f});
}

TEST_F(TransformTweensTest, SingleAxisMovesLeaveTheOtherAxesToOtherTweens) {
    GameObject& o = runtime.CreateObject("Icon");
    Tweens::MoveY(o.transform(), 30.f, 1.f).SetEase(Ease::Linear);
    Tweens::LocalMoveX(o.transform(), -8.f, 0.5f).SetEase(Ease::Linear);
    // The delay of four frames lets the first pair finish, so the fifth frame belongs to this pair
    // alone. The object has no parent, hence world and local moves can be checked on the same
    // localPosition.
    Tweens::LocalMoveY(o.transform(), 0.f, 0.25f).SetDelay(1.f);
    Tweens::MoveX(o.transform(), 4.f, 0.25f).SetDelay(1.f);
    Steps(2);
    ExpectNear(o.transform().localPosition, {-8.f, 15.f, 0.f});
    Steps(2);
    ExpectNear(o.transform().localPosition, {-8.f, 30.f, 0.f});
    Steps(1);
    ExpectNear(o.transform().localPosition, {4.f, 0.f, 0.f});
}

TEST_F(TransformTweensTest, ScalesAndPunchesTheLocalScale) {
    GameObject& o = runtime.CreateObject("Button");
    o.transform().localScale = {0.f, 0.f, 0.f};
    Tweens::Scale(o.transform(), 1.f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.5f);
    Steps(2);
    ExpectNear(o.transform().localScale, {0.f, 0.f, 0.f});
    Steps(2);
    // OutBack passes 1 on the way but must land on it.
    ExpectNear(o.transform().localScale, Vector3::One());

    Tweens::Scale(o.transform(), Vector3{2.f, 3.f, 1.f}, 0.25f);
    Steps(1);
    // The punch swings around the scale it finds, so the scale tween has to be finished first.
    // After four frames it must be back at (2, 3, 1), not at one.
    Tween punch = Tweens::PunchScale(o.transform(), {0.5f, 0.5f, 0.f}, 1.f, 3);
    Steps(1);
    EXPECT_NE(o.transform().localScale.x, 2.f);
    Steps(3);
    EXPECT_FALSE(punch.IsActive());
    ExpectNear(o.transform().localScale, {2.f, 3.f, 1.f});
}

TEST_F(TransformTweensTest, RotatesAboutTheViewAxis) {
    GameObject& pivot = runtime.CreateObject("Pivot");
    pivot.transform().localRotation = Quaternion::AngleZ(30.f);
    GameObject& pin = runtime.CreateObject("Pin", &pivot);
    // 90 is a world angle: under a pivot turned by 30 the pin's local angle must end at 60.
    Tweens::Rotate(pin.transform(), 90.f, 0.5f).SetEase(Ease::Linear);
    Steps(2);
    EXPECT_NEAR(pin.transform().GetAngleZ(), 90.f, 1e-3f);
    EXPECT_NEAR(pin.transform().localRotation.AngleZDegrees(), 60.f, 1e-3f);

    Tweens::LocalRotate(pivot.transform(), 0.f, 1.f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear);
    Steps(2);
    EXPECT_NEAR(pivot.transform().localRotation.AngleZDegrees(), 15.f, 1e-3f);
}

TEST_F(TransformTweensTest, TweensTargetTheirTransform) {
    GameObject& a = runtime.CreateObject("A");
    GameObject& b = runtime.CreateObject("B");
    Tweens::Scale(a.transform(), 2.f, 1.f);
    Tweens::LocalMoveY(a.transform(), 2.f, 1.f);
    Tweens::Scale(b.transform(), 2.f, 1.f);
    EXPECT_EQ(Tweens::KillAll(&a.transform()), 2);
    EXPECT_FALSE(Tweens::IsTweening(&a.transform()));
    EXPECT_TRUE(Tweens::IsTweening(&b.transform()));
    // No frame ran before the kill, so a scale still at one shows that killing neither finishes a
    // tween nor lets it play on.
    Steps(1);
    ExpectNear(a.transform().localScale, Vector3::One());
}

TEST_F(TransformTweensTest, TweensOfADestroyedObjectEndWithoutTouchingIt) {
    GameObject& doomed = runtime.CreateObject("Doomed");
    GameObject& other = runtime.CreateObject("Other");
    int callbacks = 0;
    Tween alone = Tweens::Scale(doomed.transform(), 2.f, 1.f).OnKill([&] { ++callbacks; });
    // The sequence mixes a doomed target with a living one. Losing the first must not stop the
    // second, which reaches x = 5 after 1 + 3 frames, and neither OnKill nor OnComplete may run
    // for the destroyed object, since such callbacks could still use it.
    Tweens::Sequence()
        .Append(Tweens::Scale(doomed.transform(), 3.f, 1.f).OnComplete([&] { ++callbacks; }))
        .Join(Tweens::LocalMoveX(other.transform(), 5.f, 1.f).SetEase(Ease::Linear));
    Steps(1);
    runtime.Destroy(doomed);
    Steps(3);  // the object plays on in this frame and is gone after it
    EXPECT_FALSE(alone.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(other.transform().localPosition.x, 5.f);
    EXPECT_EQ(manager.ActiveCount(), 0);
}

}  // namespace
