/*
 * Declares the persistent singleton that overrides the lifecycle hooks and holds a scene listener
 * between OnEnable and OnDisable.
 */
#pragma once

#include "core/singleton/singleton.h"

namespace KelvraCore {

// Turns the application's lifecycle notifications into framework events.
class CoreManager : public PersistentSingleton<CoreManager> {
public:
    static constexpr int kTargetFrameRate = 60;

    static void OnSceneLoaded(const Engine::Scene& scene);

protected:
    void InstanceAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    // Handle from AddSceneLoadedListener, needed to remove that listener; reset to 0 on disable.
    int sceneLoadedSubscription_ = 0;
};

}  // namespace KelvraCore
