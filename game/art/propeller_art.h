#pragma once

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// The propeller's pictures: the long arm that swings over the play area, the hub it turns on,
// the round badge of each point (painted in whites and greys so each point's colour tints it),
// and the soft flash a point gives when it catches a group. Painted by code; the accessors paint
// once per renderer and share the texture (kNoTexture when nothing draws).
namespace Game::Art {

inline constexpr int kPropellerArmWidthPixels = 768;
inline constexpr int kPropellerArmHeightPixels = 64;
inline constexpr int kPropellerHubPixels = 160;
inline constexpr int kPropellerBadgePixels = 128;
inline constexpr int kPropellerFlashPixels = 128;

// A candy-striped bar with rounded ends, a dark rim and a light edge along its top, so it reads
// as one solid arm against the tray.
Engine::Bitmap PaintPropellerArm(int width = kPropellerArmWidthPixels,
                                 int height = kPropellerArmHeightPixels);
// A steel cap with a bright bolt in the middle and four rivets.
Engine::Bitmap PaintPropellerHub(int pixels = kPropellerHubPixels);
// A glossy disc with a white rim and a dark outline, for the point's colour to tint.
Engine::Bitmap PaintPropellerBadge(int pixels = kPropellerBadgePixels);
// A white glow with a bright ring, tinted and faded by the catch animation.
Engine::Bitmap PaintPropellerFlash(int pixels = kPropellerFlashPixels);

Engine::TextureId PropellerArm(Engine::Runtime& runtime);
Engine::TextureId PropellerHub(Engine::Runtime& runtime);
Engine::TextureId PropellerBadge(Engine::Runtime& runtime);
Engine::TextureId PropellerFlash(Engine::Runtime& runtime);

}  // namespace Game::Art
