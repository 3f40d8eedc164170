// The jelly solver's own promises: the same result bit for bit with any thread count, nothing
// pushed through a wall however hard the crowd is shaken, and piles no deeper in each other than
// Box2D's.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/runtime.h"
#include "platform/jobs/job_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace {

using Engine::PhysicsBackend;
using Engine::Rigidbody;
using Engine::Vector2;

constexpr float kStep = 1.f / 60.f;
constexpr float kRadius = 0.5f;
constexpr float kMasses[] = {1.f, 5.f, 50.f};
constexpr float kWallHalf = 1.f;  // the play area's walls are two units thick

// A walled box of jellies of the game's three masses, driven as the game drives them.
class Box {
public:
    Box(PhysicsBackend backend, int count, float width, float height)
        : width_(width), height_(height) {
        Engine::PhysicsSettings settings;
        settings.backend = backend;
        world_ = &runtime_.AddSystem(std::make_unique<Engine::PhysicsWorld>(settings));
        const float t = kWallHalf;
        walls_ = {Wall({width * 0.5f, -t}, {width * 0.5f + 2.f * t, t}),
                  Wall({width * 0.5f, height + t}, {width * 0.5f + 2.f * t, t}),
                  Wall({-t, height * 0.5f}, {t, height * 0.5f + 2.f * t}),
                  Wall({width + t, height * 0.5f}, {t, height * 0.5f + 2.f * t})};
        const int perRow = static_cast<int>(width / (2.f * kRadius)) - 1;
        for (int i = 0; i < count; ++i) {
            Engine::GameObject& o = runtime_.CreateObject("Jelly");
            const float x = 1.f + (i % perRow) * 2.f * kRadius + (i / perRow % 2) * 0.3f;
            const float y = 1.f + (i / perRow) * 1.8f * kRadius;
            o.transform().localPosition = {x, y, 0.f};
            auto& rb = o.AddComponent<Rigidbody>();
            rb.SetMass(kMasses[i % 3]);
            o.AddComponent<Engine::CircleCollider>(kRadius);
            bodies_.push_back(&rb);
        }
    }

    // Every jelly pulled towards a point at a speed, plus a fall.
    void Drive(Vector2 target, float speed, float fall) {
        for (Rigidbody* rb : bodies_) {
            Vector2 d = target - rb->position();
            const float length = d.Magnitude();
            if (length > 1e-3f) d = d / length * std::min(speed, 4.f * length);
            rb->SetVelocity({d.x, d.y - fall});
        }
    }
    // The game's own fall: each frame's pull added to what the contacts left, up to a limit.
    void Fall() {
        for (Rigidbody* rb : bodies_) {
            const Vector2 v = rb->GetVelocity();
            rb->SetVelocity({v.x * 0.9f, std::max(v.y - 30.f * kStep, -15.f)});
        }
    }
    void Frame() { world_->Step(kStep); }

    // The game's masses: while a finger drags, the dragged jellies weigh 5 and the rest 1; at
    // rest every jelly weighs 50.
    void Weigh(bool dragging) {
        for (size_t i = 0; i < bodies_.size(); ++i)
            bodies_[i]->SetMass(!dragging ? 50.f : i % 3 == 0 ? 5.f : 1.f);
    }

    // Walls follow their transforms: the whole box shifted by an offset.
    void ShiftWalls(Vector2 offset) {
        const float t = kWallHalf;
        const Vector2 at[4] = {{width_ * 0.5f, -t},
                               {width_ * 0.5f, height_ + t},
                               {-t, height_ * 0.5f},
                               {width_ + t, height_ * 0.5f}};
        for (int i = 0; i < 4; ++i) walls_[i]->transform().SetPosition(at[i] + offset);
        offset_ = offset;
    }

    // How far the worst jelly's centre is outside the box's inside (0 when every one is in).
    float WorstEscape() const {
        float worst = 0.f;
        for (const Rigidbody* rb : bodies_) {
            const Vector2 p = rb->position() - offset_;
            const float e = std::max({-p.x, p.x - width_, -p.y, p.y - height_});
            worst = std::max(worst, e);
        }
        return worst;
    }

    std::vector<float> State() const {
        std::vector<float> out;
        for (const Rigidbody* rb : bodies_) {
            const Vector2 p = rb->position(), v = rb->GetVelocity();
            out.insert(out.end(), {p.x, p.y, v.x, v.y});
        }
        return out;
    }

    std::pair<double, double> Overlap() const {
        std::vector<Engine::Collider*> near;
        double sum = 0.0, worst = 0.0;
        long pairs = 0;
        for (Rigidbody* rb : bodies_) {
            const Vector2 p = rb->position();
            world_->OverlapCircle(p, kRadius, Engine::LayerMask::All(), near);
            for (Engine::Collider* c : near) {
                Rigidbody* other = c->attachedRigidbody();
                if (!other || other == rb) continue;
                const double depth = 2.0 * kRadius - Vector2::Distance(p, other->position());
                sum += depth;
                worst = std::max(worst, depth);
                ++pairs;
            }
        }
        return {pairs ? sum / static_cast<double>(pairs) : 0.0, worst};
    }

private:
    Engine::BoxCollider* Wall(Vector2 centre, Vector2 half) {
        Engine::GameObject& o = runtime_.CreateObject("Wall");
        o.transform().SetPosition(centre);
        return &o.AddComponent<Engine::BoxCollider>(half);
    }

    float width_, height_;
    Vector2 offset_{};
    Engine::Runtime runtime_;
    Engine::PhysicsWorld* world_ = nullptr;
    std::vector<Engine::BoxCollider*> walls_;
    std::vector<Rigidbody*> bodies_;
};

// A crowd big enough to be solved over the job threads and wide enough for many strips, stirred
// so that contacts come and go, after two seconds on 1, 2 and 8 threads.
TEST(JellySolverTest, AnyThreadCountGivesTheSameResultBitForBit) {
    std::vector<std::vector<float>> results;
    for (size_t threads : {1u, 2u, 8u}) {
        Engine::Jobs::JobSystem jobs(threads);
        Box box(PhysicsBackend::Jelly, 3300, 100.f, 40.f);
        for (int f = 0; f < 120; ++f) {
            const float a = 0.05f * static_cast<float>(f);
            box.Drive({50.f + 35.f * std::cos(a), 15.f + 10.f * std::sin(a)}, 12.f, 3.f);
            box.Frame();
        }
        results.push_back(box.State());
    }
    ASSERT_EQ(results[0].size(), results[1].size());
    EXPECT_EQ(std::memcmp(results[0].data(), results[1].data(), results[0].size() * 4), 0);
    EXPECT_EQ(std::memcmp(results[0].data(), results[2].data(), results[0].size() * 4), 0);
}

// The box rocks and the crowd is flung from corner to corner at a dragged jelly's pace. Set
// JELLYMERGE_SHAKE_MINUTES for a longer run than the suite's minute (10 for the full test).
class ShakingTest : public ::testing::TestWithParam<PhysicsBackend> {};

TEST_P(ShakingTest, NoJellyPassesThroughAWall) {
    float minutes = 1.f;
    if (const char* m = std::getenv("JELLYMERGE_SHAKE_MINUTES")) minutes = std::strtof(m, nullptr);
    const int frames = static_cast<int>(minutes * 60.f * 60.f);
    Box box(GetParam(), 300, 16.f, 24.f);
    float worst = 0.f;
    for (int f = 0; f < frames; ++f) {
        const float t = static_cast<float>(f) * kStep;
        box.ShiftWalls({1.5f * std::sin(2.1f * t), 1.f * std::sin(3.3f * t)});
        // Dragged to a new corner for a second and a half at the fastest a drag moves them,
        // then let fall for a second, over and over.
        const int phase = f % 150;
        const int corner = (f / 150) % 4;
        if (phase == 0 || phase == 90) box.Weigh(phase == 0);
        if (phase < 90)
            box.Drive({corner % 2 ? 15.f : 1.f, corner / 2 ? 23.f : 1.f}, 11.f, 0.f);
        else
            box.Fall();
        box.Frame();
        worst = std::max(worst, box.WorstEscape());
    }
    // A centre may sink into a wall under the crowd's push; past the wall's middle the wall
    // would push it out on the far side.
    EXPECT_LT(worst, kWallHalf) << "a jelly's centre went " << worst << " deep into a wall";
}

INSTANTIATE_TEST_SUITE_P(Backends, ShakingTest,
                         ::testing::Values(PhysicsBackend::Jelly, PhysicsBackend::Box2D),
                         [](const auto& info) {
                             return info.param == PhysicsBackend::Jelly ? "jelly" : "box2d";
                         });

// The same settled pile of resting jellies on both backends: the jelly solver's overlaps are no
// deeper, in a low pile and in a tall one (fifty rows weigh on the bottom one).
struct PileCase {
    int count;
    float width, height;
};

class PileTest : public ::testing::TestWithParam<PileCase> {};

TEST_P(PileTest, OverlapsNoMoreThanBox2D) {
    const PileCase& pile = GetParam();
    std::pair<double, double> overlap[2];
    for (int b = 0; b < 2; ++b) {
        Box box(b == 0 ? PhysicsBackend::Jelly : PhysicsBackend::Box2D, pile.count, pile.width,
                pile.height);
        box.Weigh(false);
        for (int f = 0; f < 240; ++f) {
            box.Fall();
            box.Frame();
        }
        overlap[b] = box.Overlap();
    }
    EXPECT_GT(overlap[1].first, 0.0);
    EXPECT_LE(overlap[0].first, overlap[1].first)
        << "mean " << overlap[0].first << " against Box2D's " << overlap[1].first;
    EXPECT_LE(overlap[0].second, overlap[1].second)
        << "worst " << overlap[0].second << " against Box2D's " << overlap[1].second;
}

INSTANTIATE_TEST_SUITE_P(Piles, PileTest,
                         ::testing::Values(PileCase{600, 30.f, 40.f}, PileCase{5000, 100.f, 60.f}),
                         [](const auto& info) { return std::to_string(info.param.count); });

}  // namespace
