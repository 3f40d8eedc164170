#include "app/game_app.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/autoplayer.h"
#include "app/benchmark_run.h"
#include "app/crash_point_probe.h"
#include "app/report/run_recorder.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/host/host.h"
#include "platform/input/input_script.h"
#include "platform/jobs/job_system.h"
#include "platform/jobs/worker_pool.h"
#include "platform/physics/physics_world.h"
#include "platform/render/camera.h"
#include "platform/render/frame_step_clock.h"
#include "platform/render/render_system.h"
#include "platform/services/analytics_service.h"
#include "platform/services/network_reachability.h"
#include "platform/services/remote_config_service.h"
#include "platform/services/rewarded_video_service.h"
#include "platform/storage/data_directory.h"
#include "scenes/build_indices.h"
#include "scenes/game_setup.h"

namespace App {

namespace {

constexpr int kUsageError = 2;
constexpr int kFailure = 1;
constexpr float kDefaultHeadlessStep = 1.f / 60.f;

Engine::RuntimeOptions RuntimeOptionsFor(const CommandLine& cl) {
    Engine::RuntimeOptions o;
    o.fixedStepMode = cl.headless || cl.fixedDt.has_value();
    o.fixedStep = cl.fixedDt.value_or(kDefaultHeadlessStep);
    if (cl.seed) o.seed = *cl.seed;
    return o;
}

// World units to screen pixels through the camera that shows the play area.
Engine::Vector2 WorldToScreen(Engine::Vector2 world) {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return world;
    Engine::Vector3 p = camera->WorldToScreenPoint(Engine::Vector3(world));
    return {p.x, p.y};
}

// The ad stand-in's outcome and the device's network as the command line asks; a window shows
// videos as an overlay, a headless run only waits for them.
void ConfigureAds(const CommandLine& cl) {
    using namespace Engine::Services;
    auto& ads = RewardedVideoService::Instance();
    if (auto mode = ParseRewardedVideoMode(cl.ads))
        ads.SetMode(*mode);
    else
        Engine::Log::Error("jellymerge: unknown --ads mode \"" + cl.ads + "\"; videos finish");
    ads.SetPresentation(cl.headless ? RewardedVideoPresentation::Timed
                                    : RewardedVideoPresentation::Overlay);
    SetOffline(cl.offline);
}

// The sound goes to the file the command line names, else to the sound card of a windowed run;
// a headless run, like a machine without a card, stays silent.
Engine::Audio::AudioOptions AudioOptionsFor(const CommandLine& cl) {
    using Engine::Audio::AudioOutput;
    if (!cl.audioOut.empty()) return {AudioOutput::Capture, cl.audioOut};
    return {cl.headless ? AudioOutput::Null : AudioOutput::Device, {}};
}

bool WriteRunReport(const std::string& path, const Report::RunReport& report) {
    std::string error;
    if (Report::WriteReport(path, report, &error)) return true;
    Engine::Log::Error("Cannot write the run report: " + error);
    return false;
}

}  // namespace

int RunGame(const CommandLine& cl) {
    if (!cl.log.empty() && !Engine::Log::SetFile(cl.log)) {
        Engine::Log::Error("Cannot write the log file " + cl.log);
        return kUsageError;
    }
    auto data = Engine::Storage::PrepareDataDirectory(cl.dataDir);
    if (!data.ok) {
        Engine::Log::Error("jellymerge: " + data.error);
        return kUsageError;
    }

    auto remote = Engine::Services::RemoteConfigService::Instance().LoadAtStart(cl.remoteConfig);
    // The service has said what is wrong with the file. A file the player named must be usable;
    // the cached one only falls back to the built-in values.
    if (!remote.ok && !cl.remoteConfig.empty()) return kUsageError;
    if (cl.benchmark) BenchmarkRun::EnableCreativeMode();
    Engine::Services::AnalyticsService::Instance().SetLogPath(cl.analyticsLog);
    ConfigureAds(cl);

    std::optional<Engine::InputScript> script;
    if (!cl.inputScript.empty()) {
        auto parsed = Engine::InputScript::Load(cl.inputScript);
        if (!parsed.script) {
            Engine::Log::Error("jellymerge: " + parsed.error);
            return kUsageError;
        }
        script = std::move(parsed.script);
    }

    Engine::HostOptions hostOptions;
    hostOptions.headless = cl.headless;
    hostOptions.width = cl.windowWidth;
    hostOptions.height = cl.windowHeight;
    hostOptions.fontPath = cl.font;
    auto created = Engine::Host::Create(hostOptions);
    if (!created.host) {
        Engine::Log::Error("jellymerge: " + created.error);
        return kFailure;
    }
    Engine::Host& host = *created.host;

    // Outlives the runtime, whose frame clock reports to it.
    std::optional<Report::RunRecorder> recorder;
    if (!cl.report.empty() || !cl.samples.empty())
        recorder.emplace(Report::SampleOptions{cl.samples, cl.sampleSeconds});

    // The jobs use at most this many threads for the whole run (results do not depend on it).
    Engine::Jobs::JobSystem jobs(size_t(cl.threads));
    try {
        Engine::Runtime runtime(RuntimeOptionsFor(cl));
        if (recorder) recorder->Attach(runtime);  // first, so that it times the whole frame
        // Beside it, the clock of the benchmarks' readout and summary.
        Engine::FrameStepClock::Of(runtime);
        Engine::RenderSystem& render = host.Attach(runtime);
        auto& audio = Engine::Audio::AudioSystem::Install(runtime, AudioOptionsFor(cl));
        // Before the game's set-up, which would make a world with the default backend.
        Engine::PhysicsSettings physics;
        physics.backend = cl.physics;
        runtime.AddSystem(std::make_unique<Engine::PhysicsWorld>(physics));
        Scenes::SetUpGame(runtime);
        if (script) Engine::PlayInputScript(runtime, std::move(*script), &WorldToScreen);
        Autoplay::Autoplayer* player =
            cl.autoplay ? &Autoplay::InstallAutoplayer(runtime, RuntimeOptionsFor(cl).seed)
                        : nullptr;
        InstallCrashPointProbe(runtime);
        if (cl.benchmark) BenchmarkRun::Install(runtime, *cl.benchmark);

        runtime.Boot(Scenes::kLoadingScene);
        Engine::RunLimits limits;
        limits.frames = cl.frames;
        limits.seconds = cl.seconds;
        host.Run(runtime, limits);
        const auto pool = Engine::Jobs::WorkerPool::Instance().stats();
        Engine::Log::Info("Jobs: " + std::to_string(Engine::Jobs::ActiveThreadCount()) +
                          " threads, " + std::to_string(pool.sharedLoops) + " loops shared with " +
                          std::to_string(pool.workersWoken) + " worker wake-ups in all");

        // Read while the game's managers are still up: the quit notification takes them down.
        std::optional<Report::RunReport> report;
        if (recorder) report = recorder->Finish(runtime);
        if (cl.benchmark) std::puts(BenchmarkRun::Summary(runtime, *cl.benchmark).c_str());
        if (report && player) {
            report->popUps.answered = player->popUps().tally().answered;
            report->popUps.tapsLeftOpen = player->popUps().tally().tapsLeftOpen;
        }
        bool written = true;
        if (!cl.screenshot.empty() && !render.SaveScreenshotNow(cl.screenshot)) {
            Engine::Log::Error("Cannot write the screenshot " + cl.screenshot);
            written = false;
        }
        // The normal quit path: the quit notification reaches every component (the save file is
        // written on it), then the scene is taken down.
        runtime.NotifyQuit();
        runtime.Shutdown();
        if (report && !WriteRunReport(cl.report, *report)) written = false;
        if (std::string error; !audio.Finish(&error)) {
            Engine::Log::Error("Cannot write the sound file: " + error);
            written = false;
        }
        return written ? 0 : kFailure;
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("jellymerge stopped: ") + e.what());
        return kFailure;
    }
}

}  // namespace App
