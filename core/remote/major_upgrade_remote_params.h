#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/json/fields.h"

// The remote parameters of one major upgrade. Their key and built-in value are not in the code:
// each upgrade's configuration asset names its remote key and carries its default.
namespace KelvraCore::Remote {

// One level of an upgrade: its value, and the diamond price of reaching it from the level before.
struct CostValuePair {
    float value = 0.f;
    int32_t cost = 0;

    bool operator==(const CostValuePair&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Json::Field{"value", &CostValuePair::value},
                          Engine::Json::Field{"cost", &CostValuePair::cost}};
    }
};

struct MajorUpgradeRemoteParams {
    bool enabled = false;
    int32_t unlockingCost = 0;  // money
    std::vector<CostValuePair> upgradeCostValuePairs;

    bool operator==(const MajorUpgradeRemoteParams&) const = default;
    static constexpr auto JsonFields() {
        using R = MajorUpgradeRemoteParams;
        return std::tuple{Engine::Json::Field{"enabled", &R::enabled},
                          Engine::Json::Field{"unlockingCost", &R::unlockingCost},
                          Engine::Json::Field{"upgradeCostValuePairs", &R::upgradeCostValuePairs}};
    }
};

}  // namespace KelvraCore::Remote
