#pragma once

namespace Game::Layers {

// The physics layers of the play area.
inline constexpr int kDefault = 0;
inline constexpr int kAgent = 8;
inline constexpr int kWall = 9;

}  // namespace Game::Layers
