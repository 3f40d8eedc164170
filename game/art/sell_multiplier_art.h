#pragma once

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

// The sell-multiplier offer's generated pictures, painted once and shared. Tinted pieces are
// painted in white and greys, so the colour comes from whoever draws them.
namespace Game::Art {

// The roulette's geometry in texture pixels: a segment's outer and inner radius, and the picture
// sizes that follow from them. The dial's centre is the segment's and the plate's pivot.
inline constexpr float kRouletteOuterRadius = 400.f;
inline constexpr float kRouletteInnerRadius = 150.f;
inline constexpr float kRoulettePlateRadius = 446.f;
inline constexpr float kRoulettePlateBelow = 70.f;  // how far the plate reaches below the centre

struct PictureSize {
    int width = 0;
    int height = 0;
};
// One segment of spanDegrees, pointing up, its tip of the fan (the dial's centre) at the middle
// of its bottom edge.
PictureSize RouletteSegmentSize(float spanDegrees);
Engine::TextureId RouletteSegment(Engine::Runtime& runtime, float spanDegrees);
// The dial's backing: a half disc with a rim of lights; the centre at x = width / 2 and
// kRoulettePlateBelow pixels above the bottom edge.
PictureSize RoulettePlateSize();
Engine::TextureId RoulettePlate(Engine::Runtime& runtime);
// The pin: a needle pointing up whose turning point is kRoulettePinPivot of the height above the
// bottom edge.
inline constexpr float kRoulettePinPivot = 0.12f;
PictureSize RoulettePinSize();
Engine::TextureId RoulettePin(Engine::Runtime& runtime);
Engine::TextureId RouletteHub(Engine::Runtime& runtime);  // a gold cap over the pin's foot

// Soft rays round a centre, white fading out: the glow behind a reward.
Engine::TextureId SunRays(Engine::Runtime& runtime);
// A round gold starburst badge for a multiplier ("x2" is written over it).
Engine::TextureId MultiplierBadge(Engine::Runtime& runtime);

}  // namespace Game::Art
