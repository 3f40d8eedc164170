/*
 * Keeps one texture per name, painted on the first request and destroyed with the library, or
 * hands out kNoTexture when there is no renderer.
 */
#include "scenes/art/art_library.h"

#include "platform/render/render_system.h"

namespace Scenes {

// The renderer is not owned, yet it must still be alive here for its textures to be destroyed.
ArtLibrary::~ArtLibrary() {
    if (!renderer_) return;
    for (auto& [name, id] : textures_) renderer_->DestroyTexture(id);
}

ArtLibrary& ArtLibrary::Of(Engine::Runtime& runtime) {
    if (auto* lib = runtime.GetSystem<ArtLibrary>()) return *lib;
    // The renderer is read only once, so the render system should exist before the first call.
    auto* render = runtime.GetSystem<Engine::RenderSystem>();
    return runtime.AddSystem(std::make_unique<ArtLibrary>(render ? render->renderer() : nullptr));
}

Engine::TextureId ArtLibrary::Texture(const std::string& name,
                                      const std::function<Engine::Bitmap()>& make) {
    if (!renderer_) return Engine::kNoTexture;  // nothing draws: no need to paint
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    Engine::TextureId id = renderer_->CreateTexture(make());
    textures_.emplace(name, id);
    return id;
}

}  // namespace Scenes
