#pragma once

#include "platform/engine/math.h"
#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// The tutorials' pictures: the pointing hand, its soft shadow, and the glow that pulses behind a
// highlighted button. Painted by code once per renderer and shared.
namespace Game::Art {

inline constexpr int kPointingHandPixels = 256;

// Where the fingertip is in the hand's picture, as a fraction of its size from the top left.
inline constexpr Engine::Vector2 kFingertip{0.31f, 0.05f};

// A white gloved hand with the index finger pointing up, outlined in deep violet so it reads on
// the light tray and on the jellies alike.
Engine::Bitmap PaintPointingHand(int pixels = kPointingHandPixels);
// The hand's silhouette in soft, see-through black, for its shadow on the play area.
Engine::Bitmap PaintHandShadow(int pixels = kPointingHandPixels);
// The same hand upside down, pointing at a button from above.
Engine::Bitmap PaintPointingHandDown(int pixels = kPointingHandPixels);
// Warm light around a rounded button that a tutorial points at: brightest on the button's
// outline, `spread` pixels inside the picture's edge, fading outwards; the face stays clear.
Engine::Bitmap PaintHintGlow(int width, int height, float cornerRadius, float spread);

Engine::TextureId PointingHand(Engine::Runtime& runtime);
Engine::TextureId HandShadow(Engine::Runtime& runtime);
Engine::TextureId PointingHandDown(Engine::Runtime& runtime);
Engine::TextureId HintGlow(Engine::Runtime& runtime, int width, int height, float cornerRadius,
                           float spread);

}  // namespace Game::Art
