#pragma once

#include <array>
#include <optional>

// The developer benchmark scenes, one definition for the cheats canvas in the game and for the
// frame benchmark under bench/, so that the figures measured there are what a developer watches
// in the game. Each scene is named by its rough jelly count (450 to 950): one group each of
// levels 1, 2, 4, 6 and 8, then K coloured basic groups.
namespace Game::BenchmarkScenes {

inline constexpr std::array<int, 6> SCENES{450, 550, 650, 750, 850, 950};
inline constexpr std::array<int, 5> LEVELING_GROUPS{1, 2, 4, 6, 8};
// Colouring level of a benchmark: every colour of the level is in reach.
inline constexpr int COLORING_LEVEL = 999;
inline constexpr int TARGET_FRAME_RATE = 120;

// K, the coloured groups of the scene; none when the number names no scene.
std::optional<int> ColoredGroupCount(int scene);
inline bool IsScene(int scene) {
    return ColoredGroupCount(scene).has_value();
}

// What every benchmark runs in: no selling and no merging (the crowd stays as built), every
// colour reached and the play area at its largest. Needs the game scene's managers.
void PrepareGameScene();

// Replaces the play area's groups with the scene's: all groups destroyed, then the levelled
// groups, then K coloured ones. False (logged) for a number that names no scene.
bool Build(int scene);

}  // namespace Game::BenchmarkScenes
