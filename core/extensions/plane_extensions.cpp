#include "core/extensions/plane_extensions.h"

namespace KelvraCore::Extensions::PlaneExtensions {

Engine::Vector3 GetWorldPositionOnPlane(const Engine::Plane& plane, const Engine::Camera& camera,
                                        Engine::Vector2 screenPosition) {
    Engine::Ray ray = camera.ScreenPointToRay(screenPosition);
    // A ray along the plane never meets it; its origin is the nearest sensible answer.
    return ray.GetPoint(plane.Raycast(ray).value_or(0.f));
}

}  // namespace KelvraCore::Extensions::PlaneExtensions
