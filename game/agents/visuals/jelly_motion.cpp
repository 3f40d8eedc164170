/*
 * Turns a body's velocity into the turn and scale of its picture. Each frame JellyFrameSteps::For
 * works out the shared factors once, then StepJellyVisual runs per jelly: it detects landings and
 * holds, kicks the wobble and pop springs, and lays their values over the velocity squash. The
 * atRest flag lets a still jelly skip the spring work, so whatever starts a motion must clear it.
 */
#include "game/agents/visuals/jelly_motion.h"

#include <algorithm>
#include <cmath>

namespace Game::Visuals {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kDegrees = 57.2957795131f;

// A kick that swings a resting spring out to roughly `amount`.
float KickFor(const SpringTuning& tuning, float amount) {
    // Without damping a kick v swings out to v / (2 pi f), and this inverts that: 0.12 at 5.5 Hz
    // needs about 4.15. Damping makes the real swing a little smaller.
    return amount * kTwoPi * tuning.frequency;
}

}  // namespace

JellyPose SquashFromVelocity(Engine::Vector2 v, const SquashTuning& tuning) {
    const float speed2 = v.SqrMagnitude();
    const float rest = std::max(tuning.restSpeed, 0.f);
    // Also false for NaN: a broken velocity draws a round jelly.
    if (!(speed2 > rest * rest) || !(tuning.maxStretch > 1.f)) return {};
    // The floor avoids dividing by zero when fullSpeed is not above rest.
    const float span = std::max(tuning.fullSpeed - rest, 1e-3f);
    float t = std::clamp((std::sqrt(speed2) - rest) / span, 0.f, 1.f);
    // Eases both ends so the stretch starts and stops without a jerk. With the defaults, speed 6.6
    // gives t = 5.4 / 10.8 = 0.5, which stays 0.5 here, so the stretch is 1.1.
    t = t * t * (3.f - 2.f * t);
    const float stretch = 1.f + (std::min(tuning.maxStretch, 4.f) - 1.f) * t;
    JellyPose pose;
    // Dividing by the larger component, nonzero after the check above, keeps the ratio within -1
    // to 1.
    if (std::fabs(v.x) >= std::fabs(v.y)) {
        // Mostly sideways: the picture's x axis along the motion.
        pose.angleDegrees = std::atan(v.y / v.x) * kDegrees * t;
        pose.scale = {stretch, 1.f / stretch};
    } else {
        // Mostly up or down: the picture's y axis along the motion.
        pose.angleDegrees = std::atan(-v.x / v.y) * kDegrees * t;
        pose.scale = {1.f / stretch, stretch};
    }
    return pose;
}

JellyFrameSteps JellyFrameSteps::For(const JellyVisualTuning& tuning, float dt) {
    JellyFrameSteps steps;
    steps.dt = dt > 0.f ? dt : 0.f;
    // The exponential makes the smoothing independent of frame rate: 0.05 s at a 1/60 s frame
    // takes in about 0.28 of the new velocity.
    steps.smoothing =
        tuning.velocitySmoothing > 0.f ? 1.f - std::exp(-steps.dt / tuning.velocitySmoothing) : 1.f;
    steps.wobble = SpringStep::For(tuning.wobble, steps.dt);
    steps.pop = SpringStep::For(tuning.pop, steps.dt);
    return steps;
}

void JellyVisualState::Wobble(float amount, const JellyVisualTuning& tuning) {
    wobble.Kick(KickFor(tuning.wobble, amount));
    atRest = false;
}

void JellyVisualState::Pop(float amount, const JellyVisualTuning& tuning) {
    pop.Kick(KickFor(tuning.pop, amount));
    atRest = false;
}

void JellyVisualState::Celebrate(float delay, float strength) {
    // A negative countdown means none is pending, so a delay of 0 fires on the next step.
    celebrateIn = std::max(delay, 0.f);
    celebrateScale = strength;
    atRest = false;
}

JellyPose StepJellyVisual(JellyVisualState& s, Engine::Vector2 velocity, bool held,
                          const JellyVisualTuning& tuning, const JellyFrameSteps& steps) {
    if (!(steps.dt > 0.f)) return {};  // paused: keep whatever was drawn

    // A fall that stops within a frame is a landing.
    const float fallSpeed = -s.velocity.y;
    // Must run before s.velocity is overwritten. Falling at 5 and then at 2 is a change of 3,
    // above 0.55 * 5 = 2.75, so it lands with a wobble of 5 * 0.02 = 0.1.
    if (fallSpeed >= tuning.landingSpeed &&
        velocity.y - s.velocity.y >= tuning.landingStopShare * fallSpeed)
        s.Wobble(std::min(fallSpeed * tuning.landingWobblePerSpeed, tuning.maxWobble), tuning);
    s.velocity = velocity;
    s.smoothVelocity += (velocity - s.smoothVelocity) * steps.smoothing;

    // Picked up or let go.
    if (held != s.held) {
        s.held = held;
        s.pop.target = held ? tuning.pickUpScale : 0.f;
        if (held)
            s.Pop(tuning.pickUpPop, tuning);
        else
            s.Wobble(tuning.releaseWobble, tuning);
        s.atRest = false;
    }

    if (s.celebrateIn >= 0.f) {
        s.celebrateIn -= steps.dt;
        if (s.celebrateIn < 0.f) {
            s.Pop(tuning.mergePop * s.celebrateScale, tuning);
            s.Wobble(tuning.mergeWobble * s.celebrateScale, tuning);
        }
    }

    JellyPose pose = SquashFromVelocity(s.smoothVelocity, tuning.squash);
    if (s.atRest && pose.IsRest()) return pose;  // the common case in a settled crowd

    s.wobble.Advance(steps.wobble);
    s.pop.Advance(steps.pop);
    const float tolerance = tuning.settleTolerance;
    const bool springsSettled =
        s.wobble.Settled(tolerance, tolerance * 10.f) && s.pop.Settled(tolerance, tolerance * 10.f);
    if (springsSettled) {
        s.wobble.Settle();
        s.pop.Settle();
    }
    // A held jelly can settle at its larger size, but its nonzero pop target keeps it from
    // counting as at rest.
    s.atRest = springsSettled && s.pop.target == 0.f && s.celebrateIn < 0.f && pose.IsRest();
    if (s.atRest) return pose;

    const float w = std::clamp(s.wobble.value, -tuning.maxWobble, tuning.maxWobble);
    const float grow = 1.f + std::clamp(s.pop.value, -0.3f, tuning.maxPop);
    // Wobble multiplies one axis and divides the other, so 0.25 gives 1.25 by 0.8 and the area
    // holds. maxWobble must stay below 1 to keep 1 + w above zero.
    pose.scale = {pose.scale.x * (1.f + w) * grow, pose.scale.y / (1.f + w) * grow};
    return pose;
}

}  // namespace Game::Visuals
