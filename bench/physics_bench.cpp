// The physics share of a frame, on each backend (PhysicsStep_jelly beside PhysicsStep_box2d):
//   - one step of a settled pile of jellies (circles of radius 0.5) in a walled box, with the
//     velocities set each frame as the game's movement jobs set them;
//   - the physics step of the game's own squeezed crowd: the frame benchmark's scenes
//     (bench_scenes.h), with the game's movement jobs driving the bodies, timed inside the frame.
// On one thread and on two; the last table sets each backend beside the other.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "backend_table.h"
#include "bench_game.h"
#include "bench_scenes.h"
#include "core/leveling/level_system.h"
#include "core/save/save_system.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/metrics/crowd_metrics.h"
#include "game/agents/settings/agent_settings.h"
#include "platform/engine/runtime.h"
#include "platform/jobs/job_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace {

using Engine::Vector2;

constexpr float kRadius = 0.5f;
constexpr float kStep = 1.f / 60.f;
constexpr float kGravity = 30.f;     // units per second squared, as the game pulls
constexpr float kFallLimit = -12.f;  // terminal speed

class Pile {
public:
    Pile(int count, const Engine::PhysicsSettings& settings, bool underGroups)
        : world_(runtime_.AddSystem(std::make_unique<Engine::PhysicsWorld>(settings))) {
        // A box twice as wide as the pile is high, hexagonally packed from the floor up.
        const int perRow = static_cast<int>(std::ceil(std::sqrt(2.f * count)));
        const float width = perRow * 2.f * kRadius + kRadius;
        const float rowHeight = std::sqrt(3.f) * kRadius;
        const float height = (count / perRow + 2) * rowHeight + 10.f;
        Wall({width * 0.5f, -0.5f}, {width * 0.5f + 1.f, 0.5f});
        Wall({-0.5f, height * 0.5f}, {0.5f, height * 0.5f});
        Wall({width + 0.5f, height * 0.5f}, {0.5f, height * 0.5f});
        // Jellies live in groups of about 20, as the game parents them, or at the root.
        Engine::GameObject* group = nullptr;
        for (int i = 0; i < count; ++i) {
            if (underGroups && i % 20 == 0) group = &runtime_.CreateObject("Group");
            int row = i / perRow, column = i % perRow;
            float x = kRadius + column * 2.f * kRadius + (row % 2 ? kRadius : 0.f);
            float y = kRadius + row * rowHeight;
            Engine::GameObject& o = runtime_.CreateObject("Jelly", group);
            o.transform().SetPosition({x, y, 0.f});
            auto& rb = o.AddComponent<Engine::Rigidbody>();
            rb.SetMass(50.f);
            o.AddComponent<Engine::CircleCollider>(kRadius);
            bodies_.push_back(&rb);
        }
        for (int i = 0; i < 180; ++i) Frame();  // settle
    }

    void DriveVelocities() {
        for (Engine::Rigidbody* rb : bodies_) {
            Vector2 v = rb->GetVelocity();
            rb->SetVelocity({v.x * 0.9f, std::max(v.y - kGravity * kStep, kFallLimit)});
        }
    }
    void Frame() {
        DriveVelocities();
        world_.Step(kStep);
    }
    Engine::PhysicsWorld& world() { return world_; }

    // How deep neighbours sink into each other (the solver's accuracy): the mean and the worst
    // overlap of touching pairs, in units.
    std::pair<double, double> Overlap() {
        std::vector<Engine::Collider*> near;
        double sum = 0.0, worst = 0.0;
        long pairs = 0;
        for (Engine::Rigidbody* rb : bodies_) {
            Vector2 p = rb->position();
            world_.OverlapCircle(p, kRadius, Engine::LayerMask::All(), near);
            for (Engine::Collider* c : near) {
                Engine::Rigidbody* other = c->attachedRigidbody();
                if (!other || other == rb) continue;
                double depth = 2.0 * kRadius - Vector2::Distance(p, other->position());
                sum += depth;
                worst = std::max(worst, depth);
                ++pairs;
            }
        }
        return {pairs ? sum / pairs : 0.0, worst};
    }

private:
    void Wall(Vector2 centre, Vector2 half) {
        Engine::GameObject& o = runtime_.CreateObject("Wall");
        o.transform().SetPosition(centre);
        o.AddComponent<Engine::BoxCollider>(half);
    }

    Engine::Runtime runtime_;
    Engine::PhysicsWorld& world_;
    std::vector<Engine::Rigidbody*> bodies_;
};

Engine::PhysicsSettings Tuned(int velocityIterations, int positionIterations, bool continuous) {
    Engine::PhysicsSettings s;
    s.velocityIterations = velocityIterations;
    s.positionIterations = positionIterations;
    s.continuous = continuous;
    return s;
}

// Building and settling a pile takes far longer than a step, so each benchmark runs a fixed
// number of steps on one pile instead of letting the library rebuild it while it calibrates.
void Run(benchmark::State& state, const Engine::PhysicsSettings& settings, bool underGroups) {
    Pile pile(static_cast<int>(state.range(0)), settings, underGroups);
    for (auto _ : state) {
        state.PauseTiming();
        pile.DriveVelocities();
        state.ResumeTiming();
        pile.world().Step(kStep);
    }
    auto [mean, worst] = pile.Overlap();
    state.counters["overlapMean"] = mean;
    state.counters["overlapMax"] = worst;
}

Engine::PhysicsSettings On(Engine::PhysicsBackend backend) {
    Engine::PhysicsSettings s;
    s.backend = backend;
    return s;
}

// The physics world of a game run, timing its own steps inside the frame.
class TimedPhysicsWorld final : public Engine::PhysicsWorld {
public:
    using PhysicsWorld::PhysicsWorld;
    void FixedUpdate(Engine::Runtime& runtime) override {
        const auto start = std::chrono::steady_clock::now();
        PhysicsWorld::FixedUpdate(runtime);
        last_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    double lastSeconds() const { return last_; }

private:
    double last_ = 0.0;
};

// The game's crowd of scene N, its frames run whole and only the physics step timed.
void RunGameCrowd(benchmark::State& state, Engine::PhysicsBackend backend, size_t threads) {
    const auto dir = Bench::PrepareGameServices("jm-physics-bench");
    Engine::Jobs::JobSystem jobs(threads);
    {
        auto owned = std::make_unique<TimedPhysicsWorld>(On(backend));
        TimedPhysicsWorld& world = *owned;
        // Registered as the runtime's physics world, which the game looks up.
        Bench::GameRun game(std::unique_ptr<Engine::PhysicsWorld>(std::move(owned)));
        Bench::BuildScene(game.runtime, static_cast<int>(state.range(0)));
        auto* manager = Game::AgentGroupManager::Instance();
        for (auto _ : state) {
            game.runtime.Step(0.f, false);
            state.SetIterationTime(world.lastSeconds());
        }
        const auto* settings = Game::AgentSettings::Get();
        const Game::CrowdMetrics crowd =
            Game::MeasureCrowd(Game::CrowdOf(*manager), settings ? settings->colliderSize : 1.f);
        state.counters["overlapMean"] = crowd.overlapMean;
        state.counters["overlapMax"] = crowd.overlapMax;
        state.counters["jellies"] = double(manager->AgentCount());
        game.runtime.NotifyQuit();
    }
    KelvraCore::Leveling::LevelSystem::ResetState();
    KelvraCore::Save::SaveSystem::ResetState();
    std::filesystem::remove_all(dir);
}

struct Crowd {
    int64_t bodies;
    int64_t steps;  // timed steps on the settled pile
};
constexpr Crowd kCrowds[] = {{950, 600}, {5000, 120}, {20000, 30}};
constexpr Crowd kGameCrowds[] = {{950, 200}, {5000, 40}, {20000, 8}};

void Register(const std::string& name, std::function<void(benchmark::State&)> run,
              std::initializer_list<std::vector<int64_t>> args, int64_t steps,
              bool manualTime = false) {
    for (const auto& a : args) {
        auto* b = benchmark::RegisterBenchmark(name.c_str(), run)
                      ->Args(a)
                      ->Iterations(steps)
                      ->Unit(benchmark::kMillisecond);
        if (manualTime)
            b->UseManualTime();
        else
            b->UseRealTime();
    }
}

}  // namespace

int main(int argc, char** argv) {
    using Engine::PhysicsBackend;
    for (PhysicsBackend backend : {PhysicsBackend::Jelly, PhysicsBackend::Box2D}) {
        const std::string suffix = std::string("_") + Bench::BackendName(backend);
        for (size_t threads : {size_t{1}, size_t{2}}) {
            const std::string on = threads == 1 ? "" : "TwoThreads";
            for (const Crowd& c : kCrowds)
                Register(
                    "PhysicsStep" + on + suffix,
                    [backend, threads](benchmark::State& state) {
                        Engine::Jobs::JobSystem jobs(threads);
                        Run(state, On(backend), false);
                    },
                    {{c.bodies}}, c.steps);
            for (const Crowd& c : kGameCrowds)
                Register(
                    "GameCrowdStep" + on + suffix,
                    [backend, threads](benchmark::State& state) {
                        RunGameCrowd(state, backend, threads);
                    },
                    {{c.bodies}}, c.steps, true);
        }
        // The jellies parented under their group objects as the game has them.
        for (const Crowd& c : kCrowds)
            Register(
                "PhysicsStepGrouped" + suffix,
                [backend](benchmark::State& state) {
                    Engine::Jobs::JobSystem jobs(1);
                    Run(state, On(backend), true);
                },
                {{c.bodies}}, c.steps);
    }
    // Box2D's own choices: continuous collision against static shapes (to show why it is off by
    // default) and its solver iterations, for tuning the defaults.
    auto continuous = [](benchmark::State& state) {
        Engine::PhysicsSettings s = On(PhysicsBackend::Box2D);
        s.continuous = true;
        Run(state, s, false);
    };
    Register("PhysicsStepContinuous_box2d", continuous, {{950}}, 600);
    Register("PhysicsStepContinuous_box2d", continuous, {{5000}}, 60);
    auto iterations = [](benchmark::State& state) {
        Engine::PhysicsSettings s =
            Tuned(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)), false);
        s.backend = PhysicsBackend::Box2D;
        Run(state, s, false);
    };
    Register("PhysicsStepIterations_box2d", iterations,
             {{950, 3, 2}, {950, 4, 1}, {950, 4, 2}, {950, 5, 2}, {950, 6, 2}, {950, 8, 3}}, 600);
    Register("PhysicsStepIterations_box2d", iterations, {{5000, 4, 1}, {5000, 6, 2}, {5000, 8, 3}},
             120);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    BackendTableReporter<benchmark::ConsoleReporter> table;
    benchmark::RunSpecifiedBenchmarks(&table);
    benchmark::Shutdown();
    return 0;
}
