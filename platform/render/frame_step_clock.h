#pragma once

#include <cstddef>
#include <deque>

#include "platform/engine/runtime.h"

namespace Engine {

// Frame-step figures in milliseconds: how many frames, their mean and the slowest.
struct FrameStepFigures {
    size_t frames = 0;
    double meanMs = 0.0;
    double worstMs = 0.0;
};

// Times each frame step from this system's early hook to the end of the frame, leaving out the
// picture's hand-off to the display (with vsync, the wait for it), so a window and a headless
// run measure the same work. It keeps the frames of the last second of wall time (the on-screen
// readout) and running totals since the last Restart (a benchmark's summary). Add it before the
// other systems to time the whole step; added later it leaves out the hooks that run before it.
class FrameStepClock : public System {
public:
    static constexpr double kWindowSeconds = 1.0;

    // The runtime's clock, added on first use.
    static FrameStepClock& Of(Runtime& runtime);

    FrameStepFigures LastSecond() const;
    FrameStepFigures Totals() const { return totals_; }
    // Starts the totals afresh from the next frame.
    void Restart() { totals_ = {}; }

    // Records one step of this many milliseconds that ended at this wall time (seconds).
    void Record(double endSeconds, double milliseconds);

    void EarlyUpdate(Runtime& runtime) override;
    void EndOfFrame(Runtime& runtime) override;

private:
    struct Frame {
        double end;
        double ms;
    };
    std::deque<Frame> window_;
    FrameStepFigures totals_;
    double start_ = 0.0;
    double presentAtStart_ = 0.0;
    bool started_ = false;
};

}  // namespace Engine
