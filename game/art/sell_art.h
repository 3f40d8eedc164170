#pragma once

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// The pictures of selling: the sell circle on the play area, the diamond icon of the income
// texts, and the pill-shaped plates behind the tip and the banner. Painted by code; the accessors
// paint once per renderer and share the texture (kNoTexture when nothing draws).
namespace Game::Art {

inline constexpr int kSellCirclePixels = 256;
inline constexpr int kDiamondPixels = 96;

// A glowing drop zone: a soft mint disc inside a bright double ring with a gold coin and a "$"
// in the middle. The ring's outer edge touches the picture's edge.
Engine::Bitmap PaintSellCircle(int pixels = kSellCirclePixels);
// A faceted cyan gem, pointing down, with a white glint.
Engine::Bitmap PaintDiamond(int pixels = kDiamondPixels);
// A white rounded pill of the given size (tinted when drawn); the ends are half circles.
Engine::Bitmap PaintPill(int width, int height);

Engine::TextureId SellCircle(Engine::Runtime& runtime);
Engine::TextureId DiamondIcon(Engine::Runtime& runtime);
// A pill painted at the aspect of its use, so its round ends stay round.
Engine::TextureId Pill(Engine::Runtime& runtime, int width, int height);

}  // namespace Game::Art
