/*
 * Measures the work in each frame by taking the wall time between two system hooks and subtracting
 * the time spent presenting in between. EarlyUpdate stores the starting values, EndOfFrame turns
 * them into milliseconds, and Record feeds both the sliding window and the running totals.
 */
#include "platform/render/frame_step_clock.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "platform/render/render_system.h"

namespace Engine {

namespace {

double WallSeconds() {
    using Clock = std::chrono::steady_clock;
    // A steady clock does not jump when the system time is changed, so differences stay
    // meaningful.
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

double PresentSeconds(const Runtime& runtime) {
    const auto* render = runtime.GetSystem<RenderSystem>();
    // Without a render system both readings are zero and nothing is subtracted.
    return render ? render->presentSeconds() : 0.0;
}

}  // namespace

FrameStepClock& FrameStepClock::Of(Runtime& runtime) {
    if (auto* clock = runtime.GetSystem<FrameStepClock>()) return *clock;
    return runtime.AddSystem(std::make_unique<FrameStepClock>());
}

FrameStepFigures FrameStepClock::LastSecond() const {
    FrameStepFigures figures;
    double sum = 0.0;
    for (const Frame& frame : window_) {
        sum += frame.ms;
        figures.worstMs = std::max(figures.worstMs, frame.ms);
    }
    figures.frames = window_.size();
    figures.meanMs = window_.empty() ? 0.0 : sum / double(window_.size());
    return figures;
}

void FrameStepClock::Record(double endSeconds, double milliseconds) {
    window_.push_back({endSeconds, milliseconds});
    // Age is counted from the step just recorded, not from the moment of reading. A frame that
    // ended exactly kWindowSeconds earlier is kept.
    while (!window_.empty() && window_.front().end < endSeconds - kWindowSeconds)
        window_.pop_front();
    const double n = double(totals_.frames);
    // Updates the mean without storing the frames: two frames averaging 4 ms and a new one of 10
    // give (4 * 2 + 10) / 3 = 6. The count must go up after this.
    totals_.meanMs = (totals_.meanMs * n + milliseconds) / (n + 1.0);
    totals_.worstMs = std::max(totals_.worstMs, milliseconds);
    ++totals_.frames;
}

void FrameStepClock::EarlyUpdate(Runtime& runtime) {
    presentAtStart_ = PresentSeconds(runtime);
    start_ = WallSeconds();
    started_ = true;
}

void FrameStepClock::EndOfFrame(Runtime& runtime) {
    // A clock added in the middle of a frame gets here without a start time, so that frame is
    // skipped.
    if (!started_) return;
    started_ = false;
    const double end = WallSeconds();
    const double presenting = PresentSeconds(runtime) - presentAtStart_;
    // A step of 20 ms with 12 ms of presenting counts as 8 ms. The floor stops a small mismatch
    // between the two measurements from giving a negative time.
    Record(end, std::max(0.0, end - start_ - presenting) * 1000.0);
}

}  // namespace Engine
