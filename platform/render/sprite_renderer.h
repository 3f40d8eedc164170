#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/render/renderer.h"

namespace Engine {

class RenderSystem;

// A picture in the world: drawn centred on its transform, scaled by the lossy scale and turned
// by the world z angle, in (sortingOrder, creation order) order by the RenderSystem.
class SpriteRenderer : public Component {
public:
    TextureId texture = kNoTexture;  // none draws a plain rectangle of the colour
    Vector2 size{1.f, 1.f};          // world units, before scaling
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false;
    std::optional<Rect> uvRect;  // part of the texture, v = 0 at the top; whole when empty

    ~SpriteRenderer() override;

protected:
    // Subclasses that override these call them: they list the sprite for drawing.
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;  // where this sprite is listed while enabled
    size_t slot_ = 0;
    uint64_t serial_ = 0;  // orders several sprites of one object
};

}  // namespace Engine
