#include "scenes/art/pictures.h"

#include <fmt/format.h>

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
    return TextureLibrary::Of(runtime).Texture(
        "rounded_bar", [] { return ProceduralArt::RoundedRect(128, 64, 31.f, Color::White()); });
}

TextureId Jelly(Runtime& runtime, Color base) {
    auto name = fmt::format("jelly_{:.3f}_{:.3f}_{:.3f}", base.r, base.g, base.b);
    return TextureLibrary::Of(runtime).Texture(name, [base] {
        ProceduralArt::BallShading shading;
        shading.base = base;
        return ProceduralArt::GlossyBall(128, shading);
    });
}

}  // namespace Scenes::Pictures
