// The physics share of a frame: one step of a settled pile of jellies (circles of radius 0.5)
// in a walled box, with the velocities set each frame as the game's movement jobs set them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/engine/runtime.h"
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
        : world_(Engine::PhysicsWorld::Of(runtime_)) {
        world_.SetSettings(settings);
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
    state.counters["overlap"] = mean;
    state.counters["worstOverlap"] = worst;
}

// The defaults the game runs with.
void BM_PhysicsStep(benchmark::State& state) {
    Run(state, {}, false);
}
// The same, with the jellies parented under their group objects as the game has them.
void BM_PhysicsStepGrouped(benchmark::State& state) {
    Run(state, {}, true);
}
// With continuous collision against static shapes, to show why it is off by default.
void BM_PhysicsStepContinuous(benchmark::State& state) {
    Engine::PhysicsSettings s;
    s.continuous = true;
    Run(state, s, false);
}
// Solver iteration choices, for tuning the defaults.
void BM_PhysicsStepIterations(benchmark::State& state) {
    Run(state, Tuned(static_cast<int>(state.range(1)), static_cast<int>(state.range(2)), false),
        false);
}

struct Crowd {
    int64_t bodies;
    int64_t steps;  // timed steps on the settled pile
};
constexpr Crowd kCrowds[] = {{950, 600}, {5000, 120}, {20000, 30}};

void Register(const char* name, void (*run)(benchmark::State&),
              std::initializer_list<std::vector<int64_t>> args, int64_t steps) {
    for (const auto& a : args)
        benchmark::RegisterBenchmark(name, run)->Args(a)->Iterations(steps)->Unit(
            benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv) {
    for (const Crowd& c : kCrowds)
        Register("BM_PhysicsStep", BM_PhysicsStep, {{c.bodies}}, c.steps);
    for (const Crowd& c : kCrowds)
        Register("BM_PhysicsStepGrouped", BM_PhysicsStepGrouped, {{c.bodies}}, c.steps);
    Register("BM_PhysicsStepContinuous", BM_PhysicsStepContinuous, {{950}}, 600);
    Register("BM_PhysicsStepContinuous", BM_PhysicsStepContinuous, {{5000}}, 60);
    Register("BM_PhysicsStepIterations", BM_PhysicsStepIterations,
             {{950, 3, 2}, {950, 4, 1}, {950, 4, 2}, {950, 5, 2}, {950, 6, 2}, {950, 8, 3}}, 600);
    Register("BM_PhysicsStepIterations", BM_PhysicsStepIterations,
             {{5000, 4, 1}, {5000, 6, 2}, {5000, 8, 3}}, 120);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
