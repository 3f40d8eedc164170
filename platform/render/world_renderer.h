#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/render/renderer.h"

namespace Engine {

class Camera;
class RenderSystem;

// What a world renderer needs to place itself on the screen this frame.
struct WorldView {
    const Camera& camera;
    Vector2 viewport;     // pixels
    float pixelsPerUnit;  // screen pixels per world unit
};

// Something drawn in the world (a sprite, a text). The RenderSystem draws every enabled one in
// one pass ordered by (sortingOrder, creation order), so pictures and texts layer together.
class WorldRenderer : public Component {
public:
    int sortingOrder = 0;

    ~WorldRenderer() override;

    // Draws centred on the transform, scaled by its lossy scale; off-screen ones draw nothing.
    virtual void DrawWorld(Renderer& renderer, const WorldView& view) const = 0;

protected:
    // Subclasses that override these call them: they list the renderer for drawing.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;  // where this renderer is listed while enabled
    size_t slot_ = 0;
    uint64_t serial_ = 0;  // orders several renderers of one object
};

}  // namespace Engine
