/*
 * Loads the next scene as a sequence spread over frames: Start picks the build index after the
 * active scene's, the sequence starts the load with activation held back, hands its progress to
 * the canvas each frame, and finally lets the scene activate.
 */
#include "core/loading_scene/loading_scene_manager.h"

#include <algorithm>

#include "core/events/core_events.h"
#include "core/loading_scene/loading_scene_canvas.h"

namespace KelvraCore::LoadingScene {

// With activation held back the load's progress stops here.
constexpr float kHeldBackProgress = 0.9f;

void LoadingSceneManager::InstanceAwake() {
    Events::CoreEvents::OnLoadingSceneAwake.Invoke();
}

void LoadingSceneManager::Start() {
    LoadAsync(gameObject().runtime().GetActiveScene().buildIndex + 1);
}

void LoadingSceneManager::LoadAsync(int index) {
    gameObject().runtime().StartSequence(LoadSequence(index), this);
}

Engine::Sequence LoadingSceneManager::LoadSequence(int index) {
    targetIndex_ = index;
    co_await Engine::NextFrame{};
    operation_ = gameObject().runtime().LoadSceneAsync(index);
    operation_->allowSceneActivation = false;
    do {
        co_await Engine::NextFrame{};
        // Looked up again each frame, as there may be no canvas; progress 0.45 becomes 0.45 / 0.9
        // = 0.5.
        if (auto* canvas = LoadingSceneCanvas::Instance())
            canvas->SetPercentage(std::clamp(operation_->progress / kHeldBackProgress, 0.f, 1.f));
    } while (operation_->progress < kHeldBackProgress);
    co_await Engine::NextFrame{};
    operation_->allowSceneActivation = true;
}

}  // namespace KelvraCore::LoadingScene
