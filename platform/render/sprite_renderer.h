#pragma once

#include <optional>

#include "platform/engine/math.h"
#include "platform/render/renderer.h"
#include "platform/render/world_renderer.h"

namespace Engine {

// A picture in the world: drawn centred on its transform, scaled by the lossy scale and turned
// by the world z angle, in (sortingOrder, creation order) order by the RenderSystem.
class SpriteRenderer : public WorldRenderer {
public:
    TextureId texture = kNoTexture;  // none draws a plain rectangle of the colour
    Vector2 size{1.f, 1.f};          // world units, before scaling
    Color color = Color::White();
    bool flipX = false;
    std::optional<Rect> uvRect;  // part of the texture, v = 0 at the top; whole when empty

    void DrawWorld(Renderer& renderer, const WorldView& view) const override;
};

}  // namespace Engine
