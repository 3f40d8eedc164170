#pragma once

#include "game/art/jelly_look.h"
#include "platform/engine/math.h"
#include "platform/render/renderer.h"

// Paints the jellies: a shaded glossy ball in the look's colour with a cute face and the mark of
// its leveling index.
namespace Game::Art {

inline constexpr int kJellyTexturePixels = 128;
inline constexpr int kJellyIconPixels = 96;

// How the picture is drawn for its size on screen: far away (small) jellies keep their face and
// mark, drawn bolder and with fewer fine details, so every level still reads at every zoom.
enum class JellyDetail { Full = 0, Simple = 1, Tiny = 2 };

// Into an existing picture, centred at `centre` with radius `radius` (pixels).
void PaintJellyInto(Engine::Bitmap& bitmap, Engine::Vector2 centre, float radius,
                    const JellyLook& look, JellyDetail detail = JellyDetail::Full);
// A square texture with the ball filling it (a pixel or two of room for the soft edge).
Engine::Bitmap PaintJelly(const JellyLook& look, int pixels = kJellyTexturePixels,
                          JellyDetail detail = JellyDetail::Full);
// The UI picture: the jelly as a sticker with a white border and a soft shadow.
Engine::Bitmap PaintJellyIcon(const JellyLook& look, int pixels = kJellyIconPixels);

}  // namespace Game::Art
