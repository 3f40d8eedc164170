#include "platform/physics/detail/box2d_state.h"

namespace Engine::detail {

void Box2DState::AddBody(Rigidbody& rb) {
    Transform& t = rb.transform();
    Vector3 p = t.GetPosition();
    b2BodyDef def;
    def.type = rb.kinematic_ ? b2_kinematicBody : b2_dynamicBody;
    def.position = ToB2(p.XY());
    def.fixedRotation = true;
    def.bullet = false;
    def.linearDamping = 0.f;
    def.angularDamping = 0.f;
    def.linearVelocity = rb.kinematic_ ? b2Vec2_zero : ToB2(rb.velocity_);
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world.CreateBody(&def);
    rb.inWorld_ = true;
    rb.world_ = owner;
    // Bodies live in the play plane.
    if (p.z != 0.f) t.SetPosition({p.x, p.y, 0.f});
    rb.slot_ = static_cast<uint32_t>(bodies.size());
    bodies.push_back({rb.body_, &t, t.localPosition, &rb});
    AdoptColliders(rb.gameObject(), rb);
    ApplyMass(rb);
}

void Box2DState::RemoveBody(Rigidbody& rb) {
    b2Body* body = rb.body_;
    if (!body) return;
    rb.velocity_ = rb.kinematic_ ? Vector2{} : FromB2(body->GetLinearVelocity());
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        Collider* c = ColliderOf(f);
        c->fixture_ = nullptr;
        c->inWorld_ = false;
        c->rigidbody_ = nullptr;
        // Still enabled colliders (the Rigidbody alone went away) become static or join a body
        // further up once the frame's disable steps are over.
        WaitForBody(*c);
    }
    WakeContacts(*body);
    world.DestroyBody(body);

    BodySlot& slot = bodies[rb.slot_];
    slot = bodies.back();
    slot.owner->slot_ = rb.slot_;
    bodies.pop_back();
    rb.body_ = nullptr;
    rb.inWorld_ = false;
    rb.slot_ = 0;
}

// Box2D's mass is the sum of density x area over the fixtures, so one density for all of them,
// mass / total area, gives the body exactly the mass asked for at any collider size.
void Box2DState::ApplyMass(Rigidbody& rb) {
    b2Body* body = rb.body_;
    if (!body) return;
    float area = 0.f;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        b2MassData unit;
        f->GetShape()->ComputeMass(&unit, 1.f);
        area += unit.mass;
    }
    if (area > 0.f) {
        float density = rb.mass_ / area;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(density);
        body->ResetMassData();
    } else if (body->GetType() == b2_dynamicBody) {
        b2MassData data;
        data.mass = rb.mass_;
        data.center = b2Vec2_zero;
        data.I = 0.f;
        body->SetMassData(&data);
    }
}

void Box2DState::ApplyKinematic(Rigidbody& rb) {
    if (!rb.body_) return;
    rb.body_->SetType(rb.kinematic_ ? b2_kinematicBody : b2_dynamicBody);
    rb.body_->SetLinearVelocity(b2Vec2_zero);
    rb.body_->SetAwake(true);
    ApplyMass(rb);
}

void Box2DState::Teleport(Rigidbody& rb, Vector2 position) {
    Transform& t = rb.transform();
    t.SetPosition({position.x, position.y, 0.f});
    if (!rb.body_) return;
    rb.body_->SetTransform(ToB2(position), 0.f);
    rb.body_->SetAwake(true);
    bodies[rb.slot_].written = t.localPosition;
}

void Box2DState::SetVelocity(Rigidbody& rb, Vector2 velocity) {
    if (rb.body_) rb.body_->SetLinearVelocity(ToB2(velocity));
}

Vector2 Box2DState::Velocity(const Rigidbody& rb) const {
    return rb.body_ ? FromB2(rb.body_->GetLinearVelocity()) : rb.velocity_;
}

Vector2 Box2DState::Position(const Rigidbody& rb) const {
    return rb.body_ ? FromB2(rb.body_->GetPosition()) : rb.transform().GetPosition().XY();
}

}  // namespace Engine::detail
