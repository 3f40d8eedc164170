#pragma once

#include <functional>
#include <memory>

#include "platform/engine/runtime.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"
#include "scenes/build_indices.h"
#include "scenes/game_setup.h"

// The real game, headless and without drawing, stepped frame by frame with a fixed step.
class HeadlessGame {
public:
    explicit HeadlessGame(uint64_t seed = 1) : runtime_(Options(seed)) {
        runtime_.AddSystem(std::make_unique<Engine::RenderSystem>(renderer_));
        Scenes::SetUpGame(runtime_);
    }

    Engine::Runtime& runtime() { return runtime_; }
    void Boot() { runtime_.Boot(Scenes::kLoadingScene); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) runtime_.Step(0.f, false);
    }
    // Steps until the condition holds; false when it still does not after maxFrames.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            Step();
        }
        return condition();
    }
    bool InGameScene() const { return runtime_.GetActiveScene().buildIndex == Scenes::kGameScene; }

private:
    static Engine::RuntimeOptions Options(uint64_t seed) {
        Engine::RuntimeOptions o;
        o.fixedStepMode = true;
        o.seed = seed;
        return o;
    }
    Engine::NullRenderer renderer_;  // declared first: outlives the runtime that draws with it
    Engine::Runtime runtime_;
};
