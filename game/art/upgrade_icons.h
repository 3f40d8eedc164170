#pragma once

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// Generated icons of the upgrade page's rows that have no HUD icon to borrow.
namespace Game::Art {

// A bronze jelly with a green arrow up: purchases that come a level higher.
Engine::TextureId LevelUpJellyIcon(Engine::Runtime& runtime);
// Two gold coins under a pink "x" badge: a sale's money multiplied.
Engine::TextureId IncomeMultiplierIcon(Engine::Runtime& runtime);

}  // namespace Game::Art
