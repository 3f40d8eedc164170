/*
 * Sets the frame rate and forwards scene loads, pauses, focus loss and quitting to CoreEvents. The
 * last three share one event, so its listeners must cope with being called several times in a row,
 * for instance by a focus loss followed by a pause.
 */
#include "core/initializer/core_manager.h"

#include "core/events/core_events.h"

namespace KelvraCore {

using Events::CoreEvents;

void CoreManager::InstanceAwake() {
    Engine::Application::SetTargetFrameRate(kTargetFrameRate);
}

void CoreManager::OnEnable() {
    sceneLoadedSubscription_ =
        gameObject().runtime().AddSceneLoadedListener(&CoreManager::OnSceneLoaded);
}

void CoreManager::OnDisable() {
    gameObject().runtime().RemoveSceneLoadedListener(sceneLoadedSubscription_);
    sceneLoadedSubscription_ = 0;
}

void CoreManager::OnSceneLoaded(const Engine::Scene&) {
    CoreEvents::OnSceneLoaded.Invoke();
}

void CoreManager::OnApplicationPause(bool paused) {
    if (paused) CoreEvents::OnUnfocusPauseQuit.Invoke();
}

void CoreManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) CoreEvents::OnUnfocusPauseQuit.Invoke();
}

void CoreManager::OnApplicationQuit() {
    // The base class handles the quit before the listeners hear of it.
    PersistentSingleton<CoreManager>::OnApplicationQuit();
    CoreEvents::OnUnfocusPauseQuit.Invoke();
}

}  // namespace KelvraCore
