#pragma once

#include "platform/engine/runtime.h"
#include "platform/tween/tween_manager.h"

namespace Engine {

// The runtime's tweens: one manager, current for the runtime's whole life, advanced after the
// components' updates each frame with the frame's scaled and unscaled time.
class TweenSystem : public System {
public:
    TweenSystem() : scope_(manager_) {}

    // The runtime's tween system, added on first use.
    static TweenSystem& Of(Runtime& runtime) {
        if (auto* system = runtime.GetSystem<TweenSystem>()) return *system;
        return runtime.AddSystem(std::make_unique<TweenSystem>());
    }

    TweenManager& manager() { return manager_; }

    void PostUpdate(Runtime& runtime) override {
        manager_.Update(runtime.time().deltaTime, runtime.time().unscaledDeltaTime);
    }

private:
    TweenManager manager_;
    TweenManager::Scope scope_;
};

}  // namespace Engine
