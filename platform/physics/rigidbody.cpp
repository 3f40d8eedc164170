/*
 * Keeps a body's mass, velocity and kinematic flag in the component and passes changes on to the
 * physics backend while the body is in the world. Values set earlier stay in the fields. world_ is
 * set on enable and not cleared on disable, so it does not tell whether the backend holds the
 * body; inWorld_ does.
 */
#include "platform/physics/rigidbody.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/physics/detail/backend.h"
#include "platform/physics/physics_world.h"

namespace Engine {

void Rigidbody::OnEnable() {
    world_ = &PhysicsWorld::Of(gameObject().runtime());
    world_->state().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->state().RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
    // The negated test also catches NaN. A refused mass leaves the old one in force.
    if (!(mass > 0.f)) {
        Log::Error("A rigidbody's mass must be positive, not " + std::to_string(mass) + ": " +
                   gameObject().name());
        return;
    }
    mass_ = mass;
    if (inWorld_) world_->state().ApplyMass(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    // Cleared before the backend is told, so no old velocity is left in the field when the body
    // changes mode in either direction.
    velocity_ = {};
    if (inWorld_) world_->state().ApplyKinematic(*this);
}

void Rigidbody::SetVelocity(Vector2 velocity) {
    if (kinematic_) return;
    velocity_ = velocity;
    if (inWorld_) world_->state().SetVelocity(*this, velocity);
}

Vector2 Rigidbody::GetVelocity() const {
    if (kinematic_) return {};
    return inWorld_ ? world_->state().Velocity(*this) : velocity_;
}

Vector2 Rigidbody::position() const {
    return inWorld_ ? world_->state().Position(*this) : transform().GetPosition().XY();
}

void Rigidbody::MovePosition(Vector2 position) {
    if (world_)
        world_->state().Teleport(*this, position);
    else
        transform().SetPosition({position.x, position.y, 0.f});
}

}  // namespace Engine
