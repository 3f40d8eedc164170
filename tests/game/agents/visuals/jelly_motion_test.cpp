/*
 * Checks the numbers behind the jelly's squash and wobble without drawing anything. The first test
 * feeds single velocities to SquashFromVelocity, the next two drive a bare spring, and the last
 * three run the combined step, where body velocity and a held flag go in and a pose comes out each
 * frame. Those three use a fixture that carries one visual state from move to move, so the order
 * and length of the moves matter.
 */
#include "game/agents/visuals/jelly_motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Engine::Vector2;
using Game::Visuals::JellyFrameSteps;
using Game::Visuals::JellyPose;
using Game::Visuals::JellyVisualState;
using Game::Visuals::JellyVisualTuning;
using Game::Visuals::SpringState;
using Game::Visuals::SpringStep;
using Game::Visuals::SpringTuning;
using Game::Visuals::SquashFromVelocity;
using Game::Visuals::SquashTuning;

constexpr float kDt = 1.f / 60.f;
constexpr float kRadians = 3.14159265f / 180.f;

// The picture's longest axis in the world, for a pose that turns the picture by its angle.
Vector2 LongAxis(const JellyPose& pose) {
    // A pose that is longer in y has its long axis along the picture's turned y axis, (-sin a, cos
    // a). At angle 0 with scale.y the larger, this gives (0, 1).
    const float a = pose.angleDegrees * kRadians;
    return pose.scale.x >= pose.scale.y ? Vector2{std::cos(a), std::sin(a)}
                                        : Vector2{-std::sin(a), std::cos(a)};
}

TEST(JellySquashTest, StretchIsCappedKeepsTheAreaAndLiesAlongFastMotion) {
    const SquashTuning tuning;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector2 velocity;
        bool round;
    };
    const Case cases[] = {
        {{0.f, 0.f}, true},    {{0.5f, -0.6f}, true}, {{nan, 1.f}, true},    {{0.f, -12.f}, false},
        {{14.f, 0.f}, false},  {{-9.f, 9.f}, false},  {{3.f, -20.f}, false}, {{-25.f, -4.f}, false},
        {{1e6f, 1e6f}, false}, {{0.f, 4.f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.velocity.x << ", " << c.velocity.y);
        const JellyPose pose = SquashFromVelocity(c.velocity, tuning);
        if (c.round) {
            EXPECT_TRUE(pose.IsRest());
            continue;
        }
        EXPECT_NEAR(pose.scale.x * pose.scale.y, 1.f, 1e-5f);  // thinned as much as stretched
        EXPECT_LE(std::max(pose.scale.x, pose.scale.y), tuning.maxStretch + 1e-5f);
        EXPECT_GT(std::max(pose.scale.x, pose.scale.y), 1.f);
        // Stretching whichever picture axis is nearer the motion keeps the tilt small: for (3,
        // -20) the y axis leans by about 8.5 degrees, where the x axis would have to turn by about
        // 81.5.
        EXPECT_LE(std::fabs(pose.angleDegrees), 45.f + 1e-3f);  // the face never lies down
        if (c.velocity.Magnitude() >= tuning.fullSpeed) {
            const float along = Vector2::Dot(LongAxis(pose), c.velocity.Normalized());
            // A stretch has no front or back: a fall along (0, -1) with the axis at (0, 1) gives
            // -1, which counts as aligned.
            EXPECT_NEAR(std::fabs(along), 1.f, 1e-4f);
        }
    }
    // A straight fall stretches the jelly upright, a push to the side stretches it sideways.
    EXPECT_GT(SquashFromVelocity({0.f, -12.f}, tuning).scale.y, 1.1f);
    EXPECT_GT(SquashFromVelocity({12.f, 0.f}, tuning).scale.x, 1.1f);
    EXPECT_EQ(SquashFromVelocity({0.f, -12.f}, tuning).angleDegrees, 0.f);
}

TEST(JellySpringTest, AKickedWobbleSwingsAFewTimesAndDiesOutWithinAboutFourTenths) {
    const JellyVisualTuning tuning;
    const SpringStep step = SpringStep::For(tuning.wobble, kDt);
    SpringState wobble;
    wobble.Kick(1.f);
    float peak = 0.f, late = 0.f;
    int crossings = 0;
    float previous = 0.f;
    for (int frame = 1; frame <= 60; ++frame) {
        wobble.Advance(step);
        const float t = float(frame) * kDt;
        // The wobble starts from zero, and leaving zero is not a crossing. The small tolerance
        // keeps frame 24, at 0.4 s, in the count despite float rounding.
        if (t <= 0.4f + 1e-4f && previous != 0.f && (previous > 0.f) != (wobble.value > 0.f))
            ++crossings;
        if (t <= 0.15f) peak = std::max(peak, std::fabs(wobble.value));
        if (t >= 0.4f) late = std::max(late, std::fabs(wobble.value));
        previous = wobble.value;
    }
    EXPECT_GE(crossings, 3);  // swings back and forth, not a single sag
    EXPECT_LT(late, 0.15f * peak);
    EXPECT_LT(std::fabs(wobble.value), 0.02f * peak);  // at rest after a second
}

TEST(JellySpringTest, TheStepIsExactSoFrameTimeDoesNotChangeTheMotion) {
    const SpringTuning tuning{5.5f, 0.18f};
    for (float dt : {1.f / 144.f, 1.f / 30.f, 0.2f}) {
        SCOPED_TRACE(dt);
        SpringState fine, coarse;
        fine.Kick(2.f);
        coarse.Kick(2.f);
        // Four quarter steps cover the same time as one full step, so an exact solution gives the
        // same value at each of the eight meeting points, while an approximate one would drift
        // apart at long steps.
        const SpringStep small = SpringStep::For(tuning, dt / 4.f),
                         big = SpringStep::For(tuning, dt);
        for (int i = 0; i < 8; ++i) {
            for (int k = 0; k < 4; ++k) fine.Advance(small);
            coarse.Advance(big);
            EXPECT_NEAR(fine.value, coarse.value, 1e-4f);
            EXPECT_LE(std::fabs(coarse.value), 2.f);  // never gains energy, even at long frames
        }
    }
}

class JellyVisualStepTest : public testing::Test {
protected:
    // Steps a jelly whose body moves at `velocity` for `frames` frames.
    JellyPose Move(Vector2 velocity, int frames, bool held = false) {
        JellyPose pose;
        for (int i = 0; i < frames; ++i) {
            pose = Game::Visuals::StepJellyVisual(state_, velocity, held, tuning_, steps_);
            // Above 1 means flattened. The square root of the area below ignores a squash: 1.25 by
            // 0.8 gives 1, while 1.1 by 1.1 gives 1.1.
            maxWide_ = std::max(maxWide_, pose.scale.x / pose.scale.y);
            maxGrow_ = std::max(maxGrow_, std::sqrt(pose.scale.x * pose.scale.y));
        }
        return pose;
    }
    JellyVisualTuning tuning_;
    // Computed from tuning_, which must stay declared above it. Changing tuning_ inside a test
    // would leave these steps as they were.
    JellyFrameSteps steps_ = JellyFrameSteps::For(tuning_, kDt);
    JellyVisualState state_;
    float maxWide_ = 0.f, maxGrow_ = 0.f;
};

TEST_F(JellyVisualStepTest, AStoppedFallSplatsWobblesAndComesBackToRound) {
    Move({0.f, 0.f}, 5);
    EXPECT_TRUE(state_.atRest);
    const JellyPose falling = Move({0.f, -10.f}, 30);
    EXPECT_GT(falling.scale.y, falling.scale.x);  // stretched by the fall
    maxWide_ = 0.f;
    Move({0.f, 0.f}, 12);        // landed
    EXPECT_GT(maxWide_, 1.15f);  // squashed flat on landing
    EXPECT_FALSE(state_.atRest);
    const JellyPose later = Move({0.f, 0.f}, 60);
    EXPECT_TRUE(state_.atRest);
    EXPECT_TRUE(later.IsRest());
}

TEST_F(JellyVisualStepTest, PickingUpSpringsBiggerAndLettingGoWobblesBackToRest) {
    Move({0.f, 0.f}, 3);
    const JellyPose held = Move({0.f, 0.f}, 60, true);
    EXPECT_GT(maxGrow_, 1.f + tuning_.pickUpScale + 0.02f);       // overshoots on the way up
    EXPECT_NEAR(held.scale.x, 1.f + tuning_.pickUpScale, 2e-3f);  // then settles, a bit bigger
    EXPECT_NEAR(held.scale.y, held.scale.x, 1e-3f);
    // Forgets the widths seen so far, so that the pick-up cannot satisfy the release check below.
    maxWide_ = 0.f;
    Move({0.f, 0.f}, 15);
    EXPECT_GT(maxWide_, 1.05f);  // the release wobble
    const JellyPose rest = Move({0.f, 0.f}, 60);
    EXPECT_TRUE(rest.IsRest());
}

TEST_F(JellyVisualStepTest, AMergePopWaitsForItsTurnInTheRipple) {
    Move({0.f, 0.f}, 3);
    state_.Celebrate(0.1f, 1.f);
    Move({0.f, 0.f}, 5);  // 0.083 s: not yet
    EXPECT_LT(maxGrow_, 1.001f);
    // Brings the total to 17 frames, about 0.28 s, well past the 0.1 s wait.
    Move({0.f, 0.f}, 12);
    EXPECT_GT(maxGrow_, 1.15f);
    Move({0.f, 0.f}, 90);
    EXPECT_TRUE(state_.atRest);
}

}  // namespace
