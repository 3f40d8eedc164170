#include "game/major_upgrades/major_upgrade_config.h"

#include <cstddef>
#include <utility>

namespace Game::MajorUpgrades {
namespace {

using KelvraCore::Remote::CostValuePair;
using KelvraCore::Remote::MajorUpgradeRemoteParams;

// Pairs from values and the diamond prices of reaching them (entry 0's price is never paid).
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
    // The autoplayer's first hour brings about 1650 diamonds, about 500 of them in the first
    // level: each first step is a few minutes' sales, and all seven ladders take about ten hours.
    const std::vector<int32_t> seven{0, 30, 80, 160, 300, 500, 800};
    const std::vector<int32_t> eight{0, 25, 60, 120, 220, 380, 600, 900};
    const std::vector<int32_t> dear{0, 45, 120, 240, 450, 750};
    // The unlocks are paid in the level's money, which also buys the area's expansions and the
    // way to the next level (about 30K on every level): the first unlock comes after the first
    // expansions, and the dearest is a fifth of the way to the next level, so a player who
    // spends a share of each level's purse unlocks about one a level.
    return {
        // seconds between automatic purchases
        Make(K::AddJellyAutoBuy, 1500, {5.f, 4.f, 3.5f, 3.f, 2.5f, 2.f, 1.5f, 1.f}, eight),
        // percent
        Make(K::AddJellyFreeColoringChance, 1000, {5.f, 7.5f, 10.f, 12.5f, 15.f, 20.f, 25.f},
             seven),
        Make(K::AddJellyFreeLevelingChance, 3000, {2.f, 3.f, 4.f, 5.f, 6.5f, 8.f, 10.f}, seven),
        Make(K::BonusDiamondChance, 5000, {5.f, 7.5f, 10.f, 12.5f, 15.f, 20.f, 25.f}, seven),
        Make(K::CriticalSellChance, 2000, {5.f, 7.5f, 10.f, 12.5f, 15.f, 20.f, 25.f}, seven),
        // times the sale's money
        Make(K::CriticalSellMultiplier, 4000, {2.f, 2.5f, 3.f, 3.5f, 4.f, 5.f}, dear),
        // percent off the expansion price
        Make(K::ExpandCostDiscount, 6000, {5.f, 7.5f, 10.f, 12.5f, 15.f, 20.f}, dear),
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
