/*
 * Opens a benchmark scene through the cheats canvas once the game scene is running, and reports
 * its frame times afterwards. Install adds a system that counts frames of the game scene, opens
 * the benchmark once and then does nothing more. Summary reads the same runtime's frame clock and
 * must run while the game's managers still exist.
 */
#include "app/benchmark_run.h"

#include <fmt/format.h>

#include <memory>

#include "game/agents/agent_group_manager.h"
#include "game/dev/cheats_canvas.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/jobs/job_system.h"
#include "platform/render/frame_step_clock.h"
#include "platform/services/remote_config_service.h"
#include "scenes/build_indices.h"

namespace App::BenchmarkRun {

namespace {

// The game scene's managers initialise in their first frames (the level starter, the restored
// groups); the benchmark replaces the groups after that.
constexpr int kGameSceneFramesBefore = 2;

class BenchmarkStarter : public Engine::System {
public:
    explicit BenchmarkStarter(int scene) : scene_(scene) {}

    void PostUpdate(Engine::Runtime& runtime) override {
        if (opened_) return;
        // Frames spent in other scenes are not counted.
        if (runtime.GetActiveScene().buildIndex != Scenes::kGameScene) return;
        // The count goes up before the test, so with a limit of 2 the first frame returns here and
        // the second opens the benchmark.
        if (++gameSceneFrames_ < kGameSceneFramesBefore) return;
        auto* cheats = Game::CheatsCanvas::Instance();
        if (!cheats) {
            Engine::Log::Error("The game scene has no cheats canvas: no benchmark");
            // Set on failure too, or the error would be logged again every frame.
            opened_ = true;
            return;
        }
        cheats->OpenBenchmark(scene_);
        opened_ = true;
    }

private:
    int scene_;
    int gameSceneFrames_ = 0;
    bool opened_ = false;
};

}  // namespace

void EnableCreativeMode() {
    Engine::Services::RemoteConfigService::Instance().SetValue("creative_menu_params",
                                                               R"({"enabled":true})");
}

void Install(Engine::Runtime& runtime, int scene) {
    Engine::FrameStepClock::Of(runtime);
    runtime.AddSystem(std::make_unique<BenchmarkStarter>(scene));
}

std::string Summary(Engine::Runtime& runtime, int scene) {
    const auto* cheats = Game::CheatsCanvas::Instance();
    // Comparing the scene number keeps the times of another benchmark from being reported under
    // this one.
    if (!cheats || cheats->CurrentBenchmark() != scene)
        return fmt::format("benchmark {0}: the scene was not reached", scene);
    const auto* manager = Game::AgentGroupManager::Instance();
    const Engine::FrameStepFigures totals = Engine::FrameStepClock::Of(runtime).Totals();
    return fmt::format(
        "benchmark {0}: {1} jellies, {2} job threads, frame step over {3} frames: mean {4:.3f} "
        "ms, worst {5:.3f} ms",
        scene, manager ? manager->AgentCount() : 0, Engine::Jobs::ActiveThreadCount(),
        totals.frames, totals.meanMs, totals.worstMs);
}

}  // namespace App::BenchmarkRun
