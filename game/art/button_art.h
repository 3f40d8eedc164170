#pragma once

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// The pictures of the pressable buttons. Faces, slabs and outlines are white rounded rectangles
// drawn nine-sliced, so one picture serves every size and the button's colour is the tint; the
// face carries its own soft shading and a glossy band. Icons are white and tinted too, except
// the multiplier badge, which is drawn in its own colours.
namespace Game::Art {

inline constexpr int kButtonPixels = 128;
// Corner radius and nine-slice border of the rounded pictures, in texture pixels.
inline constexpr float kButtonCornerPixels = 36.f;
inline constexpr float kButtonSliceBorder = 44.f;
inline constexpr int kIconPixels = 64;

Engine::Bitmap PaintButtonFace();
Engine::Bitmap PaintButtonSlab();
// A small film camera: the rewarded-video mark.
Engine::Bitmap PaintVideoIcon();
// A round red sticker with a white rim, for "x3" and the like.
Engine::Bitmap PaintMultiplierBadge();
// The switch's round handle with a soft shadow under it.
Engine::Bitmap PaintToggleKnob();

// The same pictures as shared textures (kNoTexture without a renderer).
Engine::TextureId ButtonFaceTexture(Engine::Runtime& runtime);
Engine::TextureId ButtonSlabTexture(Engine::Runtime& runtime);
Engine::TextureId VideoIconTexture(Engine::Runtime& runtime);
Engine::TextureId MultiplierBadgeTexture(Engine::Runtime& runtime);
Engine::TextureId ToggleKnobTexture(Engine::Runtime& runtime);

// The slice multiplier that draws the rounded pictures with corners of that many canvas units.
float SliceMultiplierForCorner(float cornerUnits);
// The usual corner of a button `height` units tall: a quarter of it, at most 36 units.
float ButtonSliceMultiplier(float height);

}  // namespace Game::Art
