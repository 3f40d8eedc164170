#include "platform/physics/rigidbody.h"

#include <string>

#include "platform/engine/log.h"
#include "platform/physics/detail/physics_state.h"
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
    if (!(mass > 0.f)) {
        Log::Error("A rigidbody's mass must be positive, not " + std::to_string(mass) + ": " +
                   gameObject().name());
        return;
    }
    mass_ = mass;
    if (body_) world_->state().ApplyMass(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    velocity_ = {};
    if (body_) world_->state().SetKinematic(*this, kinematic);
}

void Rigidbody::SetVelocity(Vector2 velocity) {
    if (kinematic_) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(detail::ToB2(velocity));
}

Vector2 Rigidbody::GetVelocity() const {
    if (kinematic_) return {};
    return body_ ? detail::FromB2(body_->GetLinearVelocity()) : velocity_;
}

Vector2 Rigidbody::position() const {
    return body_ ? detail::FromB2(body_->GetPosition()) : transform().GetPosition().XY();
}

void Rigidbody::MovePosition(Vector2 position) {
    if (world_)
        world_->state().Teleport(*this, position);
    else
        transform().SetPosition({position.x, position.y, 0.f});
}

}  // namespace Engine
