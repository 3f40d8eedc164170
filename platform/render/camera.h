#pragma once

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/ray.h"

namespace Engine {

class Runtime;

// An orthographic camera looking along +z from its transform's position (its rotation is not
// used: the game never turns the view). Screen points are pixels with the origin at the bottom
// left; the viewport defaults to the runtime's display.
class Camera : public Component {
public:
    float orthographicSize = 5.f;  // half the view height in world units
    // The narrowest width-to-height ratio the view is framed for (0: any). On a narrower display
    // the view grows taller instead of cutting off the sides, so a portrait game keeps its
    // width on tall phones.
    float minAspect = 0.f;
    Color backgroundColor = Color::FromBytes(25, 28, 38);

    // The first active and enabled camera of the current runtime (or of the given one).
    static Camera* main();
    static Camera* main(const Runtime& runtime);

    Vector2 viewportSize() const;  // the display, in pixels
    float PixelsPerUnit(Vector2 viewport) const;
    // Half the view height actually shown on the viewport (orthographicSize, or more on a
    // display narrower than minAspect).
    float EffectiveOrthographicSize(Vector2 viewport) const;
    // Half the visible width and height, in world units.
    Vector2 HalfExtents(Vector2 viewport) const;
    Vector2 HalfExtents() const { return HalfExtents(viewportSize()); }

    // z of the result is the depth in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const {
        return WorldToScreenPoint(world, viewportSize());
    }
    Vector3 WorldToScreenPoint(Vector3 world, Vector2 viewport) const;
    // screen.z is the depth in front of the camera at which the world point lies.
    Vector3 ScreenToWorldPoint(Vector3 screen) const {
        return ScreenToWorldPoint(screen, viewportSize());
    }
    Vector3 ScreenToWorldPoint(Vector3 screen, Vector2 viewport) const;
    // From the camera's plane through the screen point, along +z.
    Ray ScreenPointToRay(Vector2 screen) const { return ScreenPointToRay(screen, viewportSize()); }
    Ray ScreenPointToRay(Vector2 screen, Vector2 viewport) const;
};

}  // namespace Engine
