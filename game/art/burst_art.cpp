/*
 * Paints the small white pictures of a burst into bitmaps with shared drawing helpers, then hands
 * them out as textures. Each accessor gives the texture library a fixed key and a painter, so the
 * bitmap work sits behind the cache. The keys hold no size, and the accessors use the default
 * sizes from the header.
 */
#include "game/art/burst_art.h"

#include "game/art/shapes.h"
#include "platform/render/procedural.h"
#include "platform/render/texture_library.h"

namespace Game::Art {

namespace {
namespace PA = Engine::ProceduralArt;
using Engine::Color;
}  // namespace

Engine::Bitmap PaintBurstDroplet(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float half = float(pixels) * 0.5f;
    PA::BallShading shading;
    // Slightly below white, so the highlight can still stand out from the body.
    shading.base = Color{0.93f, 0.93f, 0.93f, 1.f};
    shading.rimDarkening = 0.35f;
    shading.highlight = 0.9f;
    PA::DrawGlossyBall(b, {half, half}, half - 1.5f, shading);
    return b;
}

Engine::Bitmap PaintBurstRing(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float half = float(pixels) * 0.5f;
    const float radius = half - 1.5f;
    // A bright band with a soft glow falling off inwards.
    PA::StrokeRing(b, {half, half}, radius * 0.92f, radius * 0.3f, Color{1.f, 1.f, 1.f, 0.18f});
    // The strokes go from wide and faint to narrow and solid: at 128 pixels they are about 19, 10
    // and 5.6 wide, with alphas of 0.18, 0.45 and 1.
    PA::StrokeRing(b, {half, half}, radius * 0.96f, radius * 0.16f, Color{1.f, 1.f, 1.f, 0.45f});
    PA::StrokeRing(b, {half, half}, radius, radius * 0.09f, Color::White());
    return b;
}

Engine::Bitmap PaintBurstTwinkle(int pixels) {
    Engine::Bitmap b(pixels, pixels);
    const float half = float(pixels) * 0.5f;
    PA::AddGlow(b, {half, half}, half * 0.7f, Color{1.f, 1.f, 1.f, 0.55f});
    Shapes::FillSparkle(b, {half, half}, half * 0.95f, Color::White());
    return b;
}

Engine::TextureId BurstDroplet(Engine::Runtime& runtime) {
    // The lambda is needed because a plain function pointer would lose the default size argument.
    return Engine::TextureLibrary::Of(runtime).Texture("burst/droplet",
                                                       [] { return PaintBurstDroplet(); });
}

Engine::TextureId BurstRing(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("burst/ring",
                                                       [] { return PaintBurstRing(); });
}

Engine::TextureId BurstTwinkle(Engine::Runtime& runtime) {
    return Engine::TextureLibrary::Of(runtime).Texture("burst/twinkle",
                                                       [] { return PaintBurstTwinkle(); });
}

}  // namespace Game::Art
