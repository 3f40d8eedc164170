#pragma once

#include "core/singleton/singleton.h"

namespace Engine::UI {
class Slider;
}

namespace KelvraCore::LoadingScene {

// The loading bar: eases towards the load's progress at a bounded speed.
class LoadingSceneCanvas : public Singleton<LoadingSceneCanvas> {
public:
    static constexpr float kBarSpeed = 3.f;  // bar lengths per second at most

    Engine::UI::Slider* loadingBar = nullptr;

    void SetPercentage(float percentage) { _percentage = percentage; }
    float percentage() const { return _percentage; }
    float barValue() const;

protected:
    void InstanceAwake() override;
    void Start() override;
    void Update() override;

private:
    bool _hasLoadingBar = false;
    float _percentage = 0.f;
};

}  // namespace KelvraCore::LoadingScene
