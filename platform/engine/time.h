#pragma once

namespace Engine {

// The frame clock. Game time is scaled; real time is not. In fixed-step mode every frame lasts
// exactly fixedStep seconds of both, so headless runs are reproducible.
struct TimeState {
    float deltaTime = 0.f;
    float unscaledDeltaTime = 0.f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtimeSinceStartup = 0.0;
    long frameCount = 0;
    float timeScale = 1.f;
    float maximumDeltaTime = 1.f / 3.f;
    bool fixedStepMode = false;
    float fixedStep = 1.f / 60.f;
};

// The current runtime's clock.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float time();
float unscaledTime();
float realtimeSinceStartup();
long frameCount();
float timeScale();
void SetTimeScale(float scale);
}  // namespace Time

}  // namespace Engine
