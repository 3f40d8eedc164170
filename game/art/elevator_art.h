#pragma once

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// The elevator's pictures: its shaft along the play area's left side, the cabin (a body painted
// in greys so the wish colour can tint it, and the untinted trim drawn over it: roof, floor and a
// window for the wished jelly), and the gift shown once a ride's wishes are delivered. Painted
// by code; the accessors paint once per renderer and share the texture (kNoTexture when nothing
// draws).
namespace Game::Art {

inline constexpr int kCabinWidthPixels = 152;
inline constexpr int kCabinHeightPixels = 208;
inline constexpr int kShaftWidthPixels = 160;
inline constexpr int kShaftHeightPixels = 720;
inline constexpr int kGiftPixels = 128;

// The cabin's body: a rounded box shaded from white at the top to light grey at the bottom, so a
// tint gives a lit box of that colour.
Engine::Bitmap PaintElevatorCabinBody(int width = kCabinWidthPixels,
                                      int height = kCabinHeightPixels);
// Drawn over the tinted body at the same size: a steel roof with a lamp, a floor bar, side
// rails and a bright window in the upper half where the wished jelly shows.
Engine::Bitmap PaintElevatorCabinTrim(int width = kCabinWidthPixels,
                                      int height = kCabinHeightPixels);
// The shaft: a dark glassy channel between two steel rails with cross braces and a pulley on top.
Engine::Bitmap PaintElevatorShaft(int width = kShaftWidthPixels, int height = kShaftHeightPixels);
// A wrapped present with a gold ribbon and bow, and a sparkle.
Engine::Bitmap PaintGiftBox(int pixels = kGiftPixels);

Engine::TextureId ElevatorCabinBody(Engine::Runtime& runtime);
Engine::TextureId ElevatorCabinTrim(Engine::Runtime& runtime);
Engine::TextureId ElevatorShaft(Engine::Runtime& runtime);
Engine::TextureId GiftBox(Engine::Runtime& runtime);

}  // namespace Game::Art
