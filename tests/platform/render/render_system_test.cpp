/*
 * Draws small scenes through a runtime into an offscreen SDL renderer and checks single pixels of
 * the result. A typical test creates sprites, steps the runtime with drawing on, and reads the
 * frame back, so the camera mapping, sort order and activity flags are covered end to end. The
 * fixture supplies a view in which world x maps to pixel 50 + 10x, and y likewise. Two tests build
 * their own runtime instead: one adds the system after the sprite, the other gives it no renderer.
 */
#include "platform/render/render_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/pixel_probe.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/sprite_renderer.h"

namespace {

using Engine::Camera;
using Engine::Color;
using Engine::GameObject;
using Engine::RenderSystem;
using Engine::SpriteRenderer;
using Engine::Vector3;
using namespace RenderTest;

constexpr int kSize = 100;  // pixels; the camera shows 10 x 10 world units, 10 pixels each

Engine::RuntimeOptions Fixed() {
    Engine::RuntimeOptions o;
    o.fixedStepMode = true;
    return o;
}

class RenderSystemTest : public testing::Test {
protected:
    // The display gets the size of the offscreen target, and orthographicSize is half the visible
    // height: 5 gives 10 units over 100 pixels. A failed assertion here makes GoogleTest skip the
    // test body, so tests may use system and camera unchecked.
    void SetUp() override {
        rt.display().width = rt.display().height = kSize;
        system = &rt.AddSystem(
            std::make_unique<RenderSystem>(Engine::SdlRenderer::CreateOffscreen(kSize, kSize)));
        ASSERT_NE(system->renderer(), nullptr);
        camera = &rt.CreateObject("Camera").AddComponent<Camera>();
        camera->transform().localPosition = {0.f, 0.f, -10.f};
        camera->orthographicSize = 5.f;
        camera->backgroundColor = Color::Black();
    }

    // A 2 x 2 sprite, so 20 x 20 pixels unless a parent scales it; the position is relative to the
    // parent.
    SpriteRenderer& Sprite(const char* name, Vector3 at, Color color, int order = 0,
                           GameObject* parent = nullptr) {
        auto& s = rt.CreateObject(name, parent).AddComponent<SpriteRenderer>();
        s.transform().localPosition = at;
        s.size = {2.f, 2.f};
        s.color = color;
        s.sortingOrder = order;
        return s;
    }

    Engine::Bitmap Frame() {
        rt.Step(0.f, true);
        return system->renderer()->ReadPixels();
    }

    // Owns the system handed to AddSystem; the pointers below only refer into it.
    Engine::Runtime rt{Fixed()};
    RenderSystem* system = nullptr;
    Camera* camera = nullptr;
};

struct SortCase {
    const char* name;
    int redOrder, blueOrder;
    bool redCreatedFirst;
    Rgba overlap;
};
void PrintTo(const SortCase& c, std::ostream* os) {
    *os << c.name;
}

class SpriteSortTest : public RenderSystemTest, public testing::WithParamInterface<SortCase> {};

TEST_P(SpriteSortTest, HigherOrderThenLaterCreationDrawsOnTop) {
    const SortCase& c = GetParam();
    // Red spans world x -1.5..0.5, blue -0.5..1.5: they overlap around x = 0.
    auto makeRed = [&] { Sprite("Red", {-0.5f, 0.f, 0.f}, Color::Red(), c.redOrder); };
    auto makeBlue = [&] { Sprite("Blue", {0.5f, 0.f, 0.f}, {0.f, 0.f, 1.f, 1.f}, c.blueOrder); };
    // Creation order is the tie-breaker, so it has to vary apart from the sorting orders.
    if (c.redCreatedFirst)
        makeRed(), makeBlue();
    else
        makeBlue(), makeRed();

    // Pixels 38 and 62 are world x -1.2 and 1.2, each covered by one sprite only; y pixel 62 is
    // 1.2 units up, past the top edges at 1.
    Engine::Bitmap frame = Frame();
    EXPECT_TRUE(Near(At(frame, 50, 50), c.overlap)) << "overlap";
    EXPECT_TRUE(Near(At(frame, 38, 50), kRed)) << "red alone";
    EXPECT_TRUE(Near(At(frame, 62, 50), kBlue)) << "blue alone";
    EXPECT_TRUE(Near(At(frame, 50, 62), kBlack)) << "above both";
}

// BlueHigherOrder and OrderBeatsCreation create the winner first, so sorting by creation alone
// would fail them; the two EqualOrder cases differ only in creation order.
INSTANTIATE_TEST_SUITE_P(Cases, SpriteSortTest,
                         testing::Values(SortCase{"RedHigherOrder", 1, 0, false, kRed},
                                         SortCase{"BlueHigherOrder", -3, 2, false, kBlue},
                                         SortCase{"EqualOrderLaterBlueOnTop", 0, 0, true, kBlue},
                                         SortCase{"EqualOrderLaterRedOnTop", 0, 0, false, kRed},
                                         SortCase{"OrderBeatsCreation", 5, 4, true, kRed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderSystemTest, SpritesFollowTheirWorldTransform) {
    camera->backgroundColor = Color{0.f, 0.f, 1.f, 1.f};
    // A 2x2 sprite under a parent scaled by 2 at (2, 1): 4x4 units from x 0..4, y -1..3.
    auto& parent = rt.CreateObject("Parent");
    parent.transform().localPosition = {2.f, 1.f, 0.f};
    parent.transform().localScale = {2.f, 2.f, 1.f};
    Sprite("Child", {0.f, 0.f, 0.f}, Color::Red(), 0, &parent);

    Engine::Bitmap frame = Frame();
    // World (0.2, -0.8) and (3.8, 2.8), just inside opposite corners; the next two probes, at x
    // -0.2 and y 3.2, are just outside.
    EXPECT_TRUE(Near(At(frame, 52, 42), kRed));
    EXPECT_TRUE(Near(At(frame, 88, 78), kRed));
    EXPECT_TRUE(Near(At(frame, 48, 60), kBlue)) << "left of it: the camera's background";
    EXPECT_TRUE(Near(At(frame, 70, 82), kBlue)) << "above it";

    // Turned by 45 degrees the square's corners move onto the axes.
    parent.transform().localRotation = Engine::Quaternion::AngleZ(45.f);
    frame = Frame();
    // Half the diagonal is 2 x 1.41 = 2.83, so the top corner reaches y = 3.83 and pixel 85, at
    // 3.5, is covered. The old corner probe is offset by (1.8, 1.8) from the centre; 1.8 + 1.8 =
    // 3.6 exceeds 2.83, so it falls outside.
    EXPECT_TRUE(Near(At(frame, 70, 85), kRed)) << "the top corner reaches above y = 3";
    EXPECT_TRUE(Near(At(frame, 88, 78), kBlue)) << "the old corner is empty";
}

TEST_F(RenderSystemTest, OnlyActiveEnabledSpritesAreDrawn) {
    auto& disabled = Sprite("Disabled", {-3.f, 0.f, 0.f}, Color::Red());
    auto& inactive = Sprite("Inactive", {0.f, 0.f, 0.f}, Color::Red());
    auto& destroyed = Sprite("Destroyed", {3.f, 0.f, 0.f}, Color::Red());
    disabled.SetEnabled(false);
    inactive.gameObject().SetActive(false);
    rt.Destroy(destroyed.gameObject());
    Engine::Bitmap frame = Frame();  // the destruction happens at the end of this frame
    frame = Frame();
    for (int x : {20, 50, 80}) EXPECT_TRUE(Near(At(frame, x, 50), kBlack)) << x;
    EXPECT_EQ(system->spriteCount(), 0u);

    disabled.SetEnabled(true);
    inactive.gameObject().SetActive(true);
    frame = Frame();
    EXPECT_TRUE(Near(At(frame, 20, 50), kRed));
    EXPECT_TRUE(Near(At(frame, 50, 50), kRed));
    EXPECT_TRUE(Near(At(frame, 80, 50), kBlack));
}

TEST(RenderSystemLateTest, SpritesMadeBeforeTheSystemAreFound) {
    Engine::Runtime rt{Fixed()};
    rt.display().width = rt.display().height = kSize;
    rt.CreateObject("Camera").AddComponent<Camera>().backgroundColor = Color::Black();
    // This sprite exists before the render system does, so the system cannot rely on being told of
    // new sprites as they are created.
    auto& early = rt.CreateObject("Early").AddComponent<SpriteRenderer>();
    early.color = Color::Red();
    auto& system = rt.AddSystem(
        std::make_unique<RenderSystem>(Engine::SdlRenderer::CreateOffscreen(kSize, kSize)));
    rt.Step(0.f, true);
    EXPECT_TRUE(Near(At(system.renderer()->ReadPixels(), 50, 50), kRed));
}

TEST_F(RenderSystemTest, OverlaysDrawAfterSpritesInOrder) {
    Sprite("Under", {0.f, 0.f, 0.f}, Color::Red(), 1000);
    std::vector<std::string> calls;
    auto fill = [&](const char* tag, Color c) {
        // Overlay rectangles are in pixels: this one covers 45 to 55, inside the sprite's 40 to
        // 60. The tag and colour are captured by copy because the lambda outlives the call to
        // fill.
        return [&calls, tag, c](Engine::Renderer& r) {
            calls.push_back(tag);
            r.FillRect({45.f, 45.f, 10.f, 10.f}, c);
        };
    };
    system->AddOverlay(10, fill("ui-second", {0.f, 1.f, 0.f, 1.f}));
    system->AddOverlay(-5, fill("ui-first", Color::White()));
    auto removed = system->AddOverlay(10, fill("removed", Color::Black()));
    // Shares order 10 with ui-second, so the later addition draws on top.
    system->AddOverlay(10, fill("ui-third", {0.f, 0.f, 1.f, 1.f}));
    system->RemoveOverlay(removed);

    Engine::Bitmap frame = Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"ui-first", "ui-second", "ui-third"}));
    EXPECT_TRUE(Near(At(frame, 50, 50), kBlue));  // the last layer, over the sprite
    EXPECT_TRUE(Near(At(frame, 42, 50), kRed));   // the sprite around it

    calls.clear();
    rt.Step(0.f, false);  // frames that are not drawn call no layer
    EXPECT_TRUE(calls.empty());
}

TEST_F(RenderSystemTest, ScreenshotIsTakenOnTheNextDrawnFrame) {
    Sprite("Jelly", {0.f, 0.f, 0.f}, Color::Red());
    const std::string path = testing::TempDir() + "/render_system_next.png";
    // A file left by an earlier run would make the existence checks meaningless.
    std::filesystem::remove(path);

    system->RequestScreenshot(path);
    EXPECT_TRUE(system->screenshotPending());
    // The request has to survive this step and be served by the next drawn one.
    rt.Step(0.f, false);
    EXPECT_FALSE(std::filesystem::exists(path)) << "an undrawn frame has no picture";
    rt.Step(0.f, true);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(system->screenshotPending());

    const std::string now = testing::TempDir() + "/render_system_now.png";
    std::filesystem::remove(now);
    ASSERT_TRUE(system->SaveScreenshotNow(now));
    EXPECT_GT(std::filesystem::file_size(now), 0u);
}

TEST(RenderSystemNoRendererTest, DrawsNothingAndSavesNothing) {
    Engine::Runtime rt{Fixed()};
    auto& system = rt.AddSystem(std::make_unique<RenderSystem>());
    int overlayCalls = 0;
    system.AddOverlay(0, [&](Engine::Renderer&) { ++overlayCalls; });
    // Without a renderer, even a step with drawing on must not call the overlay, which would have
    // no Renderer to receive.
    rt.Step(0.f, true);
    EXPECT_EQ(overlayCalls, 0);
    Engine::Log::Capture capture;
    EXPECT_FALSE(system.SaveScreenshotNow(testing::TempDir() + "/never.png"));
    EXPECT_EQ(capture.Errors().size(), 1u);
}

}  // namespace
