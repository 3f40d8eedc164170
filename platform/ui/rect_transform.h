#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/engine/object.h"
#include "platform/ui/affine.h"

namespace Engine {
class Runtime;
}

namespace Engine::UI {

class Canvas;
class RectMask;
class CanvasGroup;
class Graphic;

// Where a rectangle is on screen: its rectangle in its own local space (origin at the pivot, in
// canvas units) and the map from that space to screen pixels.
struct RectLayout {
    Affine2 toScreen;
    Rect rect;
    bool underCanvas = false;  // false: laid out against the bare screen

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> ScreenCorners() const;
    // The axis-aligned bounds of the corners.
    Rect ScreenBounds() const;
    bool ContainsScreenPoint(Vector2 screen) const;
    std::optional<Vector2> ScreenToLocal(Vector2 screen) const;
};

enum class Axis { Horizontal, Vertical };

// A rectangle placed relative to its parent's rectangle: the anchors are fractions of the parent,
// the pivot a fraction of this rect, anchoredPosition moves the pivot away from the anchors'
// reference point and sizeDelta is the size beyond the anchors' span. The object's Transform
// supplies rotation and scale about the pivot; its localPosition mirrors the pivot's place in the
// parent and writing it moves the rect.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.f, 100.f};

    // The corners as offsets from their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Anchors to the parent's corners with the given insets (left, bottom, right, top).
    void Stretch(float left = 0.f, float bottom = 0.f, float right = 0.f, float top = 0.f);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // --- computed from the current state of the whole parent chain
    RectLayout ComputeLayout();
    Rect rect();  // local, origin at the pivot
    Vector2 size();
    Rect GetScreenRect();
    std::array<Vector2, 4> GetScreenCorners();  // bottom-left, top-left, top-right, bottom-right
    Vector2 GetScreenPosition();                // the pivot
    void SetScreenPosition(Vector2 screen);
    bool ContainsScreenPoint(Vector2 screen);
    std::optional<Vector2> ScreenToLocalPoint(Vector2 screen);
    // The outermost canvas above this rect (or on it), null outside the UI.
    Canvas* canvas() const;

    // Places this rect in its parent's layout. With syncTransform the pivot's place is written to
    // the Transform's localPosition, after taking over a localPosition someone else wrote.
    RectLayout LayoutIn(const RectLayout& parent, bool syncTransform);

    // The UI components of this object, looked up again when the components change.
    struct Parts {
        Graphic* graphic = nullptr;
        CanvasGroup* group = nullptr;
        Canvas* canvas = nullptr;
        RectMask* mask = nullptr;
    };
    const Parts& parts();
    void InvalidateParts() { partsStamp_ = kStale; }

protected:
    void Awake() override;

private:
    static constexpr size_t kStale = static_cast<size_t>(-1);
    Parts parts_;
    size_t partsStamp_ = kStale;
    Vector2 writtenPosition_;
    bool synced_ = false;
};

// The layout of any object: a root canvas's screen, a rect inside its parent, or the layout of
// its parent for objects without a RectTransform. Outside a canvas: the bare screen at scale 1.
RectLayout ComputeLayout(GameObject& object);
RectLayout BareScreenLayout(const Runtime& runtime);

// The nearest ancestor that lays out children (a RectTransform or a root canvas).
GameObject* LayoutParent(const GameObject& object);

// A new object with a RectTransform, under parent.
RectTransform& CreateUIObject(Runtime& runtime, std::string name, GameObject* parent);

}  // namespace Engine::UI
