// The whole frame step of the real game scene (jobs, physics, game logic, no drawing), in the
// scenes of bench_scenes.h:
//   - the developer benchmark scenes 450 to 950, built by the same code as the game's cheats
//     (game/dev/benchmark_scenes.h): one group each of leveling indices 1, 2, 4, 6 and 8, then K
//     coloured level-0 groups, all at once, in the play area at its largest;
//   - crowds of 5,000 and 20,000 jellies in groups of 20, in a play area sized to hold them,
//     laid out in rows of groups on the floor (dropping them would take minutes of frames).
// Once the crowd has settled and the frames are measured, a second table tells how it looks:
// how well the groups hold together, how far jellies sit inside each other, how many jellies
// each one touches.
// Each scene is measured with the game's jobs on one, two and all threads, on each physics
// backend (FrameOneThread_jelly beside FrameOneThread_box2d), and with the plain reference: the
// same frame, but with the movement jobs done the plain all-pairs way on one thread. A table at the
// end gives the ratios. Every run seeds the game's randomness alike and the game's jobs give the
// reference's result bit for bit, so all three see the same scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend_table.h"
#include "bench_game.h"
#include "bench_scenes.h"
#include "core/leveling/level_system.h"
#include "core/save/save_system.h"
#include "crowd_table.h"
#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/jobs/agent_job_controller.h"
#include "game/agents/jobs/agent_main_job_setup.h"
#include "game/agents/metrics/crowd_metrics.h"
#include "game/agents/settings/agent_settings.h"
#include "game/dev/benchmark_scenes.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/events/agent_events.h"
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

using Game::AgentGroup;
using Game::Events::AgentEvents;

// Stands in for the game's job controller (switched off meanwhile) and does its movement step
// the plain way: every group's main job in turn on this thread, each jelly looking at every
// jelly of the play area. These scenes stop merging and nothing is sold while they are measured
// (each run checks that no jelly leaves), so the controller's merge and sale decisions have
// nothing to do and are left out.
class PlainJobController : public Engine::Component {
public:
    void TakeOver(Game::AgentJobController& controller) {
        groups_ = controller.groups();
        settings_ = Game::AgentSettings::Get() ? Game::AgentSettings::Get()->agentMainJobSettings
                                               : Game::AgentMainJobSettings{};
        controller.SetEnabled(false);
    }

protected:
    void OnEnable() override {
        AgentEvents::OnAddAgentGroup.AddListener(this, &PlainJobController::OnAdd);
        AgentEvents::OnRemoveAgentGroup.AddListener(this, &PlainJobController::OnRemove);
    }
    void OnDisable() override {
        AgentEvents::OnAddAgentGroup.RemoveListener(this, &PlainJobController::OnAdd);
        AgentEvents::OnRemoveAgentGroup.RemoveListener(this, &PlainJobController::OnRemove);
    }

    void Update() override {
        const size_t n = groups_.size();
        if (n == 0) return;
        for (AgentGroup* g : groups_) g->PrepareForJobs();
        merge_.assign(n, -1);
        centres_.assign(n, {});
        auto* area = Game::AreaExpandingManager::Instance();
        const float activateHeight = area ? area->AgentGroupsActivateHeight() : 0.f;
        all_.clear();
        internals_.resize(n);
        for (size_t i = 0; i < n; ++i) {
            internals_[i] = groups_[i]->GetInternalAgentParams(activateHeight);
            groups_[i]->AppendExternalAgentParams(all_);
        }
        const Game::AgentMainJobFrame frame{Engine::Time::deltaTime(), settings_, centres_, all_,
                                            merge_};
        for (size_t i = 0; i < n; ++i)
            Game::MakeAgentMainJob(frame, i, Game::AgentMainJobGroup::Of(*groups_[i]),
                                   internals_[i])
                .Run();
        for (size_t i = 0; i < n; ++i) {
            groups_[i]->SetVelocities(internals_[i]);
            groups_[i]->SetCenter(centres_[i]);
        }
    }

private:
    void OnAdd(AgentGroup* group) { groups_.push_back(group); }
    void OnRemove(AgentGroup* group) { std::erase(groups_, group); }

    std::vector<AgentGroup*> groups_;
    Game::AgentMainJobSettings settings_;
    std::vector<int32_t> merge_;
    std::vector<Engine::Vector2> centres_;
    std::vector<Game::ExternalAgentParams> all_;
    std::vector<std::span<Game::InternalAgentParams>> internals_;
};

enum class Jobs { Plain, OneThread, TwoThreads, AllThreads };

void RunFrames(benchmark::State& state, Jobs jobs, Engine::PhysicsBackend backend) {
    const int arg = int(state.range(0));
    const auto dir = Bench::PrepareGameServices("jm-frame-bench");
    Engine::Jobs::JobSystem threads(jobs == Jobs::AllThreads   ? 0
                                    : jobs == Jobs::TwoThreads ? 2
                                                               : 1);
    {
        Engine::PhysicsSettings physics;
        physics.backend = backend;
        Bench::GameRun game(std::make_unique<Engine::PhysicsWorld>(physics));
        Engine::Runtime& runtime = game.runtime;
        auto* manager = Game::AgentGroupManager::Instance();
        // Build the crowd and let it settle before measuring, always with the game's jobs: they
        // give the plain ones' result, only sooner.
        Bench::BuildScene(runtime, arg);
        if (jobs == Jobs::Plain) {
            auto* controller = runtime.FindObjectOfType<Game::AgentJobController>();
            auto& plain =
                runtime.CreateObject("PlainJobController").AddComponent<PlainJobController>();
            if (controller) plain.TakeOver(*controller);
        }
        const int before = manager->AgentCount();
        for (auto _ : state) runtime.Step(0.f, false);
        if (manager->AgentCount() != before)
            state.SkipWithError("jellies were sold or merged: the scene changed while measured");
        state.counters["jellies"] = double(manager->AgentCount());
        const auto* settings = Game::AgentSettings::Get();
        const Game::CrowdMetrics crowd =
            Game::MeasureCrowd(Game::CrowdOf(*manager), settings ? settings->colliderSize : 1.f);
        state.counters["cohesion"] = crowd.cohesion;
        state.counters["overlapMean"] = crowd.overlapMean;
        state.counters["overlapMax"] = crowd.overlapMax;
        state.counters["contacts"] =
            crowd.jellies ? 2.0 * double(crowd.touchingPairs) / double(crowd.jellies) : 0.0;
        state.counters["threads"] = double(Engine::Jobs::ActiveThreadCount());
        runtime.NotifyQuit();
    }
    KelvraCore::Leveling::LevelSystem::ResetState();
    KelvraCore::Save::SaveSystem::ResetState();
    std::filesystem::remove_all(dir);
}

void FramePlainJobs(benchmark::State& state) {
    RunFrames(state, Jobs::Plain, Engine::PhysicsBackend::Jelly);
}

}  // namespace

// Building and settling a scene takes far longer than a frame, so each runs a fixed number of
// frames; the plain jobs of a crowd take up to a second a frame, hence fewer there.
int main(int argc, char** argv) {
    struct Scene {
        int jellies;
        int frames;
    };
    const Scene scenes[] = {{450, 200}, {550, 200}, {650, 200}, {750, 200},
                            {850, 200}, {950, 200}, {5000, 40}, {20000, 8}};
    struct Variant {
        const char* name;
        Jobs jobs;
    };
    const Variant variants[] = {{"FrameOneThread", Jobs::OneThread},
                                {"FrameTwoThreads", Jobs::TwoThreads},
                                {"FrameAllThreads", Jobs::AllThreads}};
    const Engine::PhysicsBackend backends[] = {Engine::PhysicsBackend::Jelly,
                                               Engine::PhysicsBackend::Box2D};
    for (const Scene& scene : scenes) {
        benchmark::RegisterBenchmark("FramePlainJobs", FramePlainJobs)
            ->Arg(scene.jellies)
            ->Iterations(scene.frames)
            ->Unit(benchmark::kMillisecond);
        for (const Variant& v : variants)
            for (Engine::PhysicsBackend backend : backends)
                benchmark::RegisterBenchmark(
                    (std::string(v.name) + "_" + Bench::BackendName(backend)).c_str(),
                    [v, backend](benchmark::State& state) { RunFrames(state, v.jobs, backend); })
                    ->Arg(scene.jellies)
                    ->Iterations(scene.frames)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The plain reference and the game's jobs run on the jelly solver; the last table sets
    // every variant beside itself on Box2D.
    BackendTableReporter<CrowdTableReporter> table(
        "Whole frame step", "FramePlainJobs",
        std::vector<std::string>{"FrameOneThread_jelly", "FrameTwoThreads_jelly",
                                 "FrameAllThreads_jelly"});
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
