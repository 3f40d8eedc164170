#include "game/major_upgrades/major_upgrade_config.h"

#include <cstddef>
#include <utility>

namespace Game::MajorUpgrades {
namespace {

using KelvraCore::Remote::CostValuePair;
using KelvraCore::Remote::MajorUpgradeRemoteParams;

// Diamond prices of the steps after the unlock (entry 0's price is never paid). The first step
// costs what a few minutes of the first level's sales bring; the last ones take hours of play.
std::vector<CostValuePair> Ladder(std::vector<float> values, std::vector<int32_t> costs) {
    std::vector<CostValuePair> pairs;
    for (std::size_t i = 0; i < values.size(); ++i)
        pairs.push_back({values[i], i < costs.size() ? costs[i] : 0});
    return pairs;
}

MajorUpgradeConfig Make(MajorUpgradeKey key, int32_t unlockingCost, std::vector<float> values,
                        std::vector<int32_t> costs) {
    MajorUpgradeConfig config;
    config.key = key;
    config.remoteConfigKey = "MajorUpgrade_" + EnumName(key);
    config.defaultRemoteParams =
        MajorUpgradeRemoteParams{true, unlockingCost, Ladder(std::move(values), std::move(costs))};
    return config;
}

std::vector<MajorUpgradeConfig> Build() {
    using K = MajorUpgradeKey;
    const std::vector<int32_t> seven{0, 5, 12, 25, 45, 80, 130};
    const std::vector<int32_t> eight{0, 5, 10, 20, 35, 60, 100, 160};
    return {
        // seconds between automatic purchases
        Make(K::AddJellyAutoBuy, 150, {5.f, 4.f, 3.5f, 3.f, 2.5f, 2.f, 1.5f, 1.f}, eight),
        // percent
        Make(K::AddJellyFreeColoringChance, 60, {5.f, 7.5f, 10.f, 12.5f, 15.f, 20.f, 25.f}, seven),
        Make(K::AddJellyFreeLevelingChance, 400, {2.f, 3.f, 4.f, 5.f, 6.5f, 8.f, 10.f}, seven),
        Make(K::BonusDiamondChance, 1000, {5.f, 7.5f, 10.f, 12.5f, 15.f, 20.f, 25.f}, seven),
        Make(K::CriticalSellChance, 250, {5.f, 7.5f, 10.f, 12.5f, 15.f, 20.f, 25.f}, seven),
        // times the sale's money
        Make(K::CriticalSellMultiplier, 600, {2.f, 2.5f, 3.f, 3.5f, 4.f, 5.f},
             {0, 8, 20, 40, 70, 120}),
        // percent off the expansion price
        Make(K::ExpandCostDiscount, 1500, {5.f, 7.5f, 10.f, 12.5f, 15.f, 20.f},
             {0, 8, 20, 40, 70, 120}),
    };
}

}  // namespace

const std::vector<MajorUpgradeConfig>& DefaultMajorUpgradeConfigs() {
    static const std::vector<MajorUpgradeConfig> configs = Build();
    return configs;
}

const MajorUpgradeConfig& DefaultMajorUpgradeConfig(MajorUpgradeKey key) {
    for (const MajorUpgradeConfig& config : DefaultMajorUpgradeConfigs())
        if (config.key == key) return config;
    return DefaultMajorUpgradeConfigs().front();
}

}  // namespace Game::MajorUpgrades
