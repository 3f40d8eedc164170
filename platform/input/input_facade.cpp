/*
 * Forwards the free Input functions to the current runtime's InputService.
 */
#include "platform/input/input.h"

namespace Engine::Input {

InputService& Service(Runtime& runtime) {
    // Looking up before adding keeps all callers on one queue. Even a plain read such as
    // touchCount() can add the service.
    if (auto* service = runtime.GetSystem<InputService>()) return *service;
    return runtime.AddSystem(std::make_unique<InputService>());
}

InputService& Service() {
    return Service(Runtime::Current());
}

int touchCount() {
    return Service().touchCount();
}
Touch GetTouch(int index) {
    return Service().GetTouch(index);
}
bool GetMouseButton() {
    return Service().GetMouseButton();
}
bool GetMouseButtonDown() {
    return Service().GetMouseButtonDown();
}
bool GetMouseButtonUp() {
    return Service().GetMouseButtonUp();
}
Vector2 mousePosition() {
    return Service().mousePosition();
}

}  // namespace Engine::Input
