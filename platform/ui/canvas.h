#pragma once

#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"

namespace Engine::UI {

enum class CanvasScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// A screen-space overlay: the root of a UI tree, covering the whole display. Its size in canvas
// units is the display size divided by the scale factor, so a layout made for the reference
// resolution fits any screen. Canvases draw in sortingOrder; a nested canvas with
// overrideSorting draws its subtree in its own order, otherwise it is part of its root canvas.
class Canvas : public Component {
public:
    int sortingOrder = 0;
    bool overrideSorting = false;

    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080.f, 1920.f};
    // 0 matches the width, 1 the height; in between a logarithmic blend of the two.
    float matchWidthOrHeight = 0.f;
    float constantScaleFactor = 1.f;

    // Screen pixels per canvas unit (a nested canvas uses its root's).
    float scaleFactor() const;
    // Fixes the scale factor (constant pixel size mode).
    void SetScaleFactor(float factor);

    bool isRootCanvas() const;
    Canvas& rootCanvas();
    // The canvas's size in canvas units.
    Vector2 size() const;
    // The screen-covering layout of a root canvas; also writes it to the object's Transform and
    // RectTransform so that positions of UI objects read as screen pixels.
    RectLayout RootLayout();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

// Whether the object has a Canvas and no Canvas above it.
bool IsRootCanvasObject(const GameObject& object);

}  // namespace Engine::UI
