#pragma once

#include <cstdint>
#include <string>

namespace Game::PopUp {

// Every pop-up of the game. The names are also what analytics reports as the pop-up's name.
enum class PopUpKeys : int32_t {
    None = 0,
    SellMultiplierRoulette = 4,
    SellMultiplierSingle = 5,
    ElevatorFeature = 6,
    BoxWithStickFeature = 7,
    PropellerFeature = 9,
    SpinTheWheelOffer = 10,
};

std::string EnumName(PopUpKeys key);

}  // namespace Game::PopUp
