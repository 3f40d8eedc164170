/*
 * Implements the transform tree and the switches that decide whether components are live. A
 * transform stores only its pose relative to its parent, so world values are worked out on demand
 * by walking up the parent chain, and setting one converts it back to a local value. Changes to
 * parent, active flag, enabled flag or component list are recorded first and then reported to the
 * Runtime, which runs the life steps.
 */
#include "platform/engine/object.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "platform/engine/runtime.h"

namespace Engine {

// ---- Transform

Transform* Transform::Find(const std::string& name) const {
    // The queue starts with the children, so this object itself is never a match, and taking from
    // the front while adding at the back visits nearer levels first.
    std::deque<const Transform*> open(children_.begin(), children_.end());
    while (!open.empty()) {
        const Transform* t = open.front();
        open.pop_front();
        if (t->gameObject().name() == name) return const_cast<Transform*>(t);
        open.insert(open.end(), t->children_.begin(), t->children_.end());
    }
    return nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // The active state and world pose must be read before the links change, since all of them
    // depend on the old parent chain.
    bool wasActive = owner_->activeInHierarchy();
    Vector3 worldPos = GetPosition();
    float worldAngle = GetAngleZ();
    Vector3 worldScale = GetLossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetAngleZ(worldAngle);
        // Dividing by the new parent's scale keeps the size: world scale 6 under a parent of scale
        // 2 gives local scale 3. An axis where the parent's scale is 0 cannot be compensated and
        // takes the world value as it is.
        Vector3 ps = parent_ ? parent_->GetLossyScale() : Vector3::One();
        localScale = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x,
                      ps.y != 0 ? worldScale.y / ps.y : worldScale.y,
                      ps.z != 0 ? worldScale.z / ps.z : worldScale.z};
    }
    // The new ancestors may be active where the old ones were not, or the reverse; the runtime
    // compares both states and runs the enable or disable steps if needed.
    owner_->runtime().OnActiveChanged(*owner_, wasActive);
}

namespace {

// Most objects are not turned (rotation z exactly +0 with w above 0): their angle is exactly +0, so
// cos and sin are exactly 1 and +0 and need not be worked out. The same multiplications by them are
// kept, so the results stay the same to the bit (signed zeros and NaN included).
bool IsUnturned(const Quaternion& q) {
    return q.z == 0.f && !std::signbit(q.z) && q.w > 0.f;
}

}  // namespace

// Applies scale, then rotation, then translation, and passes the result up to the parent. With
// scale 2, a turn of 90 degrees and position (5, 0), the local point (1, 0) becomes (2, 0), (0, 2)
// and then (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = Vector3::Scale(local, localScale);
    float c = 1.f, s = 0.f;
    if (!IsUnturned(localRotation)) {
        float a = localRotation.AngleZDegrees() * Mathf::PI / 180.f;
        c = std::cos(a);
        s = std::sin(a);
    }
    Vector3 rotated{p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    Vector3 inParent = rotated + localPosition;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order: the ancestors first, then translation, rotation and
// scale. The two must be changed together.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vector3 p = inParent - localPosition;
    float c = 1.f, s = -0.f;  // cos and sin of the negated angle -0
    if (!IsUnturned(localRotation)) {
        float a = -localRotation.AngleZDegrees() * Mathf::PI / 180.f;
        c = std::cos(a);
        s = std::sin(a);
    }
    Vector3 r{p.x * c - p.y * s, p.x * s + p.y * c, p.z};
    // A zero scale has flattened that axis and the original value is lost, so 0 is returned
    // instead of infinity or NaN.
    auto safeDiv = [](float v, float d) { return d != 0.f ? v / d : 0.f; };
    return {safeDiv(r.x, localScale.x), safeDiv(r.y, localScale.y), safeDiv(r.z, localScale.z)};
}

Vector3 Transform::GetPosition() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::GetAngleZ() const {
    float own = localRotation.AngleZDegrees();
    return parent_ ? parent_->GetAngleZ() + own : own;
}

void Transform::SetAngleZ(float worldDegrees) {
    float parentAngle = parent_ ? parent_->GetAngleZ() : 0.f;
    localRotation = Quaternion::AngleZ(worldDegrees - parentAngle);
}

// Multiplies the scales along the chain axis by axis and ignores rotation, so under a turned
// parent with unequal scales it is only an approximation.
Vector3 Transform::GetLossyScale() const {
    return parent_ ? Vector3::Scale(parent_->GetLossyScale(), localScale) : localScale;
}

// ---- Component

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    Runtime& rt = owner_->runtime();
    // The flag is already stored at this point, so when no step may run now, a later activation
    // finds it in AwakeAndEnable.
    if (rt.Suspended() || !owner_->activeInHierarchy() || destroyed_) return;
    if (enabled)
        rt.AwakeAndEnable(*this);
    else
        rt.Disable(*this);
}

// ---- GameObject

GameObject::GameObject(Runtime& runtime, std::string name)
    : runtime_(&runtime), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

// One inactive ancestor is enough to make the whole branch below it inactive.
bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Must be read before the flag changes, because the runtime acts only on a difference between
    // the old and new state.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    runtime_->OnActiveChanged(*this, was);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner has to be set before the runtime hears of the component, as its Awake may run
    // inside that call and use gameObject().
    component->owner_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    // The frame loop may have ruled this object out for lack of per-frame steps; the new component
    // could have one, so both passes must look again.
    mayUpdate_ = true;
    mayLateUpdate_ = true;
    runtime_->OnComponentAttached(*this, ref);
}

}  // namespace Engine
