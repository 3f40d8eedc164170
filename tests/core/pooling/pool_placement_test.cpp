/*
 * Checks where each GetPoolObject overload puts a copy, and that it is in place before its
 * components are enabled. A pool with a single copy serves the whole table: each case moves that
 * copy to a known place, requests it, compares its parent, position, angle and scale, and returns
 * it for the next case. The probe component on the copy records its position at the moment it is
 * enabled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/pooling/pooling_system.h"
#include "tests/core/pooling/pooling_fixture.h"

namespace PoolingTests {
namespace {

using Engine::Quaternion;
using Engine::Vector3;

// Positions pass through rotations in floating point, so they are compared with a tolerance.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using PoolPlacementTest = PoolingFixture;

// Every copy is handed out again from the same place, the scene root at (1, 1, 0), so only the
// overload decides where it ends up; the parent sits at (10, 0, 0), turned 90 degrees and scaled 3.
TEST_F(PoolPlacementTest, EachOverloadPlacesTheCopyBeforeActivatingIt) {
    WritePool("\"Test/A\"", 0, 1, true);
    Start();
    Engine::GameObject& parentObject = runtime().CreateObject("Parent");
    Engine::Transform& parent = parentObject.transform();
    // Offset, rotation and scale all differ from the defaults, so mixing up parent space and world
    // space changes the result.
    parent.localPosition = {10.f, 0.f, 0.f};
    parent.localRotation = Quaternion::AngleZ(90.f);
    parent.localScale = {3.f, 3.f, 1.f};
    const Vector3 at{2.f, 3.f, 0.f};
    const Quaternion turned = Quaternion::AngleZ(30.f);

    struct Case {
        const char* name;
        std::function<Engine::GameObject&()> get;
        bool underParent;
        Vector3 worldPosition;
        float worldAngle;
    };
    // The explicit reference return type is needed, since a lambda would otherwise deduce a return
    // by value. Leaving the parent out keeps the copy where it is, while passing a null parent
    // moves it to the origin. For the last case, (2, 3) scaled by 3 is (6, 9), turned 90 degrees
    // is (-9, 6), and moved by 10 is (1, 6); the angle is 90 + 30 = 120.
    const Case cases[] = {
        {"where it is",
         []() -> Engine::GameObject& { return PoolingSystem::GetPoolObject(PoolTags::Agent); },
         false,
         {1.f, 1.f, 0.f},
         0.f},
        {"under a parent",
         [&]() -> Engine::GameObject& {
             return PoolingSystem::GetPoolObject(PoolTags::Agent, &parent);
         },
         true,
         {10.f, 0.f, 0.f},
         90.f},
        {"under no parent",
         []() -> Engine::GameObject& {
             return PoolingSystem::GetPoolObject(PoolTags::Agent, nullptr);
         },
         false,
         {0.f, 0.f, 0.f},
         0.f},
        {"at a world position",
         [&]() -> Engine::GameObject& {
             return PoolingSystem::GetPoolObject(PoolTags::Agent, at, true);
         },
         false, at, 0.f},
        {"at a position and rotation",
         [&]() -> Engine::GameObject& {
             return PoolingSystem::GetPoolObject(PoolTags::Agent, at, turned, false);
         },
         false, at, 30.f},
        {"under a parent in world space",
         [&]() -> Engine::GameObject& {
             return PoolingSystem::GetPoolObject(PoolTags::Agent, at, turned, &parent, true);
         },
         true, at, 30.f},
        // (2, 3) in the parent's space: turned 90 degrees and scaled 3, then moved by (10, 0).
        {"under a parent in its space",
         [&]() -> Engine::GameObject& {
             return PoolingSystem::GetPoolObject(PoolTags::Agent, at, turned, &parent, false);
         },
         true,
         {1.f, 6.f, 0.f},
         120.f},
    };
    // The pool's only copy, queued again after every case.
    ASSERT_EQ(PoolingSystem::PoolObjectMap().size(), 1u);
    Engine::GameObject& copy = *PoolingSystem::PoolObjectMap().begin()->second->Copy();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the placement of the previous case, so a request that placed nothing could not
        // pass on leftover values.
        copy.transform().localPosition = {1.f, 1.f, 0.f};
        copy.transform().localRotation = Quaternion::Identity();

        Engine::GameObject& handedOut = c.get();
        // The pool may expand, so this makes sure the checks below look at the copy that was
        // handed out and not at a new one.
        ASSERT_EQ(&handedOut, &copy);
        EXPECT_TRUE(copy.activeInHierarchy());
        EXPECT_EQ(copy.transform().parent(), c.underParent ? &parent : nullptr);
        ExpectNear(copy.transform().GetPosition(), c.worldPosition);
        ExpectNear(ProbeOf(copy).enabledAt, c.worldPosition);  // placed before it woke
        // The remainder brings the difference into -180 to 180, so angles a full turn apart count
        // as equal.
        EXPECT_NEAR(std::remainder(copy.transform().GetAngleZ() - c.worldAngle, 360.f), 0.f, 1e-3f);
        // The local scale stays as it is even under the parent scaled 3; no overload compensates
        // for the parent.
        EXPECT_EQ(copy.transform().localScale, (Vector3{2.f, 2.f, 1.f}));  // the template's own
        // Without the return, the next request would find the pool's only copy in use.
        PoolingSystem::ReturnToPool(copy);
    }
}

}  // namespace
}  // namespace PoolingTests
