#pragma once

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// The HUD's generated icons, painted once and shared. (The diamond is the selling art's.)
namespace Game::Art {

Engine::TextureId CoinIcon(Engine::Runtime& runtime);    // a gold coin with a "$" cut in
Engine::TextureId LevelBadge(Engine::Runtime& runtime);  // a rounded shield for the level
// A white disc with a darker rim and a shine, tinted by whoever draws it.
Engine::TextureId BadgeCircle(Engine::Runtime& runtime);
Engine::TextureId JellyPlusIcon(Engine::Runtime& runtime);  // a jelly with a plus: buy jellies
Engine::TextureId ExpandIcon(Engine::Runtime& runtime);     // four outward arrows: a bigger area
Engine::TextureId NextLevelIcon(Engine::Runtime& runtime);  // a flag: on to the next level

// The same icons in grey, for buttons the player cannot afford.
Engine::TextureId JellyPlusIconGrey(Engine::Runtime& runtime);
Engine::TextureId ExpandIconGrey(Engine::Runtime& runtime);
Engine::TextureId NextLevelIconGrey(Engine::Runtime& runtime);

}  // namespace Game::Art
