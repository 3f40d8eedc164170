#pragma once

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// The pictures of a merge burst, painted white so that one texture takes any level's colour as
// its tint: a glossy jelly droplet, a soft shock ring and a four-pointed twinkle.
namespace Game::Art {

Engine::Bitmap PaintBurstDroplet(int pixels = 48);
Engine::Bitmap PaintBurstRing(int pixels = 128);
Engine::Bitmap PaintBurstTwinkle(int pixels = 48);

Engine::TextureId BurstDroplet(Engine::Runtime& runtime);
Engine::TextureId BurstRing(Engine::Runtime& runtime);
Engine::TextureId BurstTwinkle(Engine::Runtime& runtime);

}  // namespace Game::Art
