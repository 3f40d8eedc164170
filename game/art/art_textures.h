#pragma once

#include "game/art/jelly_look.h"
#include "game/art/jelly_painter.h"
#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// The game's generated pictures as textures: painted the first time they are asked for and shared
// afterwards. Without a renderer (tests, headless runs that do not draw) they are kNoTexture.
namespace Game::Art {

Engine::TextureId JellyTexture(Engine::Runtime& runtime, const JellyLook& look,
                               int pixels = kJellyTexturePixels,
                               JellyDetail detail = JellyDetail::Full);
Engine::TextureId JellyIcon(Engine::Runtime& runtime, const JellyLook& look);
Engine::TextureId PlayAreaTray(Engine::Runtime& runtime);

}  // namespace Game::Art
