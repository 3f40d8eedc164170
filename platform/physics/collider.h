#pragma once

#include <cstdint>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/physics/layers.h"

class b2Body;
class b2Fixture;

namespace Engine {

class PhysicsWorld;
class Rigidbody;

namespace detail {
class Backend;
class Box2DState;
class JellyState;
}  // namespace detail

// A shape in the physics world. It belongs to the nearest enabled Rigidbody on its object or
// above it; without one it is static, placed where its transform is and moved when the
// transform moves (walls). Enabling and disabling the component adds and removes the shape.
// Sizes are in world units: the transform's scale does not apply. A collider on a child of
// the body keeps the offset it had when it joined the body.
class Collider : public Component {
public:
    enum class Shape { Circle, Box };

    Shape shape() const { return shape_; }

    int layer() const { return layer_; }
    // Layers outside 0 to 31 are refused with an error in the log.
    void SetLayer(int layer);

    // How much the surface grips: a pair in contact grips by the geometric mean of both
    // surfaces' friction. Negative (the default) takes the world's friction setting.
    float friction() const { return friction_; }
    void SetFriction(float friction);

    // The body it belongs to; null when it is static or not in the world.
    Rigidbody* attachedRigidbody() const { return rigidbody_; }
    bool inWorld() const { return inWorld_; }

protected:
    explicit Collider(Shape shape) : shape_(shape) {}
    // Rebuilds the shape in the world after a size change.
    void Rebuild();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::Backend;
    friend class detail::Box2DState;
    friend class detail::JellyState;
    friend class Rigidbody;

    Shape shape_;
    int layer_ = 0;
    float friction_ = -1.f;
    bool live_ = false;  // between OnEnable and OnDisable
    bool inWorld_ = false;
    PhysicsWorld* world_ = nullptr;
    Rigidbody* rigidbody_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    b2Body* staticBody_ = nullptr;  // owned while the collider is static
    uint32_t staticSlot_ = 0;       // index in the world's static collider array
    uint32_t shapeSlot_ = 0;        // the jelly solver's index of a body's shape
};

class CircleCollider : public Collider {
public:
    CircleCollider() : Collider(Shape::Circle) {}
    explicit CircleCollider(float radius) : Collider(Shape::Circle), radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    float radius_ = 0.5f;
};

class BoxCollider : public Collider {
public:
    BoxCollider() : Collider(Shape::Box) {}
    explicit BoxCollider(Vector2 halfExtents) : Collider(Shape::Box), halfExtents_(halfExtents) {}

    Vector2 halfExtents() const { return halfExtents_; }
    void SetHalfExtents(Vector2 halfExtents);

private:
    Vector2 halfExtents_{0.5f, 0.5f};
};

}  // namespace Engine
