/*
 * Runs two engine helpers inside a live Runtime: one turns screen points into world points on a
 * plane, the other destroys an object after a delay. Both tests register an empty scene and boot
 * before they create their object.
 */
#include "core/extensions/plane_extensions.h"

#include <gtest/gtest.h>

#include "core/extensions/game_object_extensions.h"

namespace {

using namespace Engine;

TEST(PlaneExtensionsTest, ScreenPointsLandOnThePlayPlaneUnderTheCamera) {
    Runtime rt;
    rt.display().width = 540;
    rt.display().height = 960;
    rt.RegisterScene(0, {"Main", [](Runtime&) {}});
    rt.Boot();
    auto& object = rt.CreateObject("Camera");
    object.transform().localPosition = {2.f, 3.f, -10.f};
    auto& camera = object.AddComponent<Camera>();
    camera.orthographicSize = 8.f;
    Plane ground = Plane::FromNormalAndPoint({0.f, 0.f, -1.f}, {0.f, 0.f, 0.f});

    struct Case {
        Vector2 screen;
        Vector3 expected;
    };
    // The orthographic size is half the view height, so half the width is 8 * 540 / 960 = 4.5.
    // Pixel (0, 0) is the lower left corner and lands on (-2.5, -5) with the camera at (2, 3).
    const float halfWidth = 8.f * 540.f / 960.f;
    for (const Case& c : {Case{{270.f, 480.f}, {2.f, 3.f, 0.f}},
                          Case{{0.f, 0.f}, {2.f - halfWidth, 3.f - 8.f, 0.f}},
                          Case{{540.f, 960.f}, {2.f + halfWidth, 3.f + 8.f, 0.f}}}) {
        Vector3 p = KelvraCore::Extensions::PlaneExtensions::GetWorldPositionOnPlane(ground, camera,
                                                                                     c.screen);
        EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
        EXPECT_NEAR(p.z, c.expected.z, 1e-4f);
    }
}

TEST(GameObjectExtensionsTest, DestroyWithADelayWaitsForTheDelay) {
    RuntimeOptions o;
    o.fixedStepMode = true;
    Runtime rt(o);
    rt.RegisterScene(0, {"Main", [](Runtime&) {}});
    rt.Boot();
    auto weak = rt.CreateObject("Text").Weak();
    KelvraCore::Extensions::GameObjectExtensions::Destroy(*weak.Get(), 0.5f);
    // The 30th step completes the 0.5 s, so the object must outlive 29. Time advances although 0
    // is passed, because the runtime is in fixed step mode.
    for (int i = 0; i < 29; ++i) rt.Step(0.f);
    EXPECT_TRUE(weak.IsAlive());
    rt.Step(0.f);
    EXPECT_FALSE(weak.IsAlive());
}

}  // namespace
