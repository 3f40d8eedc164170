/*
 * Puts colliders into the Box2D world and takes them out again. A collider under a Rigidbody
 * becomes a fixture on that body, and the body's mass is then spread over its fixtures anew; one
 * without a Rigidbody gets a static body and an entry in `statics`. A set `fixture_` marks a
 * collider as attached, and both attaching and detaching check it first.
 */
#include <algorithm>
#include <utility>

#include "platform/physics/detail/assembly.h"
#include "platform/physics/detail/box2d_state.h"

namespace Engine::detail {
namespace {

// Below these sizes Box2D's shapes degenerate.
constexpr float kMinRadius = 0.001f;
constexpr float kMinHalfExtent = b2_linearSlop;

}  // namespace

b2Fixture* Box2DState::CreateFixture(b2Body& body, const Collider& collider, b2Vec2 offset,
                                     float angle) {
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef def;
    if (collider.shape() == Collider::Shape::Circle) {
        circle.m_radius =
            std::max(ToB2(static_cast<const CircleCollider&>(collider).radius()), kMinRadius);
        circle.m_p = offset;
        def.shape = &circle;
    } else {
        Vector2 half = static_cast<const BoxCollider&>(collider).halfExtents();
        // The minimum applies after scaling: a half extent of 0.5 becomes 1 here.
        box.SetAsBox(std::max(ToB2(half.x), kMinHalfExtent), std::max(ToB2(half.y), kMinHalfExtent),
                     offset, angle);
        def.shape = &box;
    }
    // A negative friction means the collider has none of its own; 0 is a real value and is kept.
    def.friction = collider.friction() >= 0.f ? collider.friction() : settings.friction;
    def.restitution = settings.restitution;
    def.density = 0.f;  // ApplyMass sets it once the body's colliders are known
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    return body.CreateFixture(&def);
}

void Box2DState::AttachCollider(Collider& c) {
    if (c.fixture_) return;
    c.world_ = owner;
    Rigidbody* rb = NearestRigidbody(c);
    if (rb && !rb->body_) {
        // Its enable step is still to come in this activation and will adopt the collider;
        // should it not, the collider settles at the next step.
        WaitForBody(c);
        return;
    }
    Transform& t = c.transform();
    float angle = t.GetAngleZ() * kDegToRad;
    if (rb) {
        // Rigidbodies keep angle 0, so the offset and the box's angle are those in the world.
        b2Vec2 offset = b2Vec2_zero;
        if (&rb->gameObject() != &c.gameObject()) {
            Vector3 delta = t.GetPosition() - rb->transform().GetPosition();
            offset = ToB2(delta.XY());
        }
        c.fixture_ = CreateFixture(*rb->body_, c, offset, angle);
        c.inWorld_ = true;
        c.rigidbody_ = rb;
        // The new fixture has density 0 until this call. Two fixtures of area 4 and 12 under a
        // mass of 2 both get density 0.125.
        ApplyMass(*rb);
        return;
    }
    Vector3 p = t.GetPosition();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = ToB2(p.XY());
    def.angle = angle;
    c.staticBody_ = world.CreateBody(&def);
    // The static body carries the whole pose, so SyncStatics can move the collider with
    // SetTransform alone.
    c.fixture_ = CreateFixture(*c.staticBody_, c, b2Vec2_zero, 0.f);
    c.inWorld_ = true;
    c.staticSlot_ = static_cast<uint32_t>(statics.size());
    statics.push_back({&c, {p.x, p.y}, t.GetAngleZ()});
}

void Box2DState::RemoveStatic(Collider& c) {
    // The last entry fills the gap, and its collider's index follows: removing slot 0 of three
    // moves slot 2 to 0.
    StaticSlot& slot = statics[c.staticSlot_];
    slot = statics.back();
    slot.collider->staticSlot_ = c.staticSlot_;
    statics.pop_back();
    // Neighbours are found through the body's contacts, which are gone once it is destroyed.
    WakeContacts(*c.staticBody_);
    world.DestroyBody(c.staticBody_);
    c.staticBody_ = nullptr;
    c.staticSlot_ = 0;
}

void Box2DState::DetachCollider(Collider& c) {
    if (!c.fixture_) return;
    if (c.staticBody_) {
        // Destroying the static body takes its fixture with it.
        RemoveStatic(c);
    } else if (Rigidbody* rb = c.rigidbody_) {
        WakeContacts(*rb->body_);
        rb->body_->DestroyFixture(c.fixture_);
        ApplyMass(*rb);
    }
    c.fixture_ = nullptr;
    c.inWorld_ = false;
    c.rigidbody_ = nullptr;
}

}  // namespace Engine::detail
