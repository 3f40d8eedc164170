#include "platform/physics/detail/physics_state.h"

namespace Engine::detail {

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->GetBody()->GetType() == b2_kinematicBody || b->GetBody()->GetType() == b2_kinematicBody)
        return false;
    return matrix_->Collides(ColliderOf(a)->layer(), ColliderOf(b)->layer());
}

PhysicsState::PhysicsState(PhysicsWorld& owner_, const PhysicsSettings& settings_)
    : owner(&owner_), settings(settings_) {
    world.SetContactFilter(&filter);
    // Nobody listens to contacts; without a listener the solver skips reporting every contact
    // of every step.
    world.SetContactListener(nullptr);
    world.SetAllowSleeping(settings.allowSleep);
    world.SetContinuousPhysics(settings.continuous);
}

// The world normally outlives its components (the runtime destroys the objects before its
// systems); should it not, the components are told that their bodies are gone.
PhysicsState::~PhysicsState() {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider* c = ColliderOf(f);
            c->fixture_ = nullptr;
            c->staticBody_ = nullptr;
            c->rigidbody_ = nullptr;
            c->world_ = nullptr;
        }
    for (BodySlot& slot : bodies) {
        slot.owner->body_ = nullptr;
        slot.owner->world_ = nullptr;
    }
}

void PhysicsState::RefilterAll() {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void WakeContacts(b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

}  // namespace Engine::detail
