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

TextureId BoardPanel(Runtime& runtime) {
    return TextureLibrary::Of(runtime).Texture("board_panel", [] {
        constexpr int w = 512, h = 640;
        Bitmap board(w, h);
        ProceduralArt::FillRoundedRect(board, {0.f, 0.f, float(w), float(h)}, 64.f,
                                       Palette::kBoardRim);
        ProceduralArt::FillRoundedRect(board, {14.f, 14.f, w - 28.f, h - 28.f}, 52.f,
                                       Palette::kBoardFill);
        return board;
    });
}

TextureId SoftShadow(Runtime& runtime) {
    return TextureLibrary::Of(runtime).Texture(
        "soft_shadow", [] { return ProceduralArt::Glow(128, Color(0.f, 0.f, 0.f, 0.5f)); });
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
