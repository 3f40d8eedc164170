#pragma once

#include <cstdint>
#include <string>

namespace Game::MajorUpgrades {

// The seven permanent upgrades. The numbers are saved; the names are reported to analytics.
enum class MajorUpgradeKey : int32_t {
    AddJellyAutoBuy = 0,
    AddJellyFreeColoringChance = 1,
    AddJellyFreeLevelingChance = 2,
    BonusDiamondChance = 3,
    CriticalSellChance = 4,
    CriticalSellMultiplier = 5,
    ExpandCostDiscount = 6,
};

// The key's name as written in the code, or its number when it has none.
inline std::string EnumName(MajorUpgradeKey key) {
    switch (key) {
        case MajorUpgradeKey::AddJellyAutoBuy:
            return "AddJellyAutoBuy";
        case MajorUpgradeKey::AddJellyFreeColoringChance:
            return "AddJellyFreeColoringChance";
        case MajorUpgradeKey::AddJellyFreeLevelingChance:
            return "AddJellyFreeLevelingChance";
        case MajorUpgradeKey::BonusDiamondChance:
            return "BonusDiamondChance";
        case MajorUpgradeKey::CriticalSellChance:
            return "CriticalSellChance";
        case MajorUpgradeKey::CriticalSellMultiplier:
            return "CriticalSellMultiplier";
        case MajorUpgradeKey::ExpandCostDiscount:
            return "ExpandCostDiscount";
    }
    return std::to_string(static_cast<int32_t>(key));
}

}  // namespace Game::MajorUpgrades
