/*
 * Checks how the loading bar follows the percentage set on the canvas: in limited steps per frame,
 * in both directions, and with no bar attached. Each test builds the canvas inside a scene's
 * set-up function, boots, and reaches it through Instance(). SetPercentage only sets the target;
 * the bar moves when the runtime is stepped.
 */
#include "core/loading_scene/loading_scene_canvas.h"

#include <gtest/gtest.h>

#include "platform/ui/ui.h"

namespace {

using Engine::Runtime;
using KelvraCore::LoadingScene::LoadingSceneCanvas;

TEST(LoadingSceneCanvasTest, TheBarMovesAtBoundedSpeedAndLandsExactlyOnTheTarget) {
    Engine::RuntimeOptions o;
    o.fixedStepMode = true;  // 1/60 s: at most 0.05 of the bar per frame
    Runtime rt(o);
    rt.RegisterScene(0, {"Loading", [](Runtime& r) {
                             auto& root = r.CreateObject("Canvas");
                             root.AddComponent<Engine::UI::Canvas>();
                             auto& bar = Engine::UI::CreateUIObject(r, "Bar", &root);
                             auto& slider = bar.gameObject().AddComponent<Engine::UI::Slider>();
                             slider.SetValue(0.7f);  // the canvas resets it when created
                             root.AddComponent<LoadingSceneCanvas>().loadingBar = &slider;
                         }});
    rt.Boot();
    auto* canvas = LoadingSceneCanvas::Instance();
    ASSERT_NE(canvas, nullptr);
    EXPECT_FLOAT_EQ(canvas->barValue(), 0.f);

    canvas->SetPercentage(0.42f);
    rt.Step(0.f);
    EXPECT_FLOAT_EQ(canvas->barValue(), 0.05f);
    for (int i = 0; i < 8; ++i) rt.Step(0.f);
    // Nine steps in all: eight reach 0.40, and the ninth has only 0.02 left, less than a full
    // 0.05, so it lands on 0.42 without overshooting.
    EXPECT_FLOAT_EQ(canvas->barValue(), 0.42f);  // within one step: takes the target exactly
    canvas->SetPercentage(0.3f);
    rt.Step(0.f);
    // One full step down: 0.42 - 0.05 = 0.37.
    EXPECT_FLOAT_EQ(canvas->barValue(), 0.37f);  // moves back towards a lower target too
}

TEST(LoadingSceneCanvasTest, WithoutABarNothingMoves) {
    Engine::RuntimeOptions o;
    o.fixedStepMode = true;
    Runtime rt(o);
    rt.RegisterScene(0, {"Loading", [](Runtime& r) {
                             r.CreateObject("Canvas").AddComponent<LoadingSceneCanvas>();
                         }});
    rt.Boot();
    auto* canvas = LoadingSceneCanvas::Instance();
    canvas->SetPercentage(1.f);
    rt.Step(0.f);
    // The target is still stored without a slider, but the shown value stays at zero.
    EXPECT_FLOAT_EQ(canvas->barValue(), 0.f);
    EXPECT_FLOAT_EQ(canvas->percentage(), 1.f);
}

}  // namespace
