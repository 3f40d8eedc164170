#pragma once

#include "platform/engine/runtime.h"

namespace KelvraCore::Extensions::GameObjectExtensions {

// Removes the object after the delay (at the end of the frame the delay runs out in).
inline void Destroy(Engine::GameObject& object, float delaySeconds = 0.f) {
    object.runtime().Destroy(object, delaySeconds);
}

}  // namespace KelvraCore::Extensions::GameObjectExtensions
