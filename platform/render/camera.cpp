/*
 * Picks the active camera and converts between world units and screen pixels for an unrotated
 * orthographic view. Every conversion rests on PixelsPerUnit, which in turn uses the effective
 * view height, so widening the view for narrow displays reaches points, extents and rays alike.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/engine/runtime.h"

namespace Engine {

Camera* Camera::main() {
    return Runtime::HasCurrent() ? main(Runtime::Current()) : nullptr;
}

Camera* Camera::main(const Runtime& runtime) {
    // The usual case (the first camera is enabled) needs no list.
    Camera* first = runtime.FindObjectOfType<Camera>();
    // Returns null when there is no camera at all, as well as the first one when it is enabled.
    if (!first || first->isActiveAndEnabled()) return first;
    for (Camera* c : runtime.FindObjectsOfType<Camera>())
        if (c->isActiveAndEnabled()) return c;
    return nullptr;
}

Vector2 Camera::viewportSize() const {
    const DisplayState& d = gameObject().runtime().display();
    return {float(d.width), float(d.height)};
}

float Camera::EffectiveOrthographicSize(Vector2 viewport) const {
    // The floor keeps the divisor in PixelsPerUnit above zero when the size is set to zero or
    // less.
    float size = std::max(orthographicSize, 1e-4f);
    if (minAspect > 0.f && viewport.x > 0.f && viewport.y > 0.f) {
        const float aspect = viewport.x / viewport.y;
        // With size 5 and minAspect 0.5625, a 400x1000 display has aspect 0.4, so the size grows
        // to about 7.03 and the half width stays 5 * 0.5625 = 2.81.
        if (aspect < minAspect) size *= minAspect / aspect;
    }
    return size;
}

float Camera::PixelsPerUnit(Vector2 viewport) const {
    return viewport.y / (2.f * EffectiveOrthographicSize(viewport));
}

Vector2 Camera::HalfExtents(Vector2 viewport) const {
    float ppu = PixelsPerUnit(viewport);
    return {viewport.x * 0.5f / ppu, viewport.y * 0.5f / ppu};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world, Vector2 viewport) const {
    const Vector3 eye = transform().GetPosition();
    const float ppu = PixelsPerUnit(viewport);
    // With the eye at (0, 0, -10), size 5 and a 540x960 viewport, a unit is 96 pixels and world
    // (1, 2, 0) lands at (366, 672) with depth 10. ScreenToWorldPoint undoes exactly this, so
    // change both together.
    return {viewport.x * 0.5f + (world.x - eye.x) * ppu,
            viewport.y * 0.5f + (world.y - eye.y) * ppu, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen, Vector2 viewport) const {
    const Vector3 eye = transform().GetPosition();
    const float ppu = PixelsPerUnit(viewport);
    return {eye.x + (screen.x - viewport.x * 0.5f) / ppu,
            eye.y + (screen.y - viewport.y * 0.5f) / ppu, eye.z + screen.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen, Vector2 viewport) const {
    return {ScreenToWorldPoint(Vector3{screen.x, screen.y, 0.f}, viewport), {0.f, 0.f, 1.f}};
}

}  // namespace Engine
