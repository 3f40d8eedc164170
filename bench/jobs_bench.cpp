// The jelly movement jobs of one frame for the developer benchmark scenes and large crowds:
// the plain all-pairs reference on one thread against the game's jobs (pairs worked out once,
// neighbours from the grid) on one thread and on all threads. Positions stay put (the physics is
// not part of this measurement). A table at the end gives the ratios to the reference. The runs
// on two and on all threads report their wall time and the CPU time of the whole process, and
// how many workers each frame woke: loops too small to share run on the calling thread.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "game/agents/generation/agent_generator_positioner.h"
#include "game/agents/jobs/agent_main_job_setup.h"
#include "platform/jobs/job_system.h"
#include "platform/jobs/parallel_for.h"
#include "platform/jobs/worker_pool.h"
#include "ratio_table.h"

namespace {

using namespace Game;
using Engine::Vector2;

// The shipped tuning of the jelly settings asset.
AgentMainJobSettings Tuning() {
    static const AgentMainJobSettings settings =
        AgentSettings::Load(Engine::Resources()).value().agentMainJobSettings;
    return settings;
}

struct Group {
    int id, leveling, coloring;
    std::vector<InternalAgentParams> agents;
};

// Groups as settled blobs packed in rows, each blob touching its neighbours.
struct Scene {
    std::vector<Group> groups;
    std::vector<ExternalAgentParams> all;
    std::vector<Vector2> centres;
    std::vector<int32_t> merge;
};

// Population of each leveling index (the game's default tuning).
int Population(int leveling) {
    return 20 + 10 * leveling;
}

Scene Build(const std::vector<std::pair<int, int>>& groupsLevelColour) {
    Scene scene;
    AgentGeneratorPositioner positioner(1.f);
    float x = 0.f, y = 0.f, rowHeight = 0.f;
    const float rowWidth = 14.f + std::sqrt(float(groupsLevelColour.size())) * 6.f;
    for (auto [leveling, coloring] : groupsLevelColour) {
        int count = Population(leveling);
        const auto& formation = positioner.GetSpawnPositions(count);
        float width = formation.SpawnBounds.max.x - formation.SpawnBounds.min.x;
        float height = formation.SpawnBounds.max.y - formation.SpawnBounds.min.y;
        if (x + width > rowWidth) {
            x = 0.f;
            y += rowHeight * 0.95f;
            rowHeight = 0.f;
        }
        Vector2 centre{x - formation.SpawnBounds.min.x, y - formation.SpawnBounds.min.y};
        Group group{int(scene.groups.size()) + 1, leveling, coloring, {}};
        for (const auto& offset : formation.SpawnPositions) {
            InternalAgentParams a;
            a.Position = centre + Vector2{offset.x, offset.y};
            group.agents.push_back(a);
            scene.all.push_back({leveling, coloring, group.id, a.Position});
        }
        scene.groups.push_back(std::move(group));
        x += width * 0.95f;
        rowHeight = std::max(rowHeight, height);
    }
    scene.centres.resize(scene.groups.size());
    scene.merge.assign(scene.groups.size(), -1);
    return scene;
}

// 310 jellies of levels 1, 2, 4, 6 and 8, then K level-0 groups of 20 in eight colours.
Scene DeveloperScene(int k) {
    std::vector<std::pair<int, int>> groups{{1, -1}, {2, -1}, {4, -1}, {6, -1}, {8, -1}};
    for (int i = 0; i < k; ++i) groups.push_back({0, i % 8});
    return Build(groups);
}

Scene Crowd(int jellies) {
    std::vector<std::pair<int, int>> groups;
    for (int i = 0; i < jellies / 20; ++i) groups.push_back({0, i % 8});
    return Build(groups);
}

AgentMainJob JobFor(Scene& scene, size_t g) {
    AgentMainJobGroup group;
    group.Id = scene.groups[g].id;
    group.LevelingIndex = scene.groups[g].leveling;
    group.ColoringIndex = scene.groups[g].coloring;
    group.IsActivated = true;
    return MakeAgentMainJob({1.f / 60.f, Tuning(), scene.centres, scene.all, scene.merge}, g, group,
                            scene.groups[g].agents);
}

Scene MakeScene(int arg) {
    return arg < 1000 ? DeveloperScene((arg - 450) / 20 + 7) : Crowd(arg);
}

void JobsReference(benchmark::State& state) {
    Scene scene = MakeScene(int(state.range(0)));
    Engine::Jobs::JobSystem oneThread(1);
    for (auto _ : state) {
        for (size_t g = 0; g < scene.groups.size(); ++g) JobFor(scene, g).Run();
        benchmark::DoNotOptimize(scene.groups.front().agents.front().Velocity);
    }
    state.counters["jellies"] = double(scene.all.size());
}

void Jobs(benchmark::State& state, size_t threads) {
    Scene scene = MakeScene(int(state.range(0)));
    Engine::Jobs::JobSystem jobs(threads);
    ExternalGrid grid;
    const float range = AgentMainJob::ExternalRange(Tuning());
    const auto before = Engine::Jobs::WorkerPool::Instance().stats();
    for (auto _ : state) {
        grid.Build(scene.all, range);
        Engine::Jobs::ParallelFor(0, scene.groups.size(), 1, [&](size_t g) {
            thread_local AgentJobScratch scratch;
            JobFor(scene, g).Run(grid, scratch);
        });
        benchmark::DoNotOptimize(scene.groups.front().agents.front().Velocity);
    }
    state.counters["jellies"] = double(scene.all.size());
    state.counters["threads"] = double(Engine::Jobs::ActiveThreadCount());
    const auto after = Engine::Jobs::WorkerPool::Instance().stats();
    state.counters["woken"] = benchmark::Counter(double(after.workersWoken - before.workersWoken),
                                                 benchmark::Counter::kAvgIterations);
}

void JobsOneThread(benchmark::State& state) {
    Jobs(state, 1);
}
void JobsTwoThreads(benchmark::State& state) {
    Jobs(state, 2);
}
void JobsAllThreads(benchmark::State& state) {
    Jobs(state, 0);
}

void Scenes(benchmark::internal::Benchmark* b) {
    for (int n : {450, 550, 650, 750, 850, 950, 5000, 20000}) b->Arg(n);
    b->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(JobsReference)->Apply(Scenes);
BENCHMARK(JobsOneThread)->Apply(Scenes);
BENCHMARK(JobsTwoThreads)->Apply(Scenes)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(JobsAllThreads)->Apply(Scenes)->UseRealTime()->MeasureProcessCPUTime();

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioTableReporter table("Movement jobs", "JobsReference",
                             {"JobsOneThread", "JobsTwoThreads", "JobsAllThreads"});
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
