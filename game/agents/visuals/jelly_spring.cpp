#include "game/agents/visuals/jelly_spring.h"

#include <algorithm>
#include <cmath>

namespace Game::Visuals {

SpringStep SpringStep::For(const SpringTuning& tuning, float dt) {
    if (!(dt > 0.f) || !(tuning.frequency > 0.f)) return {};
    // x'' = -w0^2 x - 2 zeta w0 x', underdamped: x(t) = e^(-a t) (x0 cos wd t + (v0 + a x0)/wd
    // sin wd t), with a = zeta w0 and wd = w0 sqrt(1 - zeta^2).
    constexpr float kTwoPi = 6.28318530718f;
    const double w0 = kTwoPi * tuning.frequency;
    const double zeta = std::clamp(tuning.damping, 0.f, 0.99f);
    const double a = zeta * w0;
    const double wd = w0 * std::sqrt(1.0 - zeta * zeta);
    const double decay = std::exp(-a * dt);
    const double c = std::cos(wd * dt), s = std::sin(wd * dt);
    SpringStep step;
    step.xx = float(decay * (c + a / wd * s));
    step.xv = float(decay * s / wd);
    step.vx = float(-decay * w0 * w0 / wd * s);
    step.vv = float(decay * (c - a / wd * s));
    return step;
}

bool SpringState::Settled(float valueTolerance, float velocityTolerance) const {
    return std::fabs(value - target) <= valueTolerance && std::fabs(velocity) <= velocityTolerance;
}

}  // namespace Game::Visuals
