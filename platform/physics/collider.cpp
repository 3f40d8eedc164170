/*
 * Passes a collider's changes on to the physics backend: each setter stores the new value first,
 * then notifies the backend only while inWorld_ is set. Layer and friction have their own backend
 * calls, while a new size detaches and reattaches the shape.
 */
#include "platform/physics/collider.h"

#include <cmath>
#include <string>

#include "platform/engine/log.h"
#include "platform/physics/detail/backend.h"
#include "platform/physics/physics_world.h"

namespace Engine {

void Collider::OnEnable() {
    live_ = true;
    world_ = &PhysicsWorld::Of(gameObject().runtime());
    world_->state().AttachCollider(*this);
}

// world_ is null until the first OnEnable, hence the check; it is kept afterwards.
void Collider::OnDisable() {
    live_ = false;
    if (world_) world_->state().DetachCollider(*this);
}

void Collider::SetLayer(int layer) {
    if (!IsValidLayer(layer)) {
        Log::Error("Physics layers are 0 to 31, not " + std::to_string(layer) + ": " +
                   gameObject().name());
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    if (inWorld_) world_->state().Refilter(*this);
}

void Collider::SetFriction(float friction) {
    // NaN and infinities leave the old friction in place; negatives pass, since -1 selects the
    // world's setting.
    if (!std::isfinite(friction)) {
        Log::Error("A collider's friction must be a number: " + gameObject().name());
        return;
    }
    friction_ = friction;
    if (inWorld_) world_->state().RefreshFriction(*this);
}

void Collider::Rebuild() {
    if (!inWorld_) return;
    detail::Backend& state = world_->state();
    state.DetachCollider(*this);
    state.AttachCollider(*this);
}

void CircleCollider::SetRadius(float radius) {
    // An unchanged radius skips the detach and attach.
    if (radius == radius_) return;
    radius_ = radius;
    Rebuild();
}

void BoxCollider::SetHalfExtents(Vector2 halfExtents) {
    if (halfExtents == halfExtents_) return;
    halfExtents_ = halfExtents;
    Rebuild();
}

}  // namespace Engine
