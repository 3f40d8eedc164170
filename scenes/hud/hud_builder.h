#pragma once

#include "platform/engine/runtime.h"

namespace Scenes {

// The in-game HUD canvas: level, money and diamonds, the colour progress bar, the level bar,
// the buying buttons and the jelly count; and the settings canvas with its gear over it.
void BuildInGameHud(Engine::Runtime& runtime);

// The template of one level-bar piece.
inline constexpr const char* kLevelBarPieceTemplate = "Game/UI/LevelBarPiece";
void RegisterHudTemplates(Engine::Resources& resources);

}  // namespace Scenes
