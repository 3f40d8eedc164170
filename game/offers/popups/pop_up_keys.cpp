/*
 * Spells a pop-up key as the text used in logs and analytics.
 */
#include "game/offers/popups/pop_up_keys.h"

namespace Game::PopUp {

std::string EnumName(PopUpKeys key) {
    // There is no default case, so a compiler can warn when a new key has no name here.
    switch (key) {
        case PopUpKeys::None:
            return "None";
        case PopUpKeys::SellMultiplierRoulette:
            return "SellMultiplierRoulette";
        case PopUpKeys::SellMultiplierSingle:
            return "SellMultiplierSingle";
        case PopUpKeys::ElevatorFeature:
            return "ElevatorFeature";
        case PopUpKeys::BoxWithStickFeature:
            return "BoxWithStickFeature";
        case PopUpKeys::PropellerFeature:
            return "PropellerFeature";
        case PopUpKeys::SpinTheWheelOffer:
            return "SpinTheWheelOffer";
    }
    // Reached by a value outside the enum: static_cast<PopUpKeys>(3) gives "3".
    return std::to_string(static_cast<int32_t>(key));
}

}  // namespace Game::PopUp
