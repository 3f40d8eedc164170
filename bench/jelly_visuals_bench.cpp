// What the soft look of the jellies (squash, wobble, pop) adds to the real game scene's frame
// step, without drawing: crowds of 1,000 to 5,000 jellies, first while they fall and land (every
// picture moving), then settled. Frames with the pictures stepped and frames without alternate,
// so a busy machine slows both alike; the counters give the mean frame with and without them and
// the difference, in milliseconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "bench_game.h"
#include "core/leveling/level_system.h"
#include "core/save/save_system.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/visuals/jelly_visuals_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/runtime.h"
#include "platform/jobs/job_system.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/services/analytics_service.h"
#include "platform/storage/data_directory.h"
#include "scenes/build_indices.h"
#include "scenes/game_setup.h"

namespace {

void JellyVisualsFrame(benchmark::State& state) {
    const int jellies = int(state.range(0));
    const bool settled = state.range(1) != 0;
    const auto dir = Bench::PrepareGameServices("jm-visuals-bench");
    Engine::Jobs::JobSystem threads(0);
    {
        Bench::GameRun game;
        Engine::Runtime& runtime = game.runtime;
        auto* area = Game::AreaExpandingManager::Instance();
        Game::AreaExpandingDataSet steps = area->DataSet();
        steps.areaExpandingValues.push_back({jellies});
        area->Init(std::move(steps));
        area->SetToMaxAreaExpand();
        auto* manager = Game::AgentGroupManager::Instance();
        manager->StopMerge();
        for (int i = 0; i < jellies / 20; ++i) manager->CreateMultipleAgentGroup(0, 1);
        if (settled)
            for (int i = 0; i < 240; ++i) runtime.Step(0.f, false);
        auto* visuals = Game::Visuals::JellyVisualsManager::Instance();
        if (!visuals) {
            state.SkipWithError("no jelly visuals in the scene");
            return;
        }
        using Clock = std::chrono::steady_clock;
        double on = 0.0, off = 0.0;
        for (auto _ : state) {
            for (bool enabled : {true, false}) {
                visuals->SetEnabled(enabled);
                const auto start = Clock::now();
                runtime.Step(0.f, false);
                const double ms =
                    std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                (enabled ? on : off) += ms;
            }
        }
        visuals->SetEnabled(true);
        const double n = double(state.iterations());
        state.counters["with_ms"] = on / n;
        state.counters["without_ms"] = off / n;
        state.counters["visuals_ms"] = (on - off) / n;
        state.counters["jellies"] = double(manager->AgentCount());
        runtime.NotifyQuit();
    }
    KelvraCore::Leveling::LevelSystem::ResetState();
    KelvraCore::Save::SaveSystem::ResetState();
    std::filesystem::remove_all(dir);
}

}  // namespace

// Falling crowds (second argument 0) are measured from the moment they are bought, over 100
// frame pairs; settled ones (1) after 240 frames.
BENCHMARK(JellyVisualsFrame)
    ->Args({1000, 0})
    ->Args({1000, 1})
    ->Args({5000, 0})
    ->Args({5000, 1})
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
