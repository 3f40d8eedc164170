/*
 * Stands in for a drawing backend by handing out texture ids, remembering their sizes and
 * answering text measurements from estimates based on the font size.
 */
#include "platform/render/null_renderer.h"

#include "platform/render/text_estimate.h"

namespace Engine {

TextureId NullRenderer::CreateTexture(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return kNoTexture;
    // Ids count up and are not reused, so the id of a destroyed texture cannot come to mean a
    // newer one.
    TextureId id = next_++;
    sizes_.emplace(id, Vector2{float(bitmap.width), float(bitmap.height)});
    return id;
}

Vector2 NullRenderer::TextureSize(TextureId texture) const {
    auto it = sizes_.find(texture);
    return it == sizes_.end() ? Vector2{} : it->second;
}

float NullRenderer::LineHeight(const FontStyle& style) {
    return EstimateLineHeight(style.size);
}
float NullRenderer::Ascent(const FontStyle& style) {
    return EstimateAscent(style.size);
}

float NullRenderer::MeasureText(std::string_view utf8, const FontStyle& style) {
    return EstimateTextWidth(utf8, style.size);
}

}  // namespace Engine
