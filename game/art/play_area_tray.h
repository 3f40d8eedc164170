#pragma once

#include "platform/render/renderer.h"

// The play area's tray: a soft rounded basin the jellies sit in. It is painted with fixed-size
// corners and edges (kTrayBorderPixels on every side) around a plain middle, so it can be drawn
// nine-sliced at any size, or scaled uniformly with the area.
namespace Game::Art {

inline constexpr int kTrayPixels = 256;
inline constexpr int kTrayBorderPixels = 48;

Engine::Bitmap PaintPlayAreaTray(int width = kTrayPixels, int height = kTrayPixels);

}  // namespace Game::Art
