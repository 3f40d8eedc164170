/*
 * Gives each vibration key a readable name for log lines and error messages.
 */
#include "core/vibrations/vibration_keys.h"

namespace KelvraCore::Vibrations {

std::string EnumName(VibrationKeys key) {
    switch (key) {
        case VibrationKeys::Merge:
            return "Merge";
        case VibrationKeys::Sell:
            return "Sell";
        case VibrationKeys::UIButton:
            return "UIButton";
        case VibrationKeys::ElevatorCollect:
            return "ElevatorCollect";
        case VibrationKeys::FeatureSuccess:
            return "FeatureSuccess";
        case VibrationKeys::ChestTouch:
            return "ChestTouch";
    }
    // Reached only by a number outside the enumerators, such as one cast from an integer: 9 gives
    // "9".
    return std::to_string(static_cast<int32_t>(key));
}

}  // namespace KelvraCore::Vibrations
