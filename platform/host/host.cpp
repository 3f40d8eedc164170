#include "platform/host/host.h"

#include <chrono>
#include <cstdio>

#include "platform/engine/log.h"
#include "platform/host/detail/host_impl.h"
#include "platform/host/frame_pacer.h"
#include "platform/host/idle_pacer.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"

namespace Engine {
namespace {

constexpr float kHeadlessStep = 1.f / 60.f;

using Clock = std::chrono::steady_clock;

bool Touching(const Runtime& runtime) {
    // Fingers from any source count as play: an input script or the built-in player too.
    const auto* input = runtime.GetSystem<InputService>();
    return input && input->touchCount() > 0;
}

// Says in the log when the window slows down for want of input and how few frames it drew
// meanwhile, so the saving can be read from a run.
class IdleLog {
public:
    void Frame(IdlePacer::Mode mode, Clock::time_point now) {
        const bool idle = mode != IdlePacer::Mode::Active;
        if (idle && !idle_) {
            idle_ = true;
            since_ = now;
            frames_ = 0;
            Log::Info("Frame pacing: idle, no input for 5 s");
            return;
        }
        if (idle) ++frames_;
        if (!idle && idle_) Summary(now, "awake");
    }
    void Stop(Clock::time_point now) {
        if (idle_) Summary(now, "stopped");
    }

private:
    void Summary(Clock::time_point now, const char* what) {
        idle_ = false;
        const double seconds = std::chrono::duration<double>(now - since_).count();
        char line[160];
        std::snprintf(line, sizeof line,
                      "Frame pacing: %s after %.1f s idle, %ld frames meanwhile (%.1f a second)",
                      what, seconds, frames_, seconds > 0 ? double(frames_) / seconds : 0.0);
        Log::Info(line);
    }

    bool idle_ = false;
    Clock::time_point since_{};
    long frames_ = 0;
};

}  // namespace

std::string Host::Impl::OpenWindow() {
    // Our own handlers turn signals into the normal quit path; touches must not also act as
    // the mouse (and the reverse), or every tap would arrive twice.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    if (SDL_InitSubSystem(SdlVideoSession::kSystems) != 0)
        return std::string("Could not start the video system: ") + SDL_GetError() +
               " (run headless to play without a display)";
    video.started = true;

    const auto& o = options;
    window.reset(SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  o.width, o.height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) return std::string("Could not open the window: ") + SDL_GetError();

    std::string error;
    renderer = SdlRenderer::CreateForWindow(NativeWindow{window.get()}, &error);
    return renderer ? std::string() : error;
}

Host::Host(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Host::~Host() = default;

Host::CreateResult Host::Create(HostOptions options) {
    if (options.width <= 0 || options.height <= 0)
        return {nullptr, "The window size must be positive, not " + std::to_string(options.width) +
                             "x" + std::to_string(options.height)};
    auto impl = std::make_unique<Impl>();
    impl->options = std::move(options);
    if (impl->options.headless) {
        std::string error;
        impl->renderer =
            SdlRenderer::CreateOffscreen(impl->options.width, impl->options.height, &error);
        if (!impl->renderer) return {nullptr, error};
    } else if (std::string error = impl->OpenWindow(); !error.empty()) {
        return {nullptr, error};
    }
    if (!impl->options.fontPath.empty()) impl->renderer->SetFontFile(impl->options.fontPath);
    return {std::make_unique<Host>(std::move(impl)), {}};
}

bool Host::headless() const {
    return impl_->options.headless;
}

Renderer& Host::renderer() {
    return *impl_->renderer;
}

RenderSystem& Host::Attach(Runtime& runtime) {
    impl_->SyncDisplay(runtime);
    RenderSystem* system = runtime.GetSystem<RenderSystem>();
    if (!system) system = &runtime.AddSystem(std::make_unique<RenderSystem>());
    if (headless()) {
        system->SetRenderer(*impl_->renderer);
    } else {
        // A window watches what is drawn so that it can slow down while nothing changes.
        if (!impl_->fingerprint)
            impl_->fingerprint = std::make_unique<FrameFingerprint>(*impl_->renderer);
        system->SetRenderer(*impl_->fingerprint);
    }
    return *system;
}

void Host::Impl::SyncDisplay(Runtime& runtime) const {
    DisplayState& d = runtime.display();
    d.width = renderer->width();
    d.height = renderer->height();
    // A desktop window has no notches or rounded corners.
    d.safeArea = {0.f, 0.f, float(d.width), float(d.height)};
}

RunResult Host::Run(Runtime& runtime, const RunLimits& limits) {
    TimeState& time = runtime.time();
    if (limits.fixedStep) {
        time.fixedStepMode = true;
        time.fixedStep = *limits.fixedStep;
    } else if (headless() && !time.fixedStepMode) {
        // Without a display there is no real frame time worth measuring.
        time.fixedStepMode = true;
        time.fixedStep = kHeadlessStep;
    }
    impl_->SyncDisplay(runtime);

    const double startTime = time.time;
    long frames = 0;
    FramePacer pacer;
    auto last = Clock::now();
    // Only a window running in real time slows down when idle: a fixed step must keep its
    // frames, and headless runs are not paced at all.
    const bool paceIdle = !headless() && !time.fixedStepMode && impl_->fingerprint;
    IdlePacer idle(last);
    IdleLog idleLog;
    auto stop = [&](StopReason reason) {
        if (paceIdle) idleLog.Stop(Clock::now());
        return RunResult{reason, frames};
    };
    for (;;) {
        PumpEvents(runtime);
        if (runtime.quitRequested()) return stop(StopReason::QuitRequested);
        if (limits.frames && frames >= *limits.frames) return stop(StopReason::FrameLimit);
        // The epsilon absorbs the float step summed in double (60 x 1/60 is not exactly 1).
        if (limits.seconds && time.time - startTime >= *limits.seconds - 1e-6)
            return stop(StopReason::TimeLimit);

        const auto now = Clock::now();
        const float realDt = std::chrono::duration<float>(now - last).count();
        last = now;
        const RenderSystem* render = runtime.GetSystem<RenderSystem>();
        const bool draw = !headless() || (render && render->screenshotPending());
        runtime.Step(realDt, draw);
        ++frames;

        if (headless()) continue;
        auto interval = FramePacer::Interval(runtime.targetFrameRate(), impl_->renderer->vsync(),
                                             impl_->minimized || impl_->inBackground);
        if (paceIdle) {
            const auto stepped = Clock::now();
            if (std::exchange(impl_->playerActed, false) || Touching(runtime))
                idle.OnInput(stepped);
            idle.OnFrame(stepped, impl_->fingerprint->lastFrameChanged());
            idleLog.Frame(idle.mode(), stepped);
            if (idle.mode() != IdlePacer::Mode::Active) {
                // Idle waits end at once when the player acts.
                if (impl_->WaitForPlayer(pacer.Next(idle.Interval(interval)), *this, runtime))
                    pacer.Restart();
                continue;
            }
        }
        pacer.Wait(interval);
    }
}

}  // namespace Engine
