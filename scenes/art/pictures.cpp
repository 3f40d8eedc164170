/*
 * Paints two of the scenes' pictures in code; each is asked for by a fixed name, with a lambda
 * that paints it when the texture library needs it.
 */
#include "scenes/art/pictures.h"

#include "platform/render/procedural.h"
#include "platform/render/texture_library.h"
#include "scenes/art/palette.h"

namespace Scenes::Pictures {

using namespace Engine;

TextureId Backdrop(Runtime& runtime) {
    return TextureLibrary::Of(runtime).Texture("backdrop", [] {
        return ProceduralArt::VerticalGradient(64, 256, Palette::kSkyTop, Palette::kSkyBottom);
    });
}

TextureId RoundedBar(Runtime& runtime) {
    // Corner radius 31 equals kRoundedBarBorder, so the nine-slice corners hold the whole curve;
    // change both together.
    return TextureLibrary::Of(runtime).Texture(
        "rounded_bar", [] { return ProceduralArt::RoundedRect(128, 64, 31.f, Color::White()); });
}

}  // namespace Scenes::Pictures
