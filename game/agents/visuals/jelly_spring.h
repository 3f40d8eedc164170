#pragma once

namespace Game::Visuals {

// How a damped spring moves: it rings at `frequency` (Hz) and loses its swing at a rate set by
// `damping` (the damping ratio; below 1, so it overshoots and rings a few times).
struct SpringTuning {
    float frequency = 5.f;
    float damping = 0.2f;
};

// One frame of a spring's motion: the exact solution of the damped oscillator over dt, as a 2x2
// step applied to (offset, velocity). It is stable at any frame time, and every jelly of a kind
// shares the one step worked out at the start of the frame, so a jelly pays four multiplications.
struct SpringStep {
    float xx = 1.f, xv = 0.f;  // new offset from old offset and old velocity
    float vx = 0.f, vv = 1.f;  // new velocity from old offset and old velocity

    static SpringStep For(const SpringTuning& tuning, float dt);
};

// A value pulled towards `target` by a spring.
struct SpringState {
    float value = 0.f;
    float velocity = 0.f;
    float target = 0.f;

    void Advance(const SpringStep& step) {
        const float offset = value - target;
        value = target + step.xx * offset + step.xv * velocity;
        velocity = step.vx * offset + step.vv * velocity;
    }
    void Kick(float addedVelocity) { velocity += addedVelocity; }
    bool Settled(float valueTolerance, float velocityTolerance) const;
    // Puts it at its target with no motion.
    void Settle() {
        value = target;
        velocity = 0.f;
    }
};

}  // namespace Game::Visuals
