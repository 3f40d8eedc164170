/*
 * Finds the runtime's KeyboardService or adds it, so callers share one queue and focus owner.
 */
#include "platform/input/keyboard.h"

#include <memory>

namespace Engine::Keyboard {

KeyboardService& Service(Runtime& runtime) {
    if (auto* keyboard = runtime.GetSystem<KeyboardService>()) return *keyboard;
    return runtime.AddSystem(std::make_unique<KeyboardService>());
}

}  // namespace Engine::Keyboard
