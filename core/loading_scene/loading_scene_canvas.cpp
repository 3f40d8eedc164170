/*
 * Empties the bar on awake, then each frame slides it towards the last percentage set, so jumps in
 * that value show as movement.
 */
#include "core/loading_scene/loading_scene_canvas.h"

#include "platform/engine/math.h"
#include "platform/ui/slider.h"

namespace KelvraCore::LoadingScene {

void LoadingSceneCanvas::InstanceAwake() {
    if (loadingBar) loadingBar->SetValue(0.f);
}

// The bar moves once the scene has one to show.
void LoadingSceneCanvas::Start() {
    _hasLoadingBar = loadingBar != nullptr;
}

void LoadingSceneCanvas::Update() {
    if (!_hasLoadingBar || !loadingBar) return;
    // Scaled by frame time: a 0.02 s frame moves the bar at most 0.06.
    float step = kBarSpeed * Engine::Time::deltaTime();
    loadingBar->SetValue(Engine::Mathf::MoveTowards(loadingBar->value(), _percentage, step));
}

float LoadingSceneCanvas::barValue() const {
    return loadingBar ? loadingBar->value() : 0.f;
}

}  // namespace KelvraCore::LoadingScene
