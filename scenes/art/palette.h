#pragma once

#include "platform/engine/math.h"

// The game's colours.
namespace Scenes::Palette {

using Engine::Color;

inline constexpr Color kSkyTop = Color::FromBytes(255, 196, 222);
inline constexpr Color kSkyBottom = Color::FromBytes(168, 132, 246);
inline constexpr Color kBarTrack = Color::FromBytes(92, 52, 140, 200);
inline constexpr Color kBarFill = Color::FromBytes(255, 214, 64);
inline constexpr Color kTitle = Color::FromBytes(255, 255, 255);
inline constexpr Color kTitleShadow = Color::FromBytes(120, 56, 170, 160);
inline constexpr Color kBodyText = Color::FromBytes(255, 255, 255, 230);

// The first jelly colours, used for decoration before the levels bring their own.
inline constexpr Color kJellyPink = Color::FromBytes(255, 92, 160);
inline constexpr Color kJellyMint = Color::FromBytes(72, 214, 160);
inline constexpr Color kJellySky = Color::FromBytes(80, 170, 255);
inline constexpr Color kJellySun = Color::FromBytes(255, 190, 60);

}  // namespace Scenes::Palette
