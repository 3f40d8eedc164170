#include "platform/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "physics_fixture.h"
#include "platform/engine/log.h"

namespace {

using Engine::Rigidbody;
using Engine::Vector2;
using Engine::Vector3;

using RigidbodyTest = PhysicsTest;

TEST_P(RigidbodyTest, FallingBallComesToRestOnAFloorWall) {
    Wall({0.f, -0.5f}, {10.f, 0.5f});  // top face at y = 0
    Rigidbody& ball = Ball({1.f, 6.f}, 0.5f);
    float lowest = 100.f;
    // The game's own gravity: the velocity it sets each frame.
    Frames(240, [&] {
        Vector2 v = ball.GetVelocity();
        ball.SetVelocity({v.x, v.y - 30.f * kStep});
        lowest = std::min(lowest, Pos(ball).y);
    });
    EXPECT_NEAR(Pos(ball).y, 0.5f, 0.02f);
    // It lands at about 18 units/s (0.3 per step): it may sink into the floor for that one
    // step, never by as much as the step's travel.
    EXPECT_GT(lowest, 0.5f - 0.1f);
    EXPECT_NEAR(Pos(ball).x, 1.f, 1e-4f);
    EXPECT_NEAR(ball.GetVelocity().y, 0.f, 0.05f);  // the floor takes each frame's pull
}

// A ball driven at a wall stops at its face: by the contact alone while it moves less than
// its radius plus half the wall per step, by the sweep (continuous) beyond that.
struct WallHitCase {
    float speed, radius, wallHalfThickness;
    bool continuous;
};

TEST_P(RigidbodyTest, DrivenBallStopsAtTheWallFace) {
    const std::vector<WallHitCase> cases = {
        {20.f, 0.5f, 0.5f, false},   // a jelly's pace: a third of a unit per step
        {50.f, 0.5f, 0.5f, false},   // just under radius + half wall per step
        {90.f, 0.25f, 0.05f, true},  // 1.5 units per step through a thin wall
    };
    for (const WallHitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.speed << " units/s, continuous " << c.continuous);
        Engine::Runtime rt(Options());
        Engine::PhysicsWorld& w = WorldOf(rt);
        Engine::PhysicsSettings settings;
        settings.continuous = c.continuous;
        w.SetSettings(settings);
        auto& wall = rt.CreateObject("Wall");
        wall.transform().localPosition = {10.f, 0.f, 0.f};
        wall.AddComponent<Engine::BoxCollider>(Vector2{c.wallHalfThickness, 5.f});
        auto& ball = rt.CreateObject("Ball");
        auto& rb = ball.AddComponent<Rigidbody>();
        ball.AddComponent<Engine::CircleCollider>(c.radius);
        for (int i = 0; i < 60; ++i) {
            rb.SetVelocity({c.speed, 0.f});
            rt.Step(kStep, false);
        }
        EXPECT_NEAR(Pos(rb).x, 10.f - c.wallHalfThickness - c.radius, 0.03f);
    }
}

// A ball driven into a row of balls resting against a wall squeezes into them as it hits; a small
// world gets two steps a frame, which gives the contacts a second pass at the squeeze.
TEST_P(RigidbodyTest, ASmallCrowdTakesTwoStepsAFrameAndSqueezesLess) {
    struct Case {
        const char* name;
        float fineSubstep;
        int bodyLimit;
    };
    const Case cases[] = {{"one step", 0.f, 2000},
                          {"two steps", 1.f / 100.f, 2000},
                          {"too many bodies for two", 1.f / 100.f, 3}};
    float overlap[3] = {};
    for (int c = 0; c < 3; ++c) {
        Engine::Runtime rt(Options());
        Engine::PhysicsWorld& w = WorldOf(rt);
        Engine::PhysicsSettings settings;
        settings.fineSubstep = cases[c].fineSubstep;
        settings.fineStepBodyLimit = cases[c].bodyLimit;
        w.SetSettings(settings);
        auto ball = [&](float x) -> Rigidbody& {
            auto& o = rt.CreateObject("Ball");
            o.transform().localPosition = {x, 0.f, 0.f};
            auto& rb = o.AddComponent<Rigidbody>();
            o.AddComponent<Engine::CircleCollider>(0.5f);
            return rb;
        };
        auto& wall = rt.CreateObject("Wall");
        wall.transform().localPosition = {3.f, 0.f, 0.f};
        wall.AddComponent<Engine::BoxCollider>(Vector2{0.5f, 5.f});
        Rigidbody& resting = ball(2.f);
        Rigidbody& middle = ball(1.f);
        Rigidbody& driven = ball(-1.f);
        for (int i = 0; i < 60; ++i) {
            driven.SetVelocity({11.f, 0.f});
            resting.SetVelocity({0.f, 0.f});
            middle.SetVelocity({0.f, 0.f});
            rt.Step(kStep, false);
            overlap[c] = std::max(overlap[c], 1.f - (Pos(middle).x - Pos(driven).x));
        }
        SCOPED_TRACE(cases[c].name);
        EXPECT_GT(overlap[c], 0.f);
    }
    EXPECT_LT(overlap[1], overlap[0] * 0.75f) << overlap[1] << " against " << overlap[0];
    EXPECT_FLOAT_EQ(overlap[2], overlap[0]);
}

TEST_P(RigidbodyTest, FollowsTheVelocitySetEachFrame) {
    const std::vector<Vector2> velocities = {{3.f, -1.5f}, {0.f, 0.f}, {-7.f, 0.25f}};
    for (Vector2 v : velocities) {
        SCOPED_TRACE(testing::Message() << v.x << ", " << v.y);
        Rigidbody& ball = Ball({0.f, 0.f});
        Frames(60, [&] { ball.SetVelocity(v); });
        EXPECT_NEAR(Pos(ball).x, v.x, 1e-3f);
        EXPECT_NEAR(Pos(ball).y, v.y, 1e-3f);
        EXPECT_EQ(ball.GetVelocity(), v);
        runtime.Destroy(ball.gameObject());
        Frames(1);
    }
}

TEST_P(RigidbodyTest, VelocitySetBeforeTheBodyEntersTheWorldApplies) {
    Engine::GameObject& o = runtime.CreateObject("Late");
    o.SetActive(false);
    auto& rb = o.AddComponent<Rigidbody>();
    o.AddComponent<Engine::CircleCollider>(0.5f);
    rb.SetVelocity({2.f, 0.f});
    EXPECT_FALSE(rb.inWorld());
    o.SetActive(true);
    Frames(30);
    EXPECT_NEAR(Pos(rb).x, 1.f, 1e-3f);
}

// A perfectly inelastic head-on hit (no restitution, no friction in line) leaves both balls at
// the momentum-weighted speed; that speed shows the masses Box2D simulates.
struct MassCase {
    float radiusA, massA, radiusB, massB;
    bool changedInWorld;  // radius and mass set after the bodies entered the world
};

TEST_P(RigidbodyTest, SimulatedMassIsTheSetMassAtAnyRadius) {
    const std::vector<MassCase> cases = {
        {0.25f, 1.f, 1.0f, 1.f, false},  // equal masses, sixteen times the area
        {1.0f, 1.f, 0.25f, 3.f, false},
        {0.5f, 50.f, 0.5f, 5.f, false},
        {0.3f, 2.f, 0.8f, 6.f, true},
    };
    for (const MassCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.radiusA << "/" << c.massA << " vs " << c.radiusB << "/" << c.massB);
        Rigidbody& a = Ball({-3.f, 0.f}, c.changedInWorld ? 0.5f : c.radiusA);
        Rigidbody& b = Ball({3.f, 0.f}, c.changedInWorld ? 0.5f : c.radiusB);
        if (c.changedInWorld) {
            a.GetComponent<Engine::CircleCollider>()->SetRadius(c.radiusA);
            b.GetComponent<Engine::CircleCollider>()->SetRadius(c.radiusB);
        }
        a.SetMass(c.massA);
        b.SetMass(c.massB);
        const float speed = 4.f;
        a.SetVelocity({speed, 0.f});
        Frames(150);
        float expected = c.massA * speed / (c.massA + c.massB);
        EXPECT_NEAR(a.GetVelocity().x, expected, 0.02f * speed);
        EXPECT_NEAR(b.GetVelocity().x, expected, 0.02f * speed);
        EXPECT_GE(Pos(b).x - Pos(a).x, c.radiusA + c.radiusB - 0.02f);
        runtime.Destroy(a.gameObject());
        runtime.Destroy(b.gameObject());
        Frames(1);
    }
}

TEST_P(RigidbodyTest, NonPositiveMassIsRefusedWithAnError) {
    Rigidbody& ball = Ball({0.f, 0.f}, 0.5f, 4.f);
    Engine::Log::Capture log;
    ball.SetMass(0.f);
    ball.SetMass(-1.f);
    EXPECT_EQ(ball.mass(), 4.f);
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_P(RigidbodyTest, KinematicBodyKeepsStillAndCollidesWithNothing) {
    Rigidbody& still = Ball({0.f, 0.f}, 0.5f, 1.f, 0, "Still");
    still.SetKinematic(true);
    still.SetVelocity({5.f, 0.f});
    Rigidbody& mover = Ball({-3.f, 0.f});
    Frames(60, [&] { mover.SetVelocity({6.f, 0.f}); });
    EXPECT_EQ(Pos(still), (Vector2{0.f, 0.f}));
    EXPECT_EQ(still.GetVelocity(), (Vector2{0.f, 0.f}));
    EXPECT_NEAR(Pos(mover).x, 3.f, 1e-3f);  // went straight through
    EXPECT_NEAR(Pos(mover).y, 0.f, 1e-4f);

    // Simulated again, it is an obstacle with its mass back.
    still.SetKinematic(false);
    Frames(90, [&] { mover.SetVelocity({-6.f, 0.f}); });
    EXPECT_LT(Pos(still).x, -0.5f);  // pushed along by the mover
    EXPECT_GE(Pos(mover).x - Pos(still).x, 1.f - 0.02f);
}

TEST_P(RigidbodyTest, KinematicBodyFollowsItsTransform) {
    Rigidbody& ball = Ball({0.f, 0.f});
    ball.SetKinematic(true);
    ball.transform().SetPosition({4.f, 2.f, 0.f});
    Frames(1);
    EXPECT_EQ(ball.position(), (Vector2{4.f, 2.f}));
    std::vector<Engine::Collider*> found;
    EXPECT_EQ(world.OverlapCircle({4.f, 2.f}, 0.1f, Engine::LayerMask::All(), found), 1u);
}

TEST_P(RigidbodyTest, TransformFollowsTheSimulationUnderAParentAndStaysInThePlane) {
    Engine::GameObject& group = runtime.CreateObject("Group");
    group.transform().localPosition = {10.f, 5.f, 2.f};
    group.transform().localRotation = Engine::Quaternion::AngleZ(90.f);
    Rigidbody& ball = Ball({0.f, 0.f});
    ball.transform().SetParent(&group.transform());
    ball.transform().SetPosition({1.f, 1.f, 3.f});
    Frames(40, [&] { ball.SetVelocity({1.5f, -3.f}); });
    Vector3 p = ball.transform().GetPosition();
    EXPECT_NEAR(p.x, 1.f + 1.5f * 40 * kStep, 1e-3f);
    EXPECT_NEAR(p.y, 1.f - 3.f * 40 * kStep, 1e-3f);
    EXPECT_NEAR(p.z, 0.f, 1e-5f);
    EXPECT_NEAR(ball.position().x, p.x, 1e-4f);
    EXPECT_NEAR(ball.position().y, p.y, 1e-4f);
}

// Under a group and a holder of any pose, the transform gets exactly the local position that
// SetPosition gives for the simulated position.
TEST_P(RigidbodyTest, WrittenBackLocalPositionIsExactlyWhatSetPositionGives) {
    struct Case {
        Vector3 holderAt;
        float holderDegrees;
        Vector3 groupScale;
        Vector2 start, velocity;
    };
    const Case cases[] = {
        {{}, 0.f, Vector3::One(), {0.3f, 2.f}, {1.f, -2.f}},  // the game's groups, at the origin
        {{}, 0.f, Vector3::One(), {0.f, 2.f}, {0.f, -2.f}},   // stays on x = 0
        {{3.f, -1.f, 0.f}, 0.f, Vector3::One(), {0.3f, 2.f}, {1.f, -2.f}},
        {{}, 30.f, Vector3::One(), {0.3f, 2.f}, {1.f, -2.f}},
        {{}, 0.f, {2.f, 0.5f, 1.f}, {0.3f, 2.f}, {1.f, -2.f}},
    };
    auto sameBits = [](Vector3 a, Vector3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    for (const Case& c : cases) {
        Engine::Runtime own(Options());
        Engine::GameObject& holder = own.CreateObject("Holder");
        holder.transform().localPosition = c.holderAt;
        holder.transform().localRotation = Engine::Quaternion::AngleZ(c.holderDegrees);
        Engine::GameObject& group = own.CreateObject("Group", &holder);
        group.transform().localScale = c.groupScale;
        Engine::GameObject& jelly = own.CreateObject("Jelly", &group);
        auto& rb = jelly.AddComponent<Rigidbody>();
        jelly.AddComponent<Engine::CircleCollider>(0.5f);
        rb.MovePosition(c.start);
        for (int i = 0; i < 5; ++i) {
            rb.SetVelocity(c.velocity);
            own.Step(kStep, false);
        }
        const Vector2 p = rb.position();
        EXPECT_TRUE(sameBits(jelly.transform().localPosition,
                             group.transform().InverseTransformPoint({p.x, p.y, 0.f})))
            << c.start.x << " " << c.holderDegrees;
    }
}

TEST_P(RigidbodyTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    Rigidbody& ball = Ball({0.f, 0.f});
    Frames(10, [&] { ball.SetVelocity({1.f, 0.f}); });
    ball.transform().SetPosition({5.f, 5.f, 3.f});
    Frames(1);
    EXPECT_NEAR(ball.position().x, 5.f + kStep, 1e-4f);
    EXPECT_NEAR(ball.position().y, 5.f, 1e-4f);
    EXPECT_EQ(ball.transform().GetPosition().z, 0.f);

    ball.MovePosition({-2.f, 1.f});
    EXPECT_EQ(ball.position(), (Vector2{-2.f, 1.f}));
    EXPECT_EQ(Pos(ball), (Vector2{-2.f, 1.f}));
}

TEST_P(RigidbodyTest, PooledBallReturnsWhereItWasPlaced) {
    Wall({0.f, -0.5f}, {10.f, 0.5f});
    Rigidbody& ball = Ball({0.f, 0.5f});
    Frames(5);
    // To the pool: out of the world while inactive, then placed and taken out again.
    ball.SetVelocity({});
    ball.gameObject().SetActive(false);
    EXPECT_FALSE(ball.inWorld());
    EXPECT_EQ(world.bodyCount(), 0u);
    ball.transform().SetPosition({6.f, 8.f, 0.f});
    ball.gameObject().SetActive(true);
    EXPECT_EQ(ball.position(), (Vector2{6.f, 8.f}));
    Frames(3);
    EXPECT_EQ(Pos(ball), (Vector2{6.f, 8.f}));
    std::vector<Engine::Collider*> found;
    EXPECT_EQ(world.OverlapCircle({0.f, 0.5f}, 0.1f, Engine::LayerMask::All(), found), 0u);
    EXPECT_EQ(world.OverlapCircle({6.f, 8.f}, 0.1f, Engine::LayerMask::All(), found), 1u);
    EXPECT_EQ(found.front()->attachedRigidbody(), &ball);
}

TEST_P(RigidbodyTest, DestroyedBallLeavesTheWorld) {
    Rigidbody& ball = Ball({0.f, 0.f});
    Ball({3.f, 0.f});
    ASSERT_EQ(world.bodyCount(), 2u);
    runtime.Destroy(ball.gameObject());
    Frames(1);
    EXPECT_EQ(world.bodyCount(), 1u);
    EXPECT_EQ(world.staticColliderCount(), 0u);
    std::vector<Engine::Collider*> found;
    EXPECT_EQ(world.OverlapCircle({0.f, 0.f}, 0.4f, Engine::LayerMask::All(), found), 0u);
}

TEST_P(RigidbodyTest, ClampsLongFramesAndIgnoresZeroOnes) {
    Rigidbody& ball = Ball({0.f, 0.f});
    ball.SetVelocity({1.f, 0.f});
    world.Step(0.f);
    EXPECT_EQ(ball.position().x, 0.f);
    world.Step(0.05f);  // split into sub-steps, same distance
    EXPECT_NEAR(ball.position().x, 0.05f, 1e-5f);
    world.Step(5.f);  // a hitch: only maxDeltaTime is simulated
    EXPECT_NEAR(ball.position().x, 0.05f + world.settings().maxDeltaTime, 1e-5f);
    runtime.time().timeScale = 0.f;  // paused game
    Frames(10);
    EXPECT_NEAR(ball.position().x, 0.05f + world.settings().maxDeltaTime, 1e-5f);
}

}  // namespace

PHYSICS_BACKENDS(RigidbodyTest);
