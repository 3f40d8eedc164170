#pragma once

#include <chrono>

namespace Engine {

// Keeps a window's frame rate at the game's target: presenting with vsync already waits for
// the display, otherwise the loop sleeps. Headless runs are not paced at all.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // The time one frame should take; zero when nothing needs to wait. targetFps <= 0 means
    // "as the display refreshes" (60 without vsync). In the background a window only idles.
    static Clock::duration Interval(int targetFps, bool vsync, bool inBackground);

    // Sleeps until the next frame is due. After a slow frame it starts counting afresh rather
    // than rushing to catch up.
    void Wait(Clock::duration interval);
    // The time the next frame is due, counted on from the last one (zero interval: none).
    Clock::time_point Next(Clock::duration interval);
    // Counts afresh from the next frame on: after a wait cut short by input.
    void Restart() { next_ = {}; }

private:
    Clock::time_point next_{};
};

}  // namespace Engine
