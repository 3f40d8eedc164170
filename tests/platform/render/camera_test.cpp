/*
 * Checks how the orthographic camera maps between world and screen, which camera counts as the
 * main one, and how a minimum aspect widens the view. The view tests run once for each ViewCase,
 * which combines a camera position, a half height and a viewport in pixels. The first of them lets
 * the camera take the viewport from the runtime's display, while the others pass it in.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/engine/runtime.h"

namespace {

using Engine::Camera;
using Engine::Runtime;
using Engine::Vector2;
using Engine::Vector3;

struct ViewCase {
    const char* name;
    Vector3 cameraAt;
    float orthographicSize;
    Vector2 viewport;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ViewCase; without it a failure would print the struct's raw bytes.
void PrintTo(const ViewCase& c, std::ostream* os) {
    *os << c.name;
}

class CameraViewTest : public testing::TestWithParam<ViewCase> {
protected:
    Runtime rt;
};

TEST_P(CameraViewTest, OrthographicSizeIsHalfTheViewHeight) {
    const ViewCase& c = GetParam();
    auto& cam = rt.CreateObject("Cam").AddComponent<Camera>();
    cam.transform().localPosition = c.cameraAt;
    cam.orthographicSize = c.orthographicSize;
    // Has to be set before the calls below that take no viewport, as they measure against the
    // display.
    rt.display().width = int(c.viewport.x);
    rt.display().height = int(c.viewport.y);

    // The view's centre, top edge and right edge.
    const Vector3 centre = cam.WorldToScreenPoint({c.cameraAt.x, c.cameraAt.y, 0.f});
    EXPECT_FLOAT_EQ(centre.x, c.viewport.x / 2);
    EXPECT_FLOAT_EQ(centre.y, c.viewport.y / 2);
    // Screen z is the depth in front of the camera: from z = -10 the plane z = 0 is 10 away.
    EXPECT_FLOAT_EQ(centre.z, -c.cameraAt.z);
    const Vector3 top = cam.WorldToScreenPoint({c.cameraAt.x, c.cameraAt.y + c.orthographicSize});
    EXPECT_NEAR(top.y, c.viewport.y, 1e-3f);
    // Portrait gives 5 * 540 / 960 = 2.8125 units. At 960 / (2 * 5) = 96 pixels per unit that is
    // 270 pixels, half the width, so the left edge lands on x = 0.
    const float halfWidth = c.orthographicSize * c.viewport.x / c.viewport.y;
    EXPECT_NEAR(cam.HalfExtents().x, halfWidth, 1e-4f);
    EXPECT_NEAR(cam.WorldToScreenPoint({c.cameraAt.x - halfWidth, c.cameraAt.y}).x, 0.f, 1e-3f);
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(c.viewport), c.viewport.y / (2 * c.orthographicSize));
}

TEST_P(CameraViewTest, WorldAndScreenRoundTrip) {
    const ViewCase& c = GetParam();
    auto& cam = rt.CreateObject("Cam").AddComponent<Camera>();
    cam.transform().localPosition = c.cameraAt;
    cam.orthographicSize = c.orthographicSize;
    // The last point lies off the plane z = 0, so the way back has to restore depth from the
    // screen point's z.
    for (Vector3 world :
         {Vector3{0.f, 0.f, 0.f}, Vector3{1.25f, -3.5f, 0.f}, Vector3{-7.f, 12.f, 4.f}}) {
        Vector3 screen = cam.WorldToScreenPoint(world, c.viewport);
        Vector3 back = cam.ScreenToWorldPoint(screen, c.viewport);
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
        EXPECT_NEAR(back.z, world.z, 1e-4f);
    }
    // Larger screen y is higher in the world.
    EXPECT_GT(cam.ScreenToWorldPoint({0.f, 10.f, 0.f}, c.viewport).y,
              cam.ScreenToWorldPoint({0.f, 0.f, 0.f}, c.viewport).y);
}

TEST_P(CameraViewTest, RayStartsOnTheCameraPlaneAndLooksAlongZ) {
    const ViewCase& c = GetParam();
    auto& cam = rt.CreateObject("Cam").AddComponent<Camera>();
    cam.transform().localPosition = c.cameraAt;
    cam.orthographicSize = c.orthographicSize;
    // Off centre and different on each axis, so a flipped y or swapped axes would show. In
    // Portrait it is pixel (135, 720), 1.40625 units left of the camera and 2.5 above it.
    const Vector2 screen{c.viewport.x * 0.25f, c.viewport.y * 0.75f};
    Engine::Ray ray = cam.ScreenPointToRay(screen, c.viewport);
    EXPECT_FLOAT_EQ(ray.origin.z, c.cameraAt.z);
    EXPECT_EQ(ray.direction, (Vector3{0.f, 0.f, 1.f}));
    // Any point along the ray projects back onto the same screen point.
    Vector3 far = cam.WorldToScreenPoint(ray.GetPoint(25.f), c.viewport);
    EXPECT_NEAR(far.x, screen.x, 1e-3f);
    EXPECT_NEAR(far.y, screen.y, 1e-3f);
}

// The lambda turns each case's name into part of the test's name, so names must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Views, CameraViewTest,
    testing::Values(ViewCase{"Portrait", {0.f, 0.f, -10.f}, 5.f, {540.f, 960.f}},
                    ViewCase{"OffsetAndZoomedOut", {3.f, -2.f, -20.f}, 12.5f, {540.f, 960.f}},
                    ViewCase{"Landscape", {-1.f, 4.f, -5.f}, 2.f, {1280.f, 720.f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraTest, MainIsTheFirstActiveEnabledCamera) {
    Runtime rt;
    EXPECT_EQ(Camera::main(), nullptr);
    auto& hidden = rt.CreateObject("Hidden").AddComponent<Camera>();
    auto& disabled = rt.CreateObject("Disabled").AddComponent<Camera>();
    auto& live = rt.CreateObject("Live").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &hidden);
    // The two earlier cameras are ruled out in different ways, one through its inactive object and
    // one through the disabled component; both must be passed over to reach the third.
    hidden.gameObject().SetActive(false);
    disabled.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &live);
    EXPECT_EQ(Camera::main(rt), &live);
}

}  // namespace

namespace {

// A display narrower than the framed aspect shows the same width, taller; a wider one is left
// as it is (the height is kept).
TEST(CameraMinAspectTest, ANarrowDisplayKeepsTheFramedWidth) {
    Engine::Runtime rt;
    auto& cam = rt.CreateObject("Cam").AddComponent<Engine::Camera>();
    cam.orthographicSize = 8.f;
    // With a half height of 8 this frames a half width of 0.5 * 8 = 4, the least a display may
    // show. At 400 x 1000 the aspect is 0.4, so the half height grows to 4 / 0.4 = 10; at 800 x
    // 1000 it stays 8 and the half width becomes 6.4.
    cam.minAspect = 0.5f;
    struct Case {
        Engine::Vector2 viewport;
        Engine::Vector2 halfExtents;
    } cases[] = {{{500.f, 1000.f}, {4.f, 8.f}},    // exactly the framed aspect
                 {{400.f, 1000.f}, {4.f, 10.f}},   // narrower: same width, taller
                 {{800.f, 1000.f}, {6.4f, 8.f}}};  // wider: same height
    for (const Case& c : cases) {
        const Engine::Vector2 h = cam.HalfExtents(c.viewport);
        EXPECT_FLOAT_EQ(h.x, c.halfExtents.x) << c.viewport.x;
        EXPECT_FLOAT_EQ(h.y, c.halfExtents.y) << c.viewport.x;
    }
}

}  // namespace
