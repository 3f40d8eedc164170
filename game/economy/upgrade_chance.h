#pragma once

#include "platform/engine/random.h"

namespace Game {

// The chance test of the upgrades: a chance c (0 to 1) passes when c > 0 and either c >= 1 or a
// uniform random value in [0, 1] is below c. Certain and impossible chances draw nothing.
inline bool PassesChance(float chance) {
    if (!(chance > 0.f)) return false;
    return chance >= 1.f || Engine::Random::Value() < chance;
}

}  // namespace Game
