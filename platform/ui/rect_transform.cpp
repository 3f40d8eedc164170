/*
 * Computes where UI rectangles lie on the screen from anchors, offsets and the Transform tree.
 * ComputeLayout climbs to a root canvas or the bare screen, and on the way back LayoutIn places
 * each rect inside its parent's. Layouts are worked out afresh for each query. A query can also
 * write: LayoutIn keeps localPosition and anchoredPosition in step, so even rect() may change
 * both.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include "platform/engine/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_mask.h"

namespace Engine::UI {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

// ---------------------------------------------------------------- RectLayout

std::array<Vector2, 4> RectLayout::ScreenCorners() const {
    return {toScreen.Apply({rect.x, rect.y}), toScreen.Apply({rect.x, rect.y + rect.height}),
            toScreen.Apply({rect.x + rect.width, rect.y + rect.height}),
            toScreen.Apply({rect.x + rect.width, rect.y})};
}

// The upright box around the four corners, which is larger than the rect itself when that is
// rotated.
Rect RectLayout::ScreenBounds() const {
    auto corners = ScreenCorners();
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vector2 p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Empty when the transform cannot be inverted, as with a scale of zero; ContainsScreenPoint then
// answers false.
std::optional<Vector2> RectLayout::ScreenToLocal(Vector2 screen) const {
    auto inverse = toScreen.Inverse();
    if (!inverse) return std::nullopt;
    return inverse->Apply(screen);
}

bool RectLayout::ContainsScreenPoint(Vector2 screen) const {
    auto local = ScreenToLocal(screen);
    return local && rect.Contains(*local);
}

// ---------------------------------------------------------------- free functions

RectLayout BareScreenLayout(const Runtime& runtime) {
    const DisplayState& d = runtime.display();
    return {Affine2{}, Rect{0.f, 0.f, float(d.width), float(d.height)}, false};
}

// Passes over ancestors that are neither a rect nor a root canvas, so plain grouping objects do
// not interrupt the layout.
GameObject* LayoutParent(const GameObject& object) {
    for (Transform* p = object.transform().parent(); p; p = p->parent()) {
        GameObject& candidate = p->gameObject();
        if (candidate.GetComponent<RectTransform>() || IsRootCanvasObject(candidate))
            return &candidate;
    }
    return nullptr;
}

RectLayout ComputeLayout(GameObject& object) {
    if (IsRootCanvasObject(object)) return object.GetComponent<Canvas>()->RootLayout();
    GameObject* parent = LayoutParent(object);
    RectLayout parentLayout = parent ? ComputeLayout(*parent) : BareScreenLayout(object.runtime());
    auto* rt = object.GetComponent<RectTransform>();
    if (!rt) return parentLayout;
    // localPosition is relative to the immediate parent. If plain objects lie between, the
    // computed position refers to another space and must not be written to the Transform.
    bool direct = parent && object.transform().parent() == &parent->transform();
    return rt->LayoutIn(parentLayout, direct);
}

RectTransform& CreateUIObject(Runtime& runtime, std::string name, GameObject* parent) {
    return runtime.CreateObject(std::move(name), parent).AddComponent<RectTransform>();
}

// ---------------------------------------------------------------- RectTransform

void RectTransform::Awake() {
    // Settle the Transform so that a localPosition written before the first frame counts.
    ComputeLayout();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - Mul(sizeDelta, pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Mul(sizeDelta, Vector2{1.f, 1.f} - pivot);
}

// Moves one corner and leaves offsetMax where it is. With pivot 0.5, size 100 and position 0,
// raising offsetMin.x from -50 to -30 gives size 80 and position 10, so offsetMax.x stays 10 + 40
// = 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 change = offset - offsetMin();
    sizeDelta -= change;
    anchoredPosition += Mul(change, Vector2{1.f, 1.f} - pivot);
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - offsetMax();
    sizeDelta += change;
    anchoredPosition += Mul(change, pivot);
}

// The arguments are inward margins; right and top are negated because offsetMax points outwards.
// Margins of 10 left and right give sizeDelta.x = -20, so a parent 200 wide leaves 180.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    SetAnchors({0.f, 0.f}, {1.f, 1.f});
    SetOffsetMin({left, bottom});
    SetOffsetMax({-right, -top});
}

// Takes off the share the anchors already provide: for size 150 in a parent 200 wide with anchors
// 0 to 0.5, sizeDelta.x is 150 - 100 = 50.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    GameObject* parent = LayoutParent(gameObject());
    RectLayout p = parent ? UI::ComputeLayout(*parent) : BareScreenLayout(gameObject().runtime());
    if (axis == Axis::Horizontal)
        sizeDelta.x = size - p.rect.width * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = size - p.rect.height * (anchorMax.y - anchorMin.y);
}

RectLayout RectTransform::LayoutIn(const RectLayout& parent, bool syncTransform) {
    Vector2 parentSize{parent.rect.width, parent.rect.height};
    Vector2 parentMin{parent.rect.x, parent.rect.y};
    Vector2 span = anchorMax - anchorMin;
    // With equal anchors span is zero and sizeDelta is the size itself; with stretched anchors it
    // is added to the parent's share.
    Vector2 size = Mul(parentSize, span) + sizeDelta;
    // The point anchoredPosition is measured from. For a parent from -100 to 100, anchors 0 to 1
    // and pivot 0.5, it is -100 + 200 * 0.5 = 0.
    Vector2 reference = parentMin + Mul(parentSize, anchorMin + Mul(span, pivot));

    Transform& t = transform();
    // A localPosition that differs from the last one written here was set from outside and wins
    // over anchoredPosition: with reference.x 50 and a new x of 80, anchoredPosition.x becomes 30.
    // Before the first sync there is nothing to compare, so the anchors win.
    if (syncTransform && synced_ &&
        (t.localPosition.x != writtenPosition_.x || t.localPosition.y != writtenPosition_.y)) {
        anchoredPosition = Vector2{t.localPosition.x, t.localPosition.y} - reference;
    }
    Vector2 at = reference + anchoredPosition;
    if (syncTransform) {
        t.localPosition.x = at.x;
        t.localPosition.y = at.y;
        writtenPosition_ = at;
        synced_ = true;
    }
    Affine2 local =
        Affine2::TRS(at, t.localRotation.AngleZDegrees(), {t.localScale.x, t.localScale.y});
    // The pivot is the local origin, so the rect starts at minus pivot times size and rotation and
    // scale turn about the pivot.
    return {parent.toScreen * local, Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y},
            parent.underCanvas};
}

RectLayout RectTransform::ComputeLayout() {
    return UI::ComputeLayout(gameObject());
}
Rect RectTransform::rect() {
    return ComputeLayout().rect;
}

Vector2 RectTransform::size() {
    Rect r = rect();
    return {r.width, r.height};
}

Rect RectTransform::GetScreenRect() {
    return ComputeLayout().ScreenBounds();
}
std::array<Vector2, 4> RectTransform::GetScreenCorners() {
    return ComputeLayout().ScreenCorners();
}
Vector2 RectTransform::GetScreenPosition() {
    return ComputeLayout().toScreen.Apply({0.f, 0.f});
}
bool RectTransform::ContainsScreenPoint(Vector2 s) {
    return ComputeLayout().ContainsScreenPoint(s);
}

std::optional<Vector2> RectTransform::ScreenToLocalPoint(Vector2 screen) {
    return ComputeLayout().ScreenToLocal(screen);
}

void RectTransform::SetScreenPosition(Vector2 screen) {
    // Move by the difference between where the pivot is and where it should be, measured in
    // the parent's space (rotation and scale of this rect do not move its pivot).
    GameObject* parent = LayoutParent(gameObject());
    RectLayout p = parent ? UI::ComputeLayout(*parent) : BareScreenLayout(gameObject().runtime());
    auto inverse = p.toScreen.Inverse();
    // A parent space that cannot be inverted leaves the position as it was.
    if (!inverse) return;
    // GetScreenPosition runs a layout, which takes over a pending localPosition before the
    // difference is added to anchoredPosition.
    Vector2 current = inverse->Apply(GetScreenPosition());
    anchoredPosition += inverse->Apply(screen) - current;
}

Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    // The climb does not stop at the first hit, so the outermost canvas wins over nested ones.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

const RectTransform::Parts& RectTransform::parts() {
    // The number of components serves as the cache key, so the lookups are repeated when it
    // changes. A swap that leaves the number the same does not show here; Graphic also calls
    // InvalidateParts when it awakes or is destroyed.
    size_t stamp = gameObject().components().size();
    if (stamp != partsStamp_) {
        const GameObject& o = gameObject();
        parts_ = {o.GetComponent<Graphic>(), o.GetComponent<CanvasGroup>(),
                  o.GetComponent<Canvas>(), o.GetComponent<RectMask>()};
        partsStamp_ = stamp;
    }
    return parts_;
}

}  // namespace Engine::UI
