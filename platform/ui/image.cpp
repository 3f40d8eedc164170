/*
 * Turns an image's settings into triangles and hands them to the renderer. Draw builds the mesh in
 * local space with the Append functions, then moves the vertices to the screen in one pass at the
 * end. The vertex and index buffers belong to the caller and are refilled on each draw.
 */
#include "platform/ui/image.h"

namespace Engine::UI {
namespace {

// A centred 200 x 100 rect (-100, -50) with aspect 1 is too wide, so w becomes 100 and the result
// is (-50, -50, 100, 100).
Rect FitAspect(const Rect& rect, float aspect) {
    if (rect.width <= 0.f || rect.height <= 0.f || aspect <= 0.f) return rect;
    // The pivot sits at the local origin; keep it at the same fraction of the fitted rect.
    Vector2 pivot{-rect.x / rect.width, -rect.y / rect.height};
    float w = rect.width, h = rect.height;
    if (w / h > aspect)
        w = h * aspect;
    else
        h = w / aspect;
    return {-pivot.x * w, -pivot.y * h, w, h};
}

}  // namespace

void Image::Draw(const DrawContext& ctx) {
    Rect rect = ctx.layout.rect;
    Color tint{color.r, color.g, color.b, color.a * ctx.alpha};
    if (rect.width <= 0.f || rect.height <= 0.f || tint.a <= 0.f) return;

    // Without a texture the size stays zero, which switches off both the aspect fitting and the
    // slicing below.
    Vector2 pixels = texture != kNoTexture ? ctx.renderer.TextureSize(texture) : Vector2{};
    Vector2 uvPixels{pixels.x * uv.width, pixels.y * uv.height};
    if (preserveAspect && type != ImageType::Sliced && uvPixels.x > 0.f && uvPixels.y > 0.f)
        rect = FitAspect(rect, uvPixels.x / uvPixels.y);

    ctx.vertices.clear();
    ctx.indices.clear();
    Mesh mesh{ctx.vertices, ctx.indices};
    switch (type) {
        case ImageType::Simple:
            AppendQuad(mesh, rect, uv, tint);
            break;
        case ImageType::Sliced:
            if (uvPixels.x > 0.f && uvPixels.y > 0.f) {
                // A 20 pixel border with multiplier 2 is drawn 10 units wide, while its uv width
                // stays 20 / pixels.x, a fraction of the whole texture rather than of uv.
                float k = pixelsPerUnitMultiplier > 0.f ? 1.f / pixelsPerUnitMultiplier : 1.f;
                Border local{border.left * k, border.bottom * k, border.right * k, border.top * k};
                Border inUv{border.left / pixels.x, border.bottom / pixels.y,
                            border.right / pixels.x, border.top / pixels.y};
                AppendSliced(mesh, rect, uv, local, inUv, tint);
            } else {
                AppendQuad(mesh, rect, uv, tint);  // nothing to slice without a texture
            }
            break;
        case ImageType::Filled:
            AppendFilled(mesh, rect, uv, fillMethod, fillOrigin, fillAmount, fillClockwise, tint);
            break;
    }
    // A fill amount of zero appends nothing.
    if (ctx.indices.empty()) return;
    for (Vertex& v : ctx.vertices) v.position = ctx.layout.toScreen.Apply(v.position);
    ctx.renderer.DrawGeometry(texture, ctx.vertices, ctx.indices);
}

}  // namespace Engine::UI
