#pragma once

namespace Scenes {

// The build order: the loading scene comes first, the game scene right after it.
inline constexpr int kLoadingScene = 0;
inline constexpr int kGameScene = 1;

}  // namespace Scenes
