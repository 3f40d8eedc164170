// The whole frame step of the real game scene (jobs, physics, game logic, no drawing):
//   - the developer benchmark scenes 450 to 950, built by the same code as the game's cheats
//     (game/dev/benchmark_scenes.h): one group each of leveling indices 1, 2, 4, 6 and 8, then K
//     coloured level-0 groups, all at once, in the play area at its largest;
//   - crowds of 5,000 and 20,000 jellies in groups of 20, in a play area sized to hold them,
//     laid out in rows of groups on the floor (dropping them would take minutes of frames).
// Once the crowd has settled and the frames are measured, a second table tells how it looks:
// how well the groups hold together, how far jellies sit inside each other, how many jellies
// each one touches.
// Each scene is measured with the game's jobs on one thread and on all threads, and with the
// plain reference: the same frame, but with the movement jobs done the plain all-pairs way on one
// thread. A table at the end gives the ratios. Every run seeds the game's randomness alike and
// the game's jobs give the reference's result bit for bit, so all three see the same scene.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench_game.h"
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

constexpr int kCrowd = 1000;  // scene arguments from here on are crowds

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

// A crowd needs room: the level's last expansion step is followed by one that holds it.
void MakeRoomFor(Game::AreaExpandingManager& area, int jellies) {
    Game::AreaExpandingDataSet steps = area.DataSet();
    steps.areaExpandingValues.push_back({jellies});
    area.Init(std::move(steps));
}

// Rows of groups from the floor up, each group moved as a whole to its cell.
void LayOutInRows(Game::AgentGroupManager& manager, const Game::AreaExpandingManager& area) {
    constexpr float kPitch = 6.f;  // a group of 20 is about 5 units across
    const auto& bounds = area.PlayAreaBounds();
    Engine::Vector2 cell{bounds.min().x + kPitch * 0.5f, bounds.min().y + kPitch * 0.5f};
    for (AgentGroup* group : manager.Groups()) {
        if (cell.x > bounds.max().x - kPitch * 0.5f)
            cell = {bounds.min().x + kPitch * 0.5f, cell.y + kPitch};
        const auto& agents = group->InternalAgents();
        Engine::Vector2 centre;
        for (Game::Agent* a : agents) centre = centre + a->transform().GetPosition().XY();
        centre = centre * (1.f / float(agents.size()));
        for (Game::Agent* a : agents) {
            Engine::Vector2 p = a->transform().GetPosition().XY() - centre + cell;
            a->transform().SetPosition({p.x, p.y, 0.f});
        }
        cell.x += kPitch;
    }
}

enum class Jobs { Plain, OneThread, AllThreads };

void RunFrames(benchmark::State& state, Jobs jobs) {
    const int arg = int(state.range(0));
    const auto dir = Bench::PrepareGameServices("jm-frame-bench");
    Engine::Jobs::JobSystem threads(jobs == Jobs::AllThreads ? 0 : 1);
    {
        Bench::GameRun game;
        Engine::Runtime& runtime = game.runtime;
        auto* area = Game::AreaExpandingManager::Instance();
        if (arg >= kCrowd) MakeRoomFor(*area, arg);
        area->SetToMaxAreaExpand();
        auto* manager = Game::AgentGroupManager::Instance();
        manager->StopMerge();
        Game::SellAreaManager::Instance()->StopSell();
        // Build the crowd and let it settle before measuring, always with the game's jobs: they
        // give the plain ones' result, only sooner.
        constexpr int kSettleFrames = 8 * 60;
        if (arg < kCrowd) {
            // The scene exactly as the game's cheats build it.
            Game::BenchmarkScenes::PrepareGameScene();
            Game::BenchmarkScenes::Build(arg);
        } else {
            for (int i = 0; i < arg / 20; ++i) manager->CreateMultipleAgentGroup(0, 1);
            LayOutInRows(*manager, *area);
        }
        for (int i = 0; i < kSettleFrames; ++i) runtime.Step(0.f, false);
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
    RunFrames(state, Jobs::Plain);
}
void FrameOneThread(benchmark::State& state) {
    RunFrames(state, Jobs::OneThread);
}
void FrameAllThreads(benchmark::State& state) {
    RunFrames(state, Jobs::AllThreads);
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
    for (const Scene& scene : scenes) {
        benchmark::RegisterBenchmark("FramePlainJobs", FramePlainJobs)
            ->Arg(scene.jellies)
            ->Iterations(scene.frames)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("FrameOneThread", FrameOneThread)
            ->Arg(scene.jellies)
            ->Iterations(scene.frames)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("FrameAllThreads", FrameAllThreads)
            ->Arg(scene.jellies)
            ->Iterations(scene.frames)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CrowdTableReporter table("Whole frame step", "FramePlainJobs",
                             {"FrameOneThread", "FrameAllThreads"});
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
