/*
 * Boots a real runtime with two empty scenes and checks what the core manager brings to it: a root
 * object that outlives scene loads, a target frame rate, and one shared event for pause, focus
 * loss and quit. The fixture hooks counting callbacks to the core events before Boot and unhooks
 * them after each test. The tests drive the runtime through LoadScene, Step and the Notify calls,
 * then read the counters.
 */
#include "core/initializer/core_manager.h"

#include <gtest/gtest.h>

#include "core/events/core_events.h"
#include "core/helpers/mono_ticker.h"
#include "core/initializer/initializer.h"

namespace {

using Engine::Runtime;
using KelvraCore::CoreManager;
using KelvraCore::Events::CoreEvents;
using KelvraCore::EventSystem::Callback;

// Boots a runtime whose framework root holds the core manager and the ticker.
struct CoreFixture : testing::Test {
    Runtime rt{[] {
        Engine::RuntimeOptions o;
        // In this mode Step(0.f) still delivers a tick of 1/60 s, so the tests do not depend on
        // real time.
        o.fixedStepMode = true;
        return o;
    }()};
    int lifecycleEvents = 0;
    int sceneLoads = 0;
    std::vector<float> ticks;
    Callback<> onLifecycle = Callback<>::Closure([this] { ++lifecycleEvents; });
    Callback<> onScene = Callback<>::Closure([this] { ++sceneLoads; });
    Callback<float> onTick = Callback<float>::Closure([this](float dt) { ticks.push_back(dt); });

    void SetUp() override {
        rt.resources().RegisterTemplate(KelvraCore::Initializer::kRootTemplatePath,
                                        [](Engine::GameObject& root) {
                                            root.AddComponent<CoreManager>();
                                            root.AddComponent<KelvraCore::Helpers::MonoTicker>();
                                        });
        rt.RegisterScene(0, {"Loading", [](Runtime&) {}});
        rt.RegisterScene(1, {"Game", [](Runtime&) {}});
        rt.AddStartupOperation(&KelvraCore::Initializer::Execute);
        // The listeners go in before Boot, because the first scene loads during it and has to be
        // counted.
        CoreEvents::OnUnfocusPauseQuit.AddListener(onLifecycle);
        CoreEvents::OnSceneLoaded.AddListener(onScene);
        CoreEvents::MonoUpdate.AddListener(onTick);
        rt.Boot();
    }
    void TearDown() override {
        // The events outlive the fixture and the callbacks capture this, so one left registered
        // could be called after its fixture is gone.
        CoreEvents::OnUnfocusPauseQuit.RemoveListener(onLifecycle);
        CoreEvents::OnSceneLoaded.RemoveListener(onScene);
        CoreEvents::MonoUpdate.RemoveListener(onTick);
    }
};

TEST_F(CoreFixture, TheRootIsNamedWithoutCloneAndSurvivesSceneLoads) {
    Engine::GameObject* root = rt.FindObject("KelvraCore");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->sceneHandle(), Engine::kPersistentSceneHandle);
    EXPECT_EQ(rt.targetFrameRate(), CoreManager::kTargetFrameRate);
    EXPECT_EQ(sceneLoads, 1);
    rt.LoadScene(1);
    rt.Step(0.f);
    EXPECT_EQ(sceneLoads, 2);
    EXPECT_EQ(rt.FindObject("KelvraCore"), root);
    // Boot and LoadScene deliver no tick of their own; the single Step accounts for the one entry.
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_FLOAT_EQ(ticks.front(), 1.f / 60.f);
}

TEST_F(CoreFixture, OnlyPauseFocusLossAndQuitRaiseTheLifecycleEvent) {
    rt.Step(0.f);
    rt.NotifyPause(false);
    rt.NotifyFocus(true);
    EXPECT_EQ(lifecycleEvents, 0);
    rt.NotifyPause(true);
    rt.NotifyFocus(false);
    EXPECT_EQ(lifecycleEvents, 2);
    EXPECT_NE(CoreManager::Instance(), nullptr);
    rt.NotifyQuit();
    rt.NotifyQuit();  // a second quit notification changes nothing
    // One each for pause, focus loss and the first quit: 2 + 1 = 3.
    EXPECT_EQ(lifecycleEvents, 3);
    rt.Step(0.f);
    EXPECT_EQ(rt.FindObject("KelvraCore"), nullptr);
}

}  // namespace
