#pragma once

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// The chest on a stick: a wooden pole, the bolted hub it hangs from, a treasure chest shut and
// flung open, the warm halo that breathes while the chest can be opened and the white flash of
// its opening. Painted by code; the accessors paint once per renderer and share the texture
// (kNoTexture when nothing draws).
namespace Game::Art {

inline constexpr int kChestWidthPixels = 176;
inline constexpr int kChestHeightPixels = 160;
inline constexpr int kStickWidthPixels = 40;
inline constexpr int kStickHeightPixels = 256;
inline constexpr int kPivotPixels = 112;
inline constexpr int kChestGlowPixels = 192;

// A wooden pole along its height, lit from the left, with a rope binding at the bottom; it is
// stretched to the stick's length, so its grain runs lengthwise.
Engine::Bitmap PaintStick(int width = kStickWidthPixels, int height = kStickHeightPixels);
// A steel hub with a gold bolt on a bracket, the stick's pivot.
Engine::Bitmap PaintStickPivot(int pixels = kPivotPixels);
// The shut chest: a domed lid and a body of warm wood, gold bands and corners, a lock plate and
// the ring at the top centre it hangs by.
Engine::Bitmap PaintChestClosed(int width = kChestWidthPixels, int height = kChestHeightPixels);
// The same chest with its lid thrown back and gold light and coins spilling over the rim.
Engine::Bitmap PaintChestOpen(int width = kChestWidthPixels, int height = kChestHeightPixels);
// A soft warm halo (white-gold, tinted by its sprite).
Engine::Bitmap PaintChestGlow(int pixels = kChestGlowPixels);
// A white burst of light with a four-pointed star.
Engine::Bitmap PaintChestFlash(int pixels = kChestGlowPixels);

Engine::TextureId Stick(Engine::Runtime& runtime);
Engine::TextureId StickPivot(Engine::Runtime& runtime);
Engine::TextureId ChestClosed(Engine::Runtime& runtime);
Engine::TextureId ChestOpen(Engine::Runtime& runtime);
Engine::TextureId ChestGlow(Engine::Runtime& runtime);
Engine::TextureId ChestFlash(Engine::Runtime& runtime);

}  // namespace Game::Art
