#include "platform/physics/detail/box2d_state.h"

namespace Engine::detail {

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->GetBody()->GetType() == b2_kinematicBody || b->GetBody()->GetType() == b2_kinematicBody)
        return false;
    return matrix_->Collides(ColliderOf(a)->layer(), ColliderOf(b)->layer());
}

Box2DState::Box2DState(PhysicsWorld& owner_, const PhysicsSettings& settings_)
    : Backend(settings_), owner(&owner_) {
    world.SetContactFilter(&filter);
    // Nobody listens to contacts; without a listener the solver skips reporting every contact
    // of every step.
    world.SetContactListener(nullptr);
    world.SetAllowSleeping(settings.allowSleep);
    world.SetContinuousPhysics(settings.continuous);
}

// The world normally outlives its components (the runtime destroys the objects before its
// systems); should it not, the components are told that their bodies are gone.
Box2DState::~Box2DState() {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            Collider* c = ColliderOf(f);
            c->fixture_ = nullptr;
            c->inWorld_ = false;
            c->staticBody_ = nullptr;
            c->rigidbody_ = nullptr;
            c->world_ = nullptr;
        }
    for (BodySlot& slot : bodies) {
        slot.owner->body_ = nullptr;
        slot.owner->inWorld_ = false;
        slot.owner->world_ = nullptr;
    }
}

void Box2DState::ApplySettings() {
    world.SetAllowSleeping(settings.allowSleep);
    world.SetContinuousPhysics(settings.continuous);
}

void Box2DState::Refilter(Collider& c) {
    if (c.fixture_) c.fixture_->Refilter();
}

void Box2DState::RefreshFriction(Collider& c) {
    if (!c.fixture_) return;
    c.fixture_->SetFriction(c.friction_ >= 0.f ? c.friction_ : settings.friction);
    // Contacts mix their friction when they begin: those already touching mix it again.
    for (b2ContactEdge* e = c.fixture_->GetBody()->GetContactList(); e; e = e->next)
        e->contact->ResetFriction();
}

void Box2DState::RefilterAll() {
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

void WakeContacts(b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge; edge = edge->next)
        edge->other->SetAwake(true);
}

}  // namespace Engine::detail
