/*
 * Runs the physics world's queries (circle overlap, 3D ray through the play plane, 2D ray cast)
 * against one small scene, once per backend. SetUp builds the scene and registers its colliders by
 * name; the tests turn the colliders a query returns back into names and compare these with tables
 * of expected results. Only the last test steps the runtime, so the others need a query to see
 * shapes as soon as they are placed.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "physics_fixture.h"
#include "platform/render/camera.h"

namespace {

using Engine::Collider;
using Engine::LayerMask;
using Engine::Ray;
using Engine::Vector2;
using Engine::Vector3;

// A small scene: two circles of radius 0.5 apart, a pair of overlapping circles, a box and a
// box turned by 45 degrees, each on a layer of its own.
class QueriesTest : public PhysicsTest {
protected:
    // A is on layer 1, B on 2, C and D share 3, and both boxes share 4. C and D have centres 0.8
    // apart with radii adding up to 1, so they overlap between x = 6.3 and 6.5.
    void SetUp() override {
        Add("A", Ball({0.f, 0.f}, 0.5f, 1.f, 1, "A").GetComponent<Collider>());
        Add("B", Ball({3.f, 0.f}, 0.5f, 1.f, 2, "B").GetComponent<Collider>());
        Add("C", Ball({6.f, 0.f}, 0.5f, 1.f, 3, "C").GetComponent<Collider>());
        Add("D", Ball({6.8f, 0.f}, 0.5f, 1.f, 3, "D").GetComponent<Collider>());
        Add("Box", &Wall({0.f, 4.f}, {1.f, 0.5f}, 4));
        Engine::BoxCollider& turned = Wall({6.f, 4.f}, {1.f, 1.f}, 4);
        // Turned after the collider was added, so queries must use the transform's current angle.
        // The corners now lie on the axes through the centre, sqrt(2) = 1.414 away from it.
        turned.transform().SetAngleZ(45.f);
        Add("Turned", &turned);
    }

    void Add(const std::string& name, Collider* c) {
        names_[c] = name;
        byName_[name] = c;
    }
    // Keeps the order of the query's result, so comparing names also checks the sorting. A
    // collider that was not registered through Add makes at() throw.
    std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (Collider* c : colliders) out.push_back(names_.at(c));
        return out;
    }
    // A miss becomes an empty string, which is how the case tables write one.
    std::string NameOf(const std::optional<Engine::RaycastHit>& hit) {
        return hit ? names_.at(hit->collider) : "";
    }

    // Keyed by raw pointer, which holds because no test here destroys an object of the scene.
    std::map<Collider*, std::string> names_;
    std::map<std::string, Collider*> byName_;
};

struct OverlapCase {
    const char* what;
    Vector2 centre;
    float radius;
    std::vector<std::string> expected;  // nearest centre first
};

TEST_P(QueriesTest, OverlapCircleFindsExactlyTheOverlappingShapes) {
    // Touching counts as overlap: at x = 1 the distance to A equals 0.5 + 0.5, at 1.001 it is
    // beyond. The point (0.75, 0.75) is 1.06 from A's centre although the bounds overlap. Box's
    // corner is at (1, 3.5), 0.57 from (1.4, 3.1) but 0.42 from (1.3, 3.2). Order goes by centres:
    // from (0, 2.2) Box is 1.8 away and A 2.2.
    const std::vector<OverlapCase> cases = {
        {"inside a circle", {0.1f, 0.f}, 0.1f, {"A"}},
        {"touching a circle's edge", {1.f, 0.f}, 0.5f, {"A"}},
        {"just beyond the edge", {1.001f, 0.f}, 0.5f, {}},
        {"bounding boxes overlap, circles do not", {0.75f, 0.75f}, 0.5f, {}},
        {"two circles, nearest first", {1.4f, 0.f}, 1.5f, {"A", "B"}},
        {"the other way round", {1.6f, 0.f}, 1.5f, {"B", "A"}},
        {"in the overlap of two circles", {6.45f, 0.f}, 0.01f, {"D", "C"}},
        {"touching a box face", {0.f, 3.f}, 0.5f, {"Box"}},
        {"near a box corner, outside", {1.4f, 3.1f}, 0.5f, {}},
        {"near a box corner, inside reach", {1.3f, 3.2f}, 0.5f, {"Box"}},
        {"circle and box", {0.f, 2.2f}, 2.f, {"Box", "A"}},
        {"inside the turned box's bounds, off its sides", {6.9f, 4.9f}, 0.1f, {}},
        {"on the turned box's corner", {6.f, 4.f + 1.41421f}, 0.01f, {"Turned"}},
        {"nothing there", {20.f, 20.f}, 3.f, {}},
    };
    std::vector<Collider*> found;
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The vector is reused from case to case, so the query has to replace its contents;
        // appending would fail the cases that expect nothing.
        size_t n = world.OverlapCircle(c.centre, c.radius, LayerMask::All(), found);
        EXPECT_EQ(Names(found), c.expected);
        EXPECT_EQ(n, found.size());
    }
}

TEST_P(QueriesTest, OverlapCircleOnlyReportsTheMasksLayers) {
    std::vector<Collider*> found;
    world.OverlapCircle({1.5f, 0.f}, 2.f, LayerMask::Of({2}), found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"B"}));
    // The centre moves from 1.5 to 1.4 because A and B would otherwise be equally far and their
    // order undecided; now A is 1.4 away and B 1.6.
    world.OverlapCircle({1.4f, 0.f}, 2.f, LayerMask::Of({1, 2}), found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"A", "B"}));
    // The vector still holds A and B here, so an empty mask must clear it too.
    world.OverlapCircle({1.5f, 0.f}, 2.f, LayerMask::None(), found);
    EXPECT_TRUE(found.empty());
}

TEST_P(QueriesTest, EachColliderKnowsItsObject) {
    std::vector<Collider*> found;
    world.OverlapCircle({3.f, 0.f}, 0.1f, LayerMask::All(), found);
    // Fatal on failure, since front() on an empty vector is undefined.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->gameObject().name(), "B");
    EXPECT_NE(found.front()->GetComponent<Engine::Rigidbody>(), nullptr);
}

struct CameraRayCase {
    const char* what;
    Vector2 at;
    LayerMask mask;
    std::string expected;  // empty: a miss
};

TEST_P(QueriesTest, CameraRayPicksTheShapeUnderThePoint) {
    // The ray meets the plane at the case's own point, so a hit depends on which shape contains
    // it. (0.36, 0.36) is 0.51 from A's centre, just outside. Where C and D overlap the nearer
    // centre wins: 6.35 is 0.35 from C and 0.45 from D, and at 6.45 it is the reverse.
    const std::vector<CameraRayCase> cases = {
        {"circle centre", {0.f, 0.f}, LayerMask::All(), "A"},
        {"inside a circle's edge", {3.49f, 0.f}, LayerMask::All(), "B"},
        {"between two circles", {1.5f, 0.f}, LayerMask::All(), ""},
        {"just outside a circle", {0.36f, 0.36f}, LayerMask::All(), ""},
        {"overlapping circles: the nearer centre", {6.35f, 0.f}, LayerMask::All(), "C"},
        {"overlapping circles, the other side", {6.45f, 0.f}, LayerMask::All(), "D"},
        {"a box", {0.9f, 4.4f}, LayerMask::All(), "Box"},
        {"a corner the turned box no longer covers", {6.9f, 4.9f}, LayerMask::All(), ""},
        {"masked out", {0.f, 0.f}, LayerMask::Of({2, 3, 4}), ""},
    };
    for (const CameraRayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts 10 units in front of the plane z = 0 and runs straight at it, hence the distance
        // of 10 and a normal that points back along -z.
        Ray ray{{c.at.x, c.at.y, -10.f}, {0.f, 0.f, 1.f}};
        auto hit = world.Raycast(ray, 50.f, c.mask);
        EXPECT_EQ(NameOf(hit), c.expected);
        if (!hit) continue;
        EXPECT_EQ(hit->point, (Vector3{c.at.x, c.at.y, 0.f}));
        EXPECT_FLOAT_EQ(hit->distance, 10.f);
        EXPECT_EQ(hit->normal, (Vector3{0.f, 0.f, -1.f}));
    }
}

TEST_P(QueriesTest, RayMissesThePlaneWhenItIsOutOfReachOrBehind) {
    // In turn: a reach of 9 where the plane is 10 away, a ray pointing away from the plane, one
    // parallel to it, and one with no direction at all.
    EXPECT_FALSE(world.Raycast({{0.f, 0.f, -10.f}, {0.f, 0.f, 1.f}}, 9.f));
    EXPECT_FALSE(world.Raycast({{0.f, 0.f, -10.f}, {0.f, 0.f, -1.f}}, 50.f));
    EXPECT_FALSE(world.Raycast({{0.f, 0.f, -10.f}, {1.f, 0.f, 0.f}}, 50.f));
    EXPECT_FALSE(world.Raycast({{0.f, 0.f, -10.f}, {0.f, 0.f, 0.f}}, 50.f));
    // From the other side, and slanted, with a direction that is not unit length.
    auto back = world.Raycast({{3.f, 0.f, 10.f}, {0.f, 0.f, -4.f}}, 50.f);
    EXPECT_EQ(NameOf(back), "B");
    EXPECT_EQ(back->normal, (Vector3{0.f, 0.f, 1.f}));
    // Moves 3 along x and 3 along z to reach the origin, inside A. The distance is the length in
    // world units, 3 * sqrt(2), not the 3 multiples of the direction vector.
    auto slanted = world.Raycast({{-3.f, 0.f, -3.f}, {1.f, 0.f, 1.f}}, 50.f);
    EXPECT_EQ(NameOf(slanted), "A");
    EXPECT_NEAR(slanted->distance, 3.f * std::sqrt(2.f), 1e-4f);
}

TEST_P(QueriesTest, ScreenPointThroughTheMainCameraPicksTheBallDrawnThere) {
    Engine::GameObject& cameraObject = runtime.CreateObject("Camera");
    cameraObject.transform().localPosition = {2.f, 1.f, -10.f};
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographicSize = 6.f;
    // D is left out, but C is still unambiguous: its centre is 0.8 from D's, outside D's radius of
    // 0.5.
    for (const char* name : {"A", "B", "C"}) {
        SCOPED_TRACE(name);
        Vector3 centre = byName_.at(name)->transform().GetPosition();
        Vector3 screen = camera.WorldToScreenPoint(centre);
        auto hit = world.Raycast(camera.ScreenPointToRay(screen.XY()), 50.f);
        EXPECT_EQ(NameOf(hit), name);
    }
    // Halfway between A and B, a full unit from the edge of each.
    Vector3 gap = camera.WorldToScreenPoint({1.5f, 0.f, 0.f});
    EXPECT_FALSE(world.Raycast(camera.ScreenPointToRay(gap.XY()), 50.f));
}

// For a miss, `expected` is empty and `point` and `hitDistance` are not checked. `distance` is the
// reach given to the cast, `hitDistance` the result.
struct Ray2DCase {
    const char* what;
    Vector2 origin, direction;
    float distance;
    LayerMask mask;
    std::string expected;
    Vector2 point;
    float hitDistance;
};

TEST_P(QueriesTest, Raycast2DHitsTheFirstShapeAlongTheRay) {
    // From x = -5 the near edge of A at -0.5 is 4.5 away, so a reach of 4 misses it; a direction
    // of length 3 still reports 4.5, not 1.5. A cast that starts inside A skips A and goes on to
    // B's edge at 2.5.
    const std::vector<Ray2DCase> cases = {
        {"first circle", {-5.f, 0.f}, {1.f, 0.f}, 20.f, LayerMask::All(), "A", {-0.5f, 0.f}, 4.5f},
        {"direction need not be unit",
         {-5.f, 0.f},
         {3.f, 0.f},
         20.f,
         LayerMask::All(),
         "A",
         {-0.5f, 0.f},
         4.5f},
        {"first one masked out",
         {-5.f, 0.f},
         {1.f, 0.f},
         20.f,
         LayerMask::Of({2}),
         "B",
         {2.5f, 0.f},
         7.5f},
        {"stops short", {-5.f, 0.f}, {1.f, 0.f}, 4.f, LayerMask::All(), "", {}, 0.f},
        {"from inside a circle",
         {0.f, 0.f},
         {1.f, 0.f},
         20.f,
         LayerMask::All(),
         "B",
         {2.5f, 0.f},
         2.5f},
        {"box from below",
         {0.5f, 0.f},
         {0.f, 1.f},
         20.f,
         LayerMask::Of({4}),
         "Box",
         {0.5f, 3.5f},
         3.5f},
        {"between the shapes", {1.5f, -5.f}, {0.f, 1.f}, 8.f, LayerMask::All(), "", {}, 0.f},
    };
    for (const Ray2DCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = world.Raycast2D(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(NameOf(hit), c.expected);
        if (!hit) continue;
        EXPECT_NEAR(hit->point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(hit->point.y, c.point.y, 1e-4f);
        EXPECT_NEAR(hit->distance, c.hitDistance, 1e-4f);
        // The normal is exactly opposite to the ray only because each hit here is head-on: through
        // a circle's centre or square onto a box face.
        Vector2 n = c.direction.Normalized();
        EXPECT_NEAR(hit->normal.x, -n.x, 1e-4f);
        EXPECT_NEAR(hit->normal.y, -n.y, 1e-4f);
    }
    // A 3D ray lying in the play plane is the same cast.
    auto inPlane = world.Raycast({{-5.f, 0.f, 0.f}, {1.f, 0.f, 0.f}}, 20.f);
    EXPECT_EQ(NameOf(inPlane), "A");
    EXPECT_NEAR(inPlane->distance, 4.5f, 1e-4f);
}

TEST_P(QueriesTest, QueriesSeeBodiesWhereTheLastStepLeftThem) {
    auto* a = byName_.at("A")->attachedRigidbody();
    // 30 frames of 1/60 s at 4 units/s carry A 2 units down, to (0, -2).
    Frames(30, [&] { a->SetVelocity({0.f, -4.f}); });
    std::vector<Collider*> found;
    world.OverlapCircle({0.f, -2.f}, 0.1f, LayerMask::All(), found);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"A"}));
    // Nothing may be left behind at A's starting point.
    EXPECT_FALSE(world.Raycast({{0.f, 0.f, -10.f}, {0.f, 0.f, 1.f}}, 50.f));
}

}  // namespace

PHYSICS_BACKENDS(QueriesTest);
