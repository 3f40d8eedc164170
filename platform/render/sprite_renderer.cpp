/*
 * Turns a sprite's world transform into a pixel rectangle and draws it, skipping sprites that have
 * no area or lie wholly outside the viewport.
 */
#include "platform/render/sprite_renderer.h"

#include <cmath>

#include "platform/render/camera.h"

namespace Engine {

void SpriteRenderer::DrawWorld(Renderer& renderer, const WorldView& view) const {
    const Transform& t = transform();
    const Vector3 scale = t.GetLossyScale();
    const float w = size.x * std::fabs(scale.x) * view.pixelsPerUnit;
    const float h = size.y * std::fabs(scale.y) * view.pixelsPerUnit;
    if (w <= 0.f || h <= 0.f) return;
    const Vector3 centre = view.camera.WorldToScreenPoint(t.GetPosition(), view.viewport);
    // Half the diagonal: a sprite of 30 by 40 pixels reaches 25.
    const float reach = 0.5f * std::hypot(w, h);  // covers any rotation
    if (centre.x + reach < 0.f || centre.x - reach > view.viewport.x || centre.y + reach < 0.f ||
        centre.y - reach > view.viewport.y)
        return;

    Rect uv = uvRect.value_or(Rect{0.f, 0.f, 1.f, 1.f});
    // The size lost its sign above, so mirroring is done in the texture coordinates: 0..1 becomes
    // start 1, width -1. flipX and a negative x scale cancel out.
    if (flipX != (scale.x < 0.f)) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
    if (scale.y < 0.f) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
    renderer.DrawTexture(texture, {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h}, color,
                         t.GetAngleZ(), uv);
}

}  // namespace Engine
