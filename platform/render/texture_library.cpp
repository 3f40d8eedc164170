/*
 * Paints each named texture on its first request and returns the same id afterwards. The renderer
 * is borrowed and must outlive the library, whose destructor gives the textures back to it.
 */
#include "platform/render/texture_library.h"

#include "platform/render/render_system.h"

namespace Engine {

TextureLibrary::~TextureLibrary() {
    if (!renderer_) return;
    for (auto& [name, id] : textures_) renderer_->DestroyTexture(id);
}

TextureLibrary& TextureLibrary::Of(Runtime& runtime) {
    if (auto* lib = runtime.GetSystem<TextureLibrary>()) return *lib;
    auto* render = runtime.GetSystem<RenderSystem>();
    // The first call fixes the renderer: without a RenderSystem the library keeps null and Texture
    // returns kNoTexture.
    return runtime.AddSystem(std::make_unique<TextureLibrary>(render ? render->renderer() : nullptr));
}

TextureId TextureLibrary::Texture(const std::string& name,
                                      const std::function<Bitmap()>& make) {
    if (!renderer_) return kNoTexture;  // nothing draws: no need to paint
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    TextureId id = renderer_->CreateTexture(make());
    textures_.emplace(name, id);
    return id;
}

}  // namespace Engine
