#pragma once

#include <vector>

#include "platform/engine/object.h"
#include "platform/render/renderer.h"
#include "platform/ui/rect_transform.h"

namespace Engine::UI {

// What a graphic needs to draw itself: where its rectangle is, the alpha of the canvas groups
// above it, and scratch buffers reused from draw to draw.
struct DrawContext {
    Renderer& renderer;
    const RectLayout& layout;
    float alpha = 1.f;
    std::vector<Vertex>& vertices;
    std::vector<int>& indices;
};

// Something drawn in a UI rectangle. Graphics with raycastTarget catch the pointer: they make
// the pointer count as over the UI and receive its events (passed up to their ancestors).
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }
    virtual void Draw(const DrawContext& context) = 0;
    // Whether a point in local space (origin at the pivot) touches the graphic.
    virtual bool HitTest(Vector2 local, const Rect& rect) const { return rect.Contains(local); }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Engine::UI
