// The whole frame step of the real game scene (jobs, physics, game logic, no drawing) with the
// developer benchmark scenes: one group each of leveling indices 1, 2, 4, 6 and 8, then K
// coloured level-0 groups. (Crowds of thousands are measured by the jobs and physics benchmarks.)
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/leveling/level_system.h"
#include "core/save/save_system.h"
#include "game/agents/agent_group_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/jobs/job_system.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/services/analytics_service.h"
#include "platform/storage/data_directory.h"
#include "scenes/build_indices.h"
#include "scenes/game_setup.h"

namespace {

void RunFrames(benchmark::State& state, size_t threads) {
    const int arg = int(state.range(0));
    Engine::Log::SetConsoleEnabled(false);
    auto dir = std::filesystem::temp_directory_path() / "jm-frame-bench";
    std::filesystem::remove_all(dir);
    Engine::Storage::PrepareDataDirectory(dir.string());
    KelvraCore::Leveling::LevelSystem::ResetState();
    KelvraCore::Save::SaveSystem::ResetState();
    Engine::Services::AnalyticsService::Instance().SetLogPath((dir / "a.jsonl").string());
    Engine::Jobs::JobSystem jobs(threads);
    {
        Engine::NullRenderer renderer;
        Engine::RuntimeOptions options;
        options.fixedStepMode = true;
        Engine::Runtime runtime(options);
        runtime.AddSystem(std::make_unique<Engine::RenderSystem>(renderer));
        Scenes::SetUpGame(runtime);
        runtime.Boot(Scenes::kLoadingScene);
        for (int i = 0; i < 120 && runtime.GetActiveScene().buildIndex != Scenes::kGameScene; ++i)
            runtime.Step(0.f, false);
        runtime.Step(0.f, false);
        auto* area = Game::AreaExpandingManager::Instance();
        area->SetToMaxAreaExpand();
        auto* manager = Game::AgentGroupManager::Instance();
        manager->StopMerge();
        if (arg < 1000) {
            for (int level : {1, 2, 4, 6, 8}) manager->CreateMultipleAgentGroup(level, 1);
            const int k = (arg - 450) / 20 + 7;
            for (int i = 0; i < k; ++i) manager->CreateMultipleAgentGroup(0, 1);
        } else {
            for (int i = 0; i < arg / 20; ++i) manager->CreateMultipleAgentGroup(0, 1);
        }
        // Let the crowd fall and settle before measuring.
        for (int i = 0; i < 240; ++i) runtime.Step(0.f, false);
        for (auto _ : state) runtime.Step(0.f, false);
        state.counters["jellies"] = double(manager->AgentCount());
        state.counters["threads"] = double(Engine::Jobs::ActiveThreadCount());
        runtime.NotifyQuit();
    }
    KelvraCore::Leveling::LevelSystem::ResetState();
    KelvraCore::Save::SaveSystem::ResetState();
    std::filesystem::remove_all(dir);
}

void FrameOneThread(benchmark::State& state) {
    RunFrames(state, 1);
}
void FrameAllThreads(benchmark::State& state) {
    RunFrames(state, 0);
}

void BenchScenes(benchmark::internal::Benchmark* b) {
    for (int n : {450, 550, 650, 750, 850, 950}) b->Arg(n);
    b->Unit(benchmark::kMillisecond)->Iterations(3000);
}

}  // namespace

BENCHMARK(FrameOneThread)->Apply(BenchScenes);
BENCHMARK(FrameAllThreads)->Apply(BenchScenes)->UseRealTime();

BENCHMARK_MAIN();
