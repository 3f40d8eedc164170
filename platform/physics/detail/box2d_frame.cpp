#include "platform/physics/detail/assembly.h"
#include "platform/physics/detail/box2d_state.h"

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

}  // namespace

void Box2DState::SyncStatics() {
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
void Box2DState::SyncMovedTransforms() {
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

void Box2DState::WriteBack() {
    ParentCache cache;
    for (BodySlot& slot : bodies) {
        WritePosition(*slot.transform, FromB2(slot.body->GetPosition()), cache);
        slot.written = slot.transform->localPosition;
    }
}

void Box2DState::Step(float h) {
    world.Step(h, settings.velocityIterations, settings.positionIterations);
}

}  // namespace Engine::detail
