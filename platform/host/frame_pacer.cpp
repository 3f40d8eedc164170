/*
 * Works out how long a frame should take and when the next is due. The due time is carried in
 * next_ from call to call, and its zero value means that no schedule is running.
 */
#include "platform/host/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace Engine {
namespace {
constexpr auto kBackgroundInterval = std::chrono::milliseconds(100);
}

FramePacer::Clock::duration FramePacer::Interval(int targetFps, bool vsync, bool inBackground) {
    using namespace std::chrono;
    Clock::duration interval{};
    if (targetFps > 0)
        interval = duration_cast<Clock::duration>(duration<double>(1.0 / targetFps));
    else if (!vsync)
        interval = duration_cast<Clock::duration>(duration<double>(1.0 / 60.0));
    if (inBackground) interval = std::max<Clock::duration>(interval, kBackgroundInterval);
    return interval;
}

FramePacer::Clock::time_point FramePacer::Next(Clock::duration interval) {
    if (interval <= Clock::duration::zero()) {
        next_ = {};
        return {};
    }
    const auto now = Clock::now();
    // With a 16 ms interval, a call 10 ms after the last due time gives one 6 ms away; a call 20
    // ms after it gives 16 ms from now.
    if (next_ == Clock::time_point{} || now > next_ + interval) next_ = now;
    next_ += interval;
    return next_;
}

void FramePacer::Wait(Clock::duration interval) {
    if (const auto due = Next(interval); due != Clock::time_point{})
        std::this_thread::sleep_until(due);
}

}  // namespace Engine
