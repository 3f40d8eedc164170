/*
 * Steps small physics scenes and checks that colliders block, pass or follow bodies as their
 * layer, size, friction and rigidbody demand. Moving bodies are mostly given their velocity again
 * before each step, so the distance they would cover freely is known and can be compared with
 * where contact should stop them. Most tests use the fixture's runtime and world, while the layer
 * and friction tables build a new runtime for each case. OverlapCircle and staticColliderCount
 * show whether a collider counts as part of a body or as a wall.
 */
#include "platform/physics/collider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "physics_fixture.h"
#include "platform/engine/log.h"

namespace {

using Engine::BoxCollider;
using Engine::CircleCollider;
using Engine::Collider;
using Engine::LayerMask;
using Engine::Rigidbody;
using Engine::Vector2;

using ColliderTest = PhysicsTest;

// Two balls driven at each other every frame either stop at contact or pass through.
struct LayerCase {
    const char* name;
    int layerA, layerB;
    int ignoreA, ignoreB;  // a layer pair the matrix turns off, -1 for none
    bool collide;
};

TEST_P(ColliderTest, CollisionMatrixDecidesWhichLayersCollide) {
    const std::vector<LayerCase> cases = {
        {"default layers", 0, 0, -1, -1, true},
        {"different layers", 3, 5, -1, -1, true},
        {"pair turned off", 3, 5, 3, 5, false},
        {"pair turned off, given the other way round", 3, 5, 5, 3, false},
        {"layer with itself turned off", 7, 7, 7, 7, false},
        {"another pair turned off", 3, 5, 3, 4, true},
        {"top layer", 31, 0, 31, 0, false},
    };
    for (const LayerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime for each case, so a pair turned off or a ball left behind cannot affect
        // the next one.
        Engine::Runtime rt(Options());
        Engine::PhysicsWorld& w = WorldOf(rt);
        if (c.ignoreA >= 0) w.SetLayerCollision(c.ignoreA, c.ignoreB, false);
        EXPECT_EQ(w.LayersCollide(c.layerA, c.layerB), c.collide);
        // The matrix must be symmetric: asking with the layers swapped gives the same answer.
        EXPECT_EQ(w.LayersCollide(c.layerB, c.layerA), c.collide);
        auto ball = [&](float x, int layer) -> Rigidbody& {
            auto& o = rt.CreateObject("Ball");
            o.transform().localPosition = {x, 0.f, 0.f};
            auto& rb = o.AddComponent<Rigidbody>();
            o.AddComponent<CircleCollider>(0.5f).SetLayer(layer);
            return rb;
        };
        Rigidbody& a = ball(-2.f, c.layerA);
        Rigidbody& b = ball(2.f, c.layerB);
        for (int i = 0; i < 60; ++i) {
            // Set again each step, because a contact would otherwise change the velocity and the
            // balls would stop pressing.
            a.SetVelocity({3.f, 0.f});
            b.SetVelocity({-3.f, 0.f});
            rt.Step(kStep, false);
        }
        // Two radii of 0.5 touch at a distance of 1, less 0.02 for slight overlap. Unhindered, the
        // first ball covers 3 units in the sixty steps, from x = -2 to x = 1.
        if (c.collide)
            EXPECT_GE(Pos(b).x - Pos(a).x, 1.f - 0.02f);
        else
            EXPECT_NEAR(Pos(a).x, 1.f, 1e-3f);
    }
}

TEST_P(ColliderTest, TurningAPairOffSeparatesBodiesAlreadyInContact) {
    // The centres are 1 apart, so the balls touch from the start and a contact already exists when
    // the pair is turned off.
    Rigidbody& a = Ball({-0.5f, 0.f}, 0.5f, 1.f, 2);
    Rigidbody& b = Ball({0.5f, 0.f}, 0.5f, 1.f, 4);
    auto push = [&] {
        a.SetVelocity({2.f, 0.f});
        b.SetVelocity({-2.f, 0.f});
    };
    Frames(20, push);
    EXPECT_GE(Pos(b).x - Pos(a).x, 1.f - 0.02f);
    world.SetLayerCollision(2, 4, false);
    // Half a second at speed 2 moves each ball about 1 unit, enough for the two to swap sides once
    // the old contact is dropped.
    Frames(30, push);
    EXPECT_GT(Pos(a).x, Pos(b).x);  // they passed through each other
}

TEST_P(ColliderTest, ChangingALayerRefiltersTheCollider) {
    world.SetLayerCollision(1, 6, false);
    Rigidbody& a = Ball({-2.f, 0.f}, 0.5f, 1.f, 1);
    Rigidbody& b = Ball({2.f, 0.f}, 0.5f, 1.f, 0);
    // Layer 0 still collides with layer 1, so the balls pass through each other only if this
    // change replaces the filter the collider was made with.
    b.GetComponent<Collider>()->SetLayer(6);
    Frames(60, [&] {
        a.SetVelocity({3.f, 0.f});
        b.SetVelocity({-3.f, 0.f});
    });
    EXPECT_NEAR(Pos(a).x, 1.f, 1e-3f);
    // Has to exist before the two bad calls, since their errors are counted from it.
    Engine::Log::Capture log;
    // Layers run from 0 to 31. A value just outside either end logs one error and leaves the layer
    // at 6.
    b.GetComponent<Collider>()->SetLayer(32);
    b.GetComponent<Collider>()->SetLayer(-1);
    EXPECT_EQ(b.GetComponent<Collider>()->layer(), 6);
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_P(ColliderTest, DisabledColliderNeitherCollidesNorAnswersQueries) {
    Rigidbody& mover = Ball({-3.f, 0.f});
    Rigidbody& target = Ball({0.f, 0.f});
    auto* shape = target.GetComponent<CircleCollider>();
    shape->SetEnabled(false);
    std::vector<Collider*> found;
    EXPECT_EQ(world.OverlapCircle({0.f, 0.f}, 0.1f, LayerMask::All(), found), 0u);
    // Sixty steps at speed 6 cover 6 units, so the mover goes from x = -3 to x = 3 straight
    // through the target at 0.
    Frames(60, [&] { mover.SetVelocity({6.f, 0.f}); });
    EXPECT_NEAR(Pos(mover).x, 3.f, 1e-3f);

    shape->SetEnabled(true);
    EXPECT_EQ(world.OverlapCircle({0.f, 0.f}, 0.1f, LayerMask::All(), found), 1u);
    // The mover now comes back from x = 3, meets the target when the centres are 1 apart and
    // pushes it to the left.
    Frames(60, [&] { mover.SetVelocity({-6.f, 0.f}); });
    EXPECT_LT(Pos(target).x, -0.5f);  // hit and pushed this time
}

TEST_P(ColliderTest, MovingAWallTransformMovesItsStaticBody) {
    Engine::GameObject& area = runtime.CreateObject("Area");
    // Centre -0.5 and half height 0.5 put the top face at y = 0, so a ball of radius 0.5 rests
    // with its centre at 0.5.
    BoxCollider& floor = Wall({0.f, -0.5f}, {10.f, 0.5f}, 0, &area);
    Rigidbody& ball = Ball({0.f, 0.5f});
    Frames(60);  // the ball rests and falls asleep: nothing drives it
    EXPECT_NEAR(Pos(ball).y, 0.5f, 0.02f);

    floor.transform().localPosition = {0.f, 0.5f, 0.f};  // the floor rises by 1
    // The top face is now at y = 1. The sleeping ball has to wake and be lifted to 1.5, not stay
    // inside the floor.
    Frames(30);
    EXPECT_NEAR(Pos(ball).y, 1.5f, 0.03f);

    area.transform().localPosition = {0.f, 1.f, 0.f};  // the area moves its walls
    std::vector<Collider*> found;
    // Asked before any step, so the query itself must take in the parent's move. The floor now
    // spans y = 1 to 2: a point at 1.5 hits it, while 0.5, inside it before the move, misses.
    EXPECT_EQ(world.OverlapCircle({5.f, 1.5f}, 0.1f, LayerMask::All(), found), 1u);
    EXPECT_EQ(found.front(), &floor);
    EXPECT_EQ(world.OverlapCircle({5.f, 0.5f}, 0.1f, LayerMask::All(), found), 0u);
    Frames(30);
    EXPECT_NEAR(Pos(ball).y, 2.5f, 0.03f);
    // Moving the wall must not leave a second static collider at an old place.
    EXPECT_EQ(world.staticColliderCount(), 1u);
}

TEST_P(ColliderTest, ResizingABoxWallChangesWhereItStops) {
    BoxCollider& floor = Wall({0.f, -0.5f}, {10.f, 0.5f});
    floor.SetHalfExtents({10.f, 1.5f});  // top face now at y = 1
    Rigidbody& ball = Ball({0.f, 4.f});
    // Unhindered, the ball would fall 10 units, from y = 4 to -6, so it surely reaches the floor.
    // It stops at the top face plus its radius, 1 + 0.5.
    Frames(120, [&] { ball.SetVelocity({0.f, -5.f}); });
    EXPECT_NEAR(Pos(ball).y, 1.5f, 0.02f);
}

// However the components come together, the collider ends up as the body's shape.
struct AssemblyCase {
    const char* name;
    bool colliderFirst;
    // The object is switched off before either component is added and on again after both are
    // there.
    bool builtInactive;
};

TEST_P(ColliderTest, ColliderJoinsItsBodyInAnyAssemblyOrder) {
    const std::vector<AssemblyCase> cases = {
        {"rigidbody first", false, false},
        {"collider first", true, false},
        {"collider first, activated later", true, true},
        {"rigidbody first, activated later", false, true},
    };
    for (const AssemblyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::GameObject& o = runtime.CreateObject(c.name);
        if (c.builtInactive) o.SetActive(false);
        CircleCollider* shape = nullptr;
        Rigidbody* rb = nullptr;
        if (c.colliderFirst) shape = &o.AddComponent<CircleCollider>(0.5f);
        rb = &o.AddComponent<Rigidbody>();
        if (!c.colliderFirst) shape = &o.AddComponent<CircleCollider>(0.5f);
        if (c.builtInactive) o.SetActive(true);
        EXPECT_EQ(shape->attachedRigidbody(), rb);
        // A collider added first has no body to join yet. Once the rigidbody arrives, it must no
        // longer count as a wall.
        EXPECT_EQ(world.staticColliderCount(), 0u);
        Frames(30, [&] { rb->SetVelocity({0.f, 2.f}); });
        std::vector<Collider*> found;
        // Thirty steps at speed 2 lift the shape by 1. Exactly one hit also shows that it was not
        // registered twice.
        EXPECT_EQ(world.OverlapCircle({0.f, 1.f}, 0.1f, LayerMask::All(), found), 1u);
        // The cases share the fixture's world, so the object is destroyed and a frame run before
        // the next one. Left at y = 1, it would be a second hit there.
        runtime.Destroy(o);
        Frames(1);
    }
}

TEST_P(ColliderTest, ColliderWithoutItsRigidbodyBecomesAWall) {
    Rigidbody& post = Ball({0.f, 0.f});
    post.SetEnabled(false);
    Rigidbody& mover = Ball({-3.f, 0.f});
    // Unblocked, the mover would reach x = 1. It must stop at -1, one radius from each ball, and
    // the post must not move at all.
    Frames(60, [&] { mover.SetVelocity({4.f, 0.f}); });
    EXPECT_EQ(world.staticColliderCount(), 1u);
    EXPECT_EQ(post.GetComponent<Collider>()->attachedRigidbody(), nullptr);
    EXPECT_EQ(Pos(post), (Vector2{0.f, 0.f}));
    EXPECT_NEAR(Pos(mover).x, -1.f, 0.02f);

    post.SetEnabled(true);  // a body again
    // Checked without a step in between: enabling the rigidbody takes the collider back at once.
    EXPECT_EQ(world.staticColliderCount(), 0u);
    EXPECT_EQ(post.GetComponent<Collider>()->attachedRigidbody(), &post);
}

TEST_P(ColliderTest, ChildColliderMovesWithItsParentsBody) {
    Engine::GameObject& jelly = runtime.CreateObject("Jelly");
    jelly.transform().localPosition = {2.f, 0.f, 0.f};
    auto& rb = jelly.AddComponent<Rigidbody>();
    rb.SetMass(3.f);
    Engine::GameObject& shapeObject = runtime.CreateObject("Shape", &jelly);
    // The offset is local to the parent at x = 2, so the shape starts at x = 3 in the world.
    shapeObject.transform().localPosition = {1.f, 0.f, 0.f};
    auto& shape = shapeObject.AddComponent<CircleCollider>(0.5f);
    EXPECT_EQ(shape.attachedRigidbody(), &rb);
    Frames(60, [&] { rb.SetVelocity({0.f, 3.f}); });
    std::vector<Collider*> found;
    EXPECT_EQ(world.OverlapCircle({3.f, 3.f}, 0.1f, LayerMask::All(), found), 1u);
    // The body's own origin carries no shape: this point is 1 away from the circle's centre,
    // beyond the 0.5 and 0.1 radii together.
    EXPECT_EQ(world.OverlapCircle({2.f, 3.f}, 0.1f, LayerMask::All(), found), 0u);
    // An x still at 3 means the off-centre shape has not swung around the body.
    EXPECT_NEAR(shapeObject.transform().GetPosition().x, 3.f, 1e-4f);
    EXPECT_NEAR(shapeObject.transform().GetPosition().y, 3.f, 1e-3f);
}

}  // namespace

// A ball pressed onto a floor while driven sideways: the pair's friction (the geometric mean of
// both surfaces) decides how far it slides in half a second. Changing a surface while the two
// already touch counts from the next step.
struct FrictionCase {
    const char* name;
    float ball, floor;     // negative: the world's friction
    bool changeInContact;  // the ball starts slick and gets its friction once on the floor
    bool slides;
};

TEST_P(ColliderTest, FrictionOfBothSurfacesDecidesWhetherABallSlides) {
    const std::vector<FrictionCase> cases = {
        {"both grip", 1.f, 1.f, false, false},
        {"slick ball on a gripping floor", 0.f, 1.f, false, true},
        {"gripping ball on a slick floor", 1.f, 0.f, false, true},
        {"gripping ball on the world's floor", 1.f, -1.f, false, true},
        {"grip given while touching", 1.f, 1.f, true, false},
    };
    for (const FrictionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::Runtime rt(Options());
        auto& floorObject = rt.CreateObject("Floor");
        // The floor's top face is at y = -0.5, so a ball of radius 0.5 at the origin touches it
        // from the start.
        floorObject.transform().SetPosition(Vector2{0.f, -1.f});
        auto& floor = floorObject.AddComponent<BoxCollider>(Vector2{20.f, 0.5f});
        // A negative value sets nothing, which leaves the floor with the world's friction.
        if (c.floor >= 0.f) floor.SetFriction(c.floor);
        auto& ballObject = rt.CreateObject("Ball");
        ballObject.transform().localPosition = {0.f, 0.f, 0.f};
        auto& ball = ballObject.AddComponent<Rigidbody>();
        auto& shape = ballObject.AddComponent<CircleCollider>(0.5f);
        shape.SetFriction(c.changeInContact ? 0.f : c.ball);
        // The downward part presses the ball into the floor, as friction needs a contact force.
        // The sideways part would carry it 2 units a second.
        auto press = [&] { ball.SetVelocity({2.f, -3.f}); };
        // Five steps settle the contact before the distance is measured. In the changing case the
        // ball is still slick here.
        for (int i = 0; i < 5; ++i) press(), rt.Step(kStep, false);
        if (c.changeInContact) shape.SetFriction(c.ball);
        const float start = ball.position().x;
        // Free sliding would cover 1 unit in these thirty steps. The limits of 0.5 and 0.2 leave a
        // gap between sliding and gripping.
        for (int i = 0; i < 30; ++i) press(), rt.Step(kStep, false);
        const float slid = ball.position().x - start;
        if (c.slides)
            EXPECT_GT(slid, 0.5f);
        else
            EXPECT_LT(slid, 0.2f);
    }
}

// TEST_P only defines test patterns; gtest runs them for the parameters a suite is instantiated
// with. The ColliderTest alias from the unnamed namespace is still visible here.
PHYSICS_BACKENDS(ColliderTest);
