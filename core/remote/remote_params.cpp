/*
 * Builds the fallback records that RemoteManager's getters hand to GetStruct. A field that a
 * function does not assign keeps the value its type gives it. Each call returns a new record, so
 * changing one result does not affect the next.
 */
#include "core/remote/remote_params.h"

// The built-in values the game uses whenever the remote configuration has none.
namespace KelvraCore::Remote {

// The area-expand times are filled in although that part is off. A remote record that turns it on
// must bring its own times, because GetStruct does not merge these in.
FreeButtonsRemoteParams FreeButtonsRemoteParams::Default() {
    FreeButtonsRemoteParams p;
    p.addJellyEnabled = true;
    p.addJellyFirstShowTime = 30;
    p.addJellyShowFrequency = 15;
    p.areaExpandEnabled = false;
    p.areaExpandFirstShowTime = 300;
    p.areaExpandShowFrequency = 60;
    return p;
}

SellMultiplierRemoteParams SellMultiplierRemoteParams::Default() {
    SellMultiplierRemoteParams p;
    p.enabled = true;
    p.type = TYPE_SINGLE;
    p.firstShowTime = 60;
    p.neededSellAmount = 300;
    p.roulettePinMoveTime = 0.8f;
    p.singleMultiplyAmount = 2.0f;
    return p;
}

// In the table below, the chance of the first choice falls from 90 in the first row to 3 in the
// last. When changing a row, keep its sum: the second is 70 + 22 + 8 = 100.
PossibilityFreeJellyRemoteParams PossibilityFreeJellyRemoteParams::Default() {
    PossibilityFreeJellyRemoteParams p;
    p.enabled = true;
    // The parentheses matter: this makes eight entries of 30, one for each row below, while braces
    // would make two entries, 8 and 30.
    p.frequencies = std::vector<int32_t>(8, 30);
    // Row k: the chances of each choice once the player has reached the k-th step; each sums to
    // 100 and leans further towards bigger jellies.
    p.possibilitiesByLevels = {
        {{90, 10, 0, 0, 0, 0, 0, 0}},  {{70, 22, 8, 0, 0, 0, 0, 0}},
        {{53, 35, 10, 2, 0, 0, 0, 0}}, {{28, 45, 20, 5, 2, 0, 0, 0}},
        {{14, 50, 25, 7, 4, 0, 0, 0}}, {{8, 30, 40, 13, 7, 2, 0, 0}},
        {{6, 15, 50, 15, 8, 4, 2, 0}}, {{3, 10, 44, 20, 10, 7, 4, 2}},
    };
    return p;
}

AdManagerRemoteParams AdManagerRemoteParams::Default() {
    AdManagerRemoteParams p;
    p.rewardedEnabled = true;
    return p;
}

SpinTheWheelOfferRemoteParams SpinTheWheelOfferRemoteParams::Default() {
    SpinTheWheelOfferRemoteParams p;
    p.enabled = true;
    p.offerFirstShowTimeThreshold = 180;
    p.offerFrequency = 300;
    return p;
}

// By default the three feature records name different levels: 2 here, 3 for the box with stick and
// 4 for the propeller.
ElevatorFeatureRemoteParams ElevatorFeatureRemoteParams::Default() {
    ElevatorFeatureRemoteParams p;
    p.enabledLevels = {2};
    p.moveDuration = 60;
    p.successMoveDurationMultiplier = 4.0f;
    p.successShowTime = 30;
    p.failedShowTime = 15;
    return p;
}

BoxWithStickFeatureRemoteParams BoxWithStickFeatureRemoteParams::Default() {
    BoxWithStickFeatureRemoteParams p;
    p.enabledLevels = {3};
    p.minStickLength = 3.75f;
    p.upVelocity = 1.0f;
    p.pullUnitPerAgent = 0.75f;
    return p;
}

// Both turn ranges keep their minimum below their maximum, 90 to 270 and 4 to 7. The add amounts
// include a loss and a zero, so code using them cannot assume a gain.
PropellerFeatureRemoteParams PropellerFeatureRemoteParams::Default() {
    PropellerFeatureRemoteParams p;
    p.enabledLevels = {4};
    p.turnValueMin = 90;
    p.turnValueMax = 270;
    p.turnSpeedMin = 4.0f;
    p.turnSpeedMax = 7.0f;
    p.addAmounts = {-1, 0, 1, 2};
    return p;
}

CreativeMenuRemoteParams CreativeMenuRemoteParams::Default() {
    return CreativeMenuRemoteParams{};  // creative mode stays off unless switched on remotely
}

RateUsRemoteParams RateUsRemoteParams::Default() {
    RateUsRemoteParams p;
    p.enabled = true;
    p.showTime = 120;
    return p;
}

}  // namespace KelvraCore::Remote
