/*
 * Gives each generated picture a name and asks the runtime's texture library for it, passing the
 * painter as a callback for when the picture has to be made.
 */
#include "game/art/art_textures.h"

#include <fmt/format.h>

#include "game/art/play_area_tray.h"
#include "platform/render/texture_library.h"

namespace Game::Art {

Engine::TextureId JellyTexture(Engine::Runtime& runtime, const JellyLook& look, int pixels,
                               JellyDetail detail) {
    // Holds everything that changes the picture: look, size and detail. A new painting parameter
    // must join the name, or different pictures would share one texture.
    const std::string name =
        fmt::format("{}/{}px/d{}", look.Key(), pixels, static_cast<int>(detail));
    return Engine::TextureLibrary::Of(runtime).Texture(
        name, [&] { return PaintJelly(look, pixels, detail); });
}

Engine::TextureId JellyIcon(Engine::Runtime& runtime, const JellyLook& look) {
    return Engine::TextureLibrary::Of(runtime).Texture(look.Key() + "/icon",
                                                       [&] { return PaintJellyIcon(look); });
}

Engine::TextureId PlayAreaTray(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("play_area/tray",
                                                       [] { return PaintPlayAreaTray(); });
}

}  // namespace Game::Art
