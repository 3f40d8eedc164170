/*
 * Keeps the dense arrays that the jelly solver reads in agreement with Rigidbody, Collider and
 * Transform. Components enter through AddBody and AttachCollider and remember their array index in
 * a slot field; removal fills the gap with the last element, so each move has to repair the slots
 * and lists that pointed at it. In a frame, SyncBeforeUse and SyncMovedTransforms bring component
 * changes in, Step advances the arrays, and WriteBack copies positions out. The `written` array
 * links the last two stages: it tells a position the backend wrote from one that other code set.
 */
#include "platform/physics/jelly/jelly_state.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "platform/physics/detail/assembly.h"

namespace Engine::detail {
namespace {

// Below these sizes shapes degenerate.
constexpr float kMinRadius = 0.0005f;
constexpr float kMinHalfExtent = 0.0025f;

}  // namespace

JellyState::JellyState(PhysicsWorld& owner, const PhysicsSettings& settings)
    : Backend(settings), owner_(&owner) {}

// The world normally outlives its components (the runtime destroys the objects before its
// systems); should it not, the components are told that their bodies are gone.
JellyState::~JellyState() {
    // Clears only the links back into this object. Once inWorld_ is false, calls such as
    // DetachCollider or RemoveBody return before they use a slot.
    auto forget = [](Collider* c) {
        c->inWorld_ = false;
        c->rigidbody_ = nullptr;
        c->world_ = nullptr;
    };
    for (const jelly::BodyShape& s : world_.shapes) forget(s.collider);
    for (const jelly::StaticShape& s : world_.statics) forget(s.collider);
    for (Rigidbody* rb : world_.owner) {
        rb->inWorld_ = false;
        rb->world_ = nullptr;
    }
}

// --- bodies

void JellyState::AddBody(Rigidbody& rb) {
    Transform& t = rb.transform();
    const Vector3 p = t.GetPosition();
    // Bodies live in the play plane.
    if (p.z != 0.f) t.SetPosition({p.x, p.y, 0.f});
    jelly::World& w = world_;
    // The new body's index is the count before the pushes. Every per-body array must grow by one
    // entry here, and `warm` by kWarmSlots, because one slot indexes them all.
    rb.slot_ = static_cast<uint32_t>(w.BodyCount());
    rb.world_ = owner_;
    rb.inWorld_ = true;
    w.px.push_back(p.x);
    w.py.push_back(p.y);
    w.vx.push_back(rb.kinematic_ ? 0.f : rb.velocity_.x);
    w.vy.push_back(rb.kinematic_ ? 0.f : rb.velocity_.y);
    w.invMass.push_back(0.f);
    w.kinematic.push_back(rb.kinematic_ ? 1 : 0);
    w.owner.push_back(&rb);
    w.transform.push_back(&t);
    // Read after the z correction above, so that the next SyncMovedTransforms does not take the
    // correction for a move by code.
    w.written.push_back(t.localPosition);
    w.shapesOf.emplace_back();
    w.warmCount.push_back(0);
    w.warm.resize(w.warm.size() + jelly::kWarmSlots);
    // Needs inWorld_ and slot_ already set, since ApplyMass returns early for a body outside the
    // world. It replaces the placeholder 0 pushed above.
    ApplyMass(rb);
    AdoptColliders(rb.gameObject(), rb);
}

void JellyState::RemoveBody(Rigidbody& rb) {
    if (!rb.inWorld_) return;
    jelly::World& w = world_;
    const uint32_t slot = rb.slot_;
    // Saves the simulated velocity in the component, where Velocity() reads it while the body is
    // out of the world and AddBody picks it up on return.
    rb.velocity_ = rb.kinematic_ ? Vector2{} : Vector2{w.vx[slot], w.vy[slot]};
    // Still enabled colliders (the Rigidbody alone went away) become static or join a body
    // further up once the frame's disable steps are over.
    std::vector<uint32_t> shapes = w.shapesOf[slot];
    // Works on a copy, because RemoveShape edits the body's own list, and from the highest index
    // down, because RemoveShape moves the last shape into the gap. With six shapes and a body
    // owning 2 and 5, removing 2 first would move 5 to index 2 and leave the 5 in the copy stale.
    std::sort(shapes.begin(), shapes.end(), std::greater<>());
    for (uint32_t s : shapes) {
        Collider* c = w.shapes[s].collider;
        RemoveShape(s);
        c->inWorld_ = false;
        c->rigidbody_ = nullptr;
        WaitForBody(*c);
    }
    // The last body takes the freed slot.
    const uint32_t last = static_cast<uint32_t>(w.BodyCount() - 1);
    if (slot != last) {
        w.px[slot] = w.px[last];
        w.py[slot] = w.py[last];
        w.vx[slot] = w.vx[last];
        w.vy[slot] = w.vy[last];
        w.invMass[slot] = w.invMass[last];
        w.kinematic[slot] = w.kinematic[last];
        w.owner[slot] = w.owner[last];
        w.transform[slot] = w.transform[last];
        w.written[slot] = w.written[last];
        w.shapesOf[slot] = std::move(w.shapesOf[last]);
        w.warmCount[slot] = w.warmCount[last];
        std::copy_n(w.warm.begin() + static_cast<ptrdiff_t>(last * jelly::kWarmSlots),
                    jelly::kWarmSlots,
                    w.warm.begin() + static_cast<ptrdiff_t>(slot * jelly::kWarmSlots));
        // The moved body's component and its shapes still name the old index, so both are
        // redirected to the freed slot.
        w.owner[slot]->slot_ = slot;
        for (uint32_t s : w.shapesOf[slot]) w.shapes[s].body = slot;
    }
    for (auto* v : {&w.px, &w.py, &w.vx, &w.vy, &w.invMass}) v->pop_back();
    w.kinematic.pop_back();
    w.owner.pop_back();
    w.transform.pop_back();
    w.written.pop_back();
    w.shapesOf.pop_back();
    w.warmCount.pop_back();
    w.warm.resize(w.warm.size() - jelly::kWarmSlots);
    rb.inWorld_ = false;
    rb.slot_ = 0;
}

// Stores the inverse mass: a mass of 4 gives 0.25, and a kinematic body gets 0, which stands for a
// mass that no impulse can move.
void JellyState::ApplyMass(Rigidbody& rb) {
    if (!rb.inWorld_) return;
    world_.invMass[rb.slot_] = rb.kinematic_ ? 0.f : 1.f / rb.mass_;
}

// The velocity is cleared on a switch in either direction, so a body that becomes dynamic again
// starts at rest until SetVelocity is called.
void JellyState::ApplyKinematic(Rigidbody& rb) {
    if (!rb.inWorld_) return;
    world_.kinematic[rb.slot_] = rb.kinematic_ ? 1 : 0;
    world_.vx[rb.slot_] = 0.f;
    world_.vy[rb.slot_] = 0.f;
    ApplyMass(rb);
}

// Keeps the velocity. Recording the new local position in `written` stops SyncMovedTransforms from
// handling the same move a second time.
void JellyState::Teleport(Rigidbody& rb, Vector2 position) {
    Transform& t = rb.transform();
    t.SetPosition({position.x, position.y, 0.f});
    if (!rb.inWorld_) return;
    world_.px[rb.slot_] = position.x;
    world_.py[rb.slot_] = position.y;
    world_.written[rb.slot_] = t.localPosition;
}

void JellyState::SetVelocity(Rigidbody& rb, Vector2 velocity) {
    if (!rb.inWorld_ || rb.kinematic_) return;
    world_.vx[rb.slot_] = velocity.x;
    world_.vy[rb.slot_] = velocity.y;
}

Vector2 JellyState::Velocity(const Rigidbody& rb) const {
    return rb.inWorld_ ? Vector2{world_.vx[rb.slot_], world_.vy[rb.slot_]} : rb.velocity_;
}

Vector2 JellyState::Position(const Rigidbody& rb) const {
    return rb.inWorld_ ? world_.PositionOf(rb.slot_) : rb.transform().GetPosition().XY();
}

// --- colliders

float JellyState::FrictionOf(const Collider& c) const {
    // A negative friction on the collider means it sets none of its own; 0 is a valid value and is
    // kept.
    return c.friction_ >= 0.f ? c.friction_ : settings.friction;
}

// Sizes are clamped to the minimums above, so a circle of radius 0 becomes one of 0.0005. The
// angle matters only for boxes; a circle returns before the sine and cosine are computed.
jelly::ShapeGeometry JellyState::GeometryOf(const Collider& c, float angleDegrees) const {
    jelly::ShapeGeometry g;
    if (c.shape() == Collider::Shape::Circle) {
        g.radius = std::max(static_cast<const CircleCollider&>(c).radius(), kMinRadius);
        return g;
    }
    const Vector2 half = static_cast<const BoxCollider&>(c).halfExtents();
    g.box = true;
    g.half = {std::max(half.x, kMinHalfExtent), std::max(half.y, kMinHalfExtent)};
    g.radius = 0.f;
    const float a = angleDegrees * kDegToRad;
    g.cos = std::cos(a);
    g.sin = std::sin(a);
    return g;
}

// Ends in one of three ways: the collider waits for a body that is not in the world yet, joins a
// body as a shape, or becomes a static shape when it has no Rigidbody. inWorld_ is set only in the
// last two cases, so a waiting collider can be attached later.
void JellyState::AttachCollider(Collider& c) {
    if (c.inWorld_) return;
    c.world_ = owner_;
    Rigidbody* rb = NearestRigidbody(c);
    if (rb && !rb->inWorld_) {
        // Its enable step is still to come in this activation and will adopt the collider;
        // should it not, the collider settles at the next step.
        WaitForBody(c);
        return;
    }
    Transform& t = c.transform();
    const float angle = t.GetAngleZ();
    const Vector3 p = t.GetPosition();
    if (rb) {
        // Bodies never turn, so the offset and the box's angle are those in the world.
        Vector2 offset{};
        // A collider on the body's own object keeps a zero offset. For a child at (2.5, 1) under a
        // body at (2, 1) the offset is (0.5, 0), and it stays fixed while the shape is attached.
        if (&rb->gameObject() != &c.gameObject()) offset = (p - rb->transform().GetPosition()).XY();
        c.shapeSlot_ = static_cast<uint32_t>(world_.shapes.size());
        world_.shapes.push_back({&c, rb->slot_, world_.nextUid++, GeometryOf(c, angle), offset,
                                 c.layer(), FrictionOf(c)});
        world_.shapesOf[rb->slot_].push_back(c.shapeSlot_);
        c.rigidbody_ = rb;
    } else {
        c.staticSlot_ = static_cast<uint32_t>(world_.statics.size());
        world_.statics.push_back({&c,
                                  world_.nextUid++,
                                  GeometryOf(c, angle),
                                  {p.x, p.y},
                                  angle,
                                  c.layer(),
                                  FrictionOf(c)});
    }
    c.inWorld_ = true;
}

// Removes by swapping with the last shape. With shapes 0 to 4, removing 1 moves shape 4 to index
// 1, then changes both its collider's shapeSlot_ and the 4 in its body's list to 1.
void JellyState::RemoveShape(uint32_t shape) {
    jelly::World& w = world_;
    // The owning body must be looked up before the entry is overwritten; afterwards the index
    // names the moved shape's body.
    auto& own = w.shapesOf[w.shapes[shape].body];
    own.erase(std::find(own.begin(), own.end(), shape));
    const uint32_t last = static_cast<uint32_t>(w.shapes.size() - 1);
    if (shape != last) {
        w.shapes[shape] = w.shapes[last];
        w.shapes[shape].collider->shapeSlot_ = shape;
        auto& moved = w.shapesOf[w.shapes[shape].body];
        *std::find(moved.begin(), moved.end(), last) = shape;
    }
    w.shapes.pop_back();
}

// Static shapes appear in no body's list, so only the moved collider's slot needs repair. When the
// slot is already the last, the copy and the slot update change nothing.
void JellyState::RemoveStatic(uint32_t slot) {
    auto& statics = world_.statics;
    statics[slot] = statics.back();
    statics[slot].collider->staticSlot_ = slot;
    statics.pop_back();
}

void JellyState::DetachCollider(Collider& c) {
    if (!c.inWorld_) return;
    // rigidbody_ tells which of the two arrays the collider's slot refers to, so it has to be read
    // before it is cleared below.
    if (c.rigidbody_)
        RemoveShape(c.shapeSlot_);
    else
        RemoveStatic(c.staticSlot_);
    c.inWorld_ = false;
    c.rigidbody_ = nullptr;
    c.shapeSlot_ = 0;
    c.staticSlot_ = 0;
}

// Changing the stored copy of the layer is enough: queries read it directly, and the solver finds
// its contacts anew each step.
void JellyState::Refilter(Collider& c) {
    if (!c.inWorld_) return;
    if (c.rigidbody_)
        world_.shapes[c.shapeSlot_].layer = c.layer();
    else
        world_.statics[c.staticSlot_].layer = c.layer();
}

void JellyState::RefreshFriction(Collider& c) {
    if (!c.inWorld_) return;
    if (c.rigidbody_)
        world_.shapes[c.shapeSlot_].friction = FrictionOf(c);
    else
        world_.statics[c.staticSlot_].friction = FrictionOf(c);
}

// --- frame

void JellyState::ApplySettings() {
    // Only friction is cached per shape. Iteration counts and restitution are read from the
    // settings on each Step and need no refresh.
    for (jelly::BodyShape& s : world_.shapes) s.friction = FrictionOf(*s.collider);
    for (jelly::StaticShape& s : world_.statics) s.friction = FrictionOf(*s.collider);
}

void JellyState::SyncBeforeUse() {
    AttachOrphans();
    SyncStatics();
}

void JellyState::SyncStatics() {
    for (jelly::StaticShape& s : world_.statics) {
        const Transform& t = s.collider->transform();
        const Vector3 p = t.GetPosition();
        const float angle = t.GetAngleZ();
        if (p.x == s.position.x && p.y == s.position.y && angle == s.angleDegrees) continue;
        s.position = {p.x, p.y};
        // The sine and cosine are recomputed only when the angle changed; a wall that merely
        // slides keeps its geometry.
        if (angle != s.angleDegrees) s.geometry = GeometryOf(*s.collider, angle);
        s.angleDegrees = angle;
    }
}

// A transform that no longer holds what the last step wrote was moved by code: the body jumps
// there, keeping its velocity.
void JellyState::SyncMovedTransforms() {
    jelly::World& w = world_;
    for (size_t i = 0; i < w.BodyCount(); ++i) {
        Transform& t = *w.transform[i];
        // Both sides are local positions and WriteBack stores exactly what the transform held, so
        // plain equality suffices and an untouched body costs one comparison.
        if (t.localPosition == w.written[i]) continue;
        const Vector3 p = t.GetPosition();
        w.px[i] = p.x;
        w.py[i] = p.y;
        if (p.z != 0.f) t.SetPosition({p.x, p.y, 0.f});
        w.written[i] = t.localPosition;
    }
}

void JellyState::Step(float h) {
    solver_.Step(
        world_, matrix, h,
        {settings.jellyVelocityIterations, settings.jellyPositionIterations, settings.restitution});
}

void JellyState::WriteBack() {
    ParentCache cache;
    jelly::World& w = world_;
    for (size_t i = 0; i < w.BodyCount(); ++i) {
        WritePosition(*w.transform[i], w.PositionOf(static_cast<uint32_t>(i)), cache);
        // Read back from the transform instead of reusing the world position, because under a
        // parent the two can differ and the next sync compares local values.
        w.written[i] = w.transform[i]->localPosition;
    }
}

// --- queries

void JellyState::CollectCircle(Vector2 centre, float radius, LayerMask mask,
                               std::vector<Candidate>& out) {
    out.clear();
    auto consider = [&](const jelly::PlacedShape& placed, Collider* c, int layer) {
        if (!mask.Contains(layer) || !jelly::OverlapsCircle(placed, centre, radius)) return;
        const Vector2 d = placed.centre - centre;
        // Stores the squared distance from the query's centre to the shape's, which orders
        // candidates as the distance would without a square root: an offset of (3, 4) gives 25.
        // Candidates leave here in storage order, unsorted.
        out.push_back({c, d.x * d.x + d.y * d.y});
    };
    for (const jelly::BodyShape& s : world_.shapes) consider(world_.Placed(s), s.collider, s.layer);
    for (const jelly::StaticShape& s : world_.statics)
        consider(jelly::World::Placed(s), s.collider, s.layer);
}

// Tests every shape and keeps the smallest fraction of the segment. From (0, 0) to (10, 0), a
// crossing at fraction 0.3 gives the point (3, 0). On equal fractions the first one found stays,
// so shapes on bodies win over static ones.
std::optional<RayHit2D> JellyState::CastRay(Vector2 from, Vector2 to, LayerMask mask) {
    std::optional<RayHit2D> best;
    auto consider = [&](const jelly::PlacedShape& placed, Collider* c, int layer) {
        if (!mask.Contains(layer)) return;
        auto crossing = jelly::CastSegment(placed, from, to);
        if (!crossing || (best && crossing->fraction >= best->fraction)) return;
        best = RayHit2D{c, from + (to - from) * crossing->fraction, crossing->normal,
                        crossing->fraction};
    };
    for (const jelly::BodyShape& s : world_.shapes) consider(world_.Placed(s), s.collider, s.layer);
    for (const jelly::StaticShape& s : world_.statics)
        consider(jelly::World::Placed(s), s.collider, s.layer);
    return best;
}

}  // namespace Engine::detail
