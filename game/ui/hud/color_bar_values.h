#pragma once

#include "platform/render/renderer.h"

namespace Game {

// What the HUD's colour-progress bar shows: how full it is, the number of colours reached since
// the level began, and the picture of the colour that comes next.
struct ColorBarValues {
    bool visible = false;  // hidden once every colour is unlocked
    float percentage = 0.f;
    int currentLevel = 0;
    Engine::TextureId nextLevelSprite = Engine::kNoTexture;

    bool operator==(const ColorBarValues&) const = default;
};

}  // namespace Game
