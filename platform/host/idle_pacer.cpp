/*
 * Turns the time since the last input and a run of unchanged frames into a mode, and the mode into
 * a minimum frame interval. OnFrame picks the mode after each frame and OnInput overrides it at
 * once. Interval only reads it.
 */
#include "platform/host/idle_pacer.h"

#include <algorithm>

namespace Engine {

void IdlePacer::OnInput(Clock::time_point now) {
    // An input stamped earlier than the last one must not move the idle clock back.
    lastInput_ = std::max(lastInput_, now);
    mode_ = Mode::Active;
    unchangedFrames_ = 0;
}

void IdlePacer::OnFrame(Clock::time_point now, bool pictureChanged) {
    unchangedFrames_ = pictureChanged ? 0 : unchangedFrames_ + 1;
    if (now - lastInput_ < settings_.idleAfter)
        mode_ = Mode::Active;
    else if (unchangedFrames_ >= settings_.stillAfterFrames)
        mode_ = Mode::Still;
    else
        mode_ = Mode::Idle;
}

IdlePacer::Duration IdlePacer::Interval(Duration active) const {
    switch (mode_) {
        case Mode::Active:
            return active;
        case Mode::Idle:
            // The larger wins, so a 50 ms active interval is not shortened to 33 ms.
            return std::max(active, settings_.idleInterval);
        case Mode::Still:
            return std::max(active, settings_.stillInterval);
    }
    return active;
}

const char* ToString(IdlePacer::Mode mode) {
    switch (mode) {
        case IdlePacer::Mode::Active:
            return "active";
        case IdlePacer::Mode::Idle:
            return "idle";
        case IdlePacer::Mode::Still:
            return "still";
    }
    return "?";
}

}  // namespace Engine
