#pragma once

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// The generated pictures of the feature pop-ups, painted once and shared.
namespace Game::Art {

// Basic jellies of several colours huddled on one sticker: "a jelly of whatever colour comes",
// for gifts whose colour is only chosen when the group is made.
Engine::TextureId AnyColorJellyIcon(Engine::Runtime& runtime);
// Three gold stars in an arc, the middle one raised and larger: a feature well done.
Engine::TextureId CelebrationStars(Engine::Runtime& runtime);
// A warm white glow fading to nothing at its edge, to set a gift apart from the card.
Engine::TextureId GiftGlow(Engine::Runtime& runtime);

}  // namespace Game::Art
