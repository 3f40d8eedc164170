#pragma once

#include "platform/engine/plane.h"
#include "platform/render/camera.h"

namespace KelvraCore::Extensions::PlaneExtensions {

// Where the camera ray through the screen position meets the plane.
Engine::Vector3 GetWorldPositionOnPlane(const Engine::Plane& plane, const Engine::Camera& camera,
                                        Engine::Vector2 screenPosition);

}  // namespace KelvraCore::Extensions::PlaneExtensions
