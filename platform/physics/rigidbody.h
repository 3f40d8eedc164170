#pragma once

#include <cstdint>

#include "platform/engine/math.h"
#include "platform/engine/object.h"

class b2Body;

namespace Engine {

class PhysicsWorld;

namespace detail {
class Box2DState;
class JellyState;
}  // namespace detail

// A moving body of the physics world, on the object's transform. The colliders on the object
// and its children (down to another Rigidbody) are its shape. It is in the world while the
// component is enabled and active, and leaves it when disabled or destroyed.
//
// Jellies never spin: rotation is fixed, and only the position is written back. There is no
// damping; the game drives the body by setting its velocity every frame. The simulation owns
// the body's world position: moving its own transform teleports it, moving a parent does not
// carry it along (the next write-back puts it where the simulation has it).
class Rigidbody : public Component {
public:
    // The body's total mass, whatever the size of its colliders (their density follows from
    // their area). Must be positive.
    float mass() const { return mass_; }
    void SetMass(float mass);

    // A kinematic body is not simulated: it keeps still, collides with nothing and follows its
    // transform when code moves it. Its colliders still answer queries.
    bool isKinematic() const { return kinematic_; }
    void SetKinematic(bool kinematic);

    // Ignored while kinematic (the velocity reads zero then). Set before the body is in the
    // world, it applies once it is.
    void SetVelocity(Vector2 velocity);
    Vector2 GetVelocity() const;

    // Where the simulation has the body (the transform's position while it is not in the world).
    Vector2 position() const;
    // Teleports the body and its transform now. Moving the transform by code has the same
    // effect at the next step.
    void MovePosition(Vector2 position);

    bool inWorld() const { return inWorld_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider;
    friend class detail::Box2DState;
    friend class detail::JellyState;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;  // the Box2D backend's body
    bool inWorld_ = false;
    uint32_t slot_ = 0;  // index in the world's dense body array
    float mass_ = 1.f;
    bool kinematic_ = false;
    Vector2 velocity_;
};

}  // namespace Engine
