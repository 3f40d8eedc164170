#pragma once

#include <memory>

#include "core/singleton/singleton.h"

namespace KelvraCore::LoadingScene {

// Loads the scene after the loading scene while the loading bar fills.
class LoadingSceneManager : public Singleton<LoadingSceneManager> {
public:
    // Starts the asynchronous load of the scene with this build index; returns at once.
    void LoadAsync(int index);

protected:
    void InstanceAwake() override;
    void Start() override;

private:
    Engine::Sequence LoadSequence(int index);

    int targetIndex_ = -1;
    std::shared_ptr<Engine::AsyncOperation> operation_;
};

}  // namespace KelvraCore::LoadingScene
