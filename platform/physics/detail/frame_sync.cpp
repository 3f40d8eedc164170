#include "platform/physics/detail/physics_state.h"

namespace Engine::detail {
namespace {

// Wakes the bodies a moved static shape may now overlap: sleeping bodies are not pushed by
// shapes that arrive on them.
class WakeOverlapping final : public b2QueryCallback {
public:
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        return true;
    }
};

// Whether every transform from this one up sits at its parent's origin, unrotated and unscaled.
bool AtWorldOrigin(const Transform* t) {
    for (; t; t = t->parent())
        if (!(t->localPosition == Vector3{}) || !(t->localRotation == Quaternion{}) ||
            !(t->localScale == Vector3::One()))
            return false;
    return true;
}

}  // namespace

void PhysicsState::SyncStatics() {
    for (StaticSlot& slot : statics) {
        const Transform& t = slot.collider->transform();
        Vector3 p = t.GetPosition();
        float angle = t.GetAngleZ();
        if (p.x == slot.position.x && p.y == slot.position.y && angle == slot.angleDegrees)
            continue;
        b2Body& body = *slot.collider->staticBody_;
        WakeContacts(body);
        body.SetTransform(ToB2(p.XY()), angle * kDegToRad);
        slot.position = {p.x, p.y};
        slot.angleDegrees = angle;
        WakeOverlapping wake;
        for (b2Fixture* f = body.GetFixtureList(); f; f = f->GetNext())
            world.QueryAABB(&wake, f->GetAABB(0));
    }
}

// A transform that no longer holds what the last step wrote was moved by code: the body jumps
// there, keeping its velocity.
void PhysicsState::SyncMovedTransforms() {
    for (BodySlot& slot : bodies) {
        Transform& t = *slot.transform;
        if (t.localPosition == slot.written) continue;
        Vector3 p = t.GetPosition();
        slot.body->SetTransform(ToB2(p.XY()), 0.f);
        slot.body->SetAwake(true);
        if (p.z != 0.f) t.SetPosition({p.x, p.y, 0.f});
        slot.written = t.localPosition;
    }
}

// Jellies hang under group objects that never move: there the world position is the local one,
// and writing it directly saves the trigonometry of a general parent. The shortcut is taken only
// where it gives exactly what SetPosition gives, which holds for coordinates other than zero.
void PhysicsState::WriteBack() {
    const Transform* lastParent = nullptr;
    bool lastAtOrigin = false;
    for (BodySlot& slot : bodies) {
        const Vector2 p = FromB2(slot.body->GetPosition());
        Transform& t = *slot.transform;
        const Transform* parent = t.parent();
        if (parent && parent != lastParent) {
            lastParent = parent;
            lastAtOrigin = AtWorldOrigin(parent);
        }
        if (!parent || (lastAtOrigin && p.x != 0.f && p.y != 0.f))
            t.localPosition = {p.x, p.y, 0.f};
        else
            t.SetPosition({p.x, p.y, 0.f});
        slot.written = t.localPosition;
    }
}

}  // namespace Engine::detail
