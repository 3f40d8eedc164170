#pragma once

#include <cstdint>

namespace Game {

// Which blocking UI is coming up or going away.
enum class UIOnOffKeys : int32_t { None = 0, Settings = 1, LevelEnd = 2, PopUp = 3 };

struct UIOnOffParams {
    bool IsUIOn = false;
    UIOnOffKeys Keys = UIOnOffKeys::None;
};

}  // namespace Game
