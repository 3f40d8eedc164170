#pragma once

#include <cstdint>
#include <string>

namespace KelvraCore::Vibrations {

// What the game vibrates for; each has one configuration asset.
enum class VibrationKeys : int32_t {
    Merge = 0,
    Sell = 1,
    UIButton = 2,
    ElevatorCollect = 3,
    FeatureSuccess = 4,
    ChestTouch = 5,
};

// The key's name as written in the code, or its number when it has none.
std::string EnumName(VibrationKeys key);

}  // namespace KelvraCore::Vibrations
