/*
 * Supplies the upgrade effects as free functions and plugs them into the sale area, the group
 * manager and the play area. Connect stores the functions, not their results, so each call looks
 * up the upgrade instance again. An upgrade that is absent or not bought gives a neutral value.
 */
#include "game/major_upgrades/major_upgrade_effects.h"

#include "game/agents/agent_group_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/major_upgrades/major_upgrade_kinds.h"

namespace Game::MajorUpgrades {
namespace {

// Tests the instance before IsActivated, so an upgrade missing from the scene gives 0 just like an
// unbought one.
template <class T>
float ActiveChance() {
    const T* kind = T::Instance();
    return kind && kind->IsActivated() ? kind->Chance01() : 0.f;
}

}  // namespace

float FreeColoringChance01() {
    return ActiveChance<MajorUpgradeAddJellyFreeColoringChance>();
}
float FreeLevelingChance01() {
    return ActiveChance<MajorUpgradeAddJellyFreeLevelingChance>();
}
float BonusDiamondChance01() {
    return ActiveChance<MajorUpgradeBonusDiamondChance>();
}
float CriticalSellChance01() {
    return ActiveChance<MajorUpgradeCriticalSellChance>();
}

// Leaves out IsActivated because the locked multiplier already holds its first level's value. With
// no instance or a value of 0 it returns 1, which leaves a product unchanged.
float CriticalSellMultiplierValue() {
    const auto* kind = MajorUpgradeCriticalSellMultiplier::Instance();
    return kind && kind->Multiplier() > 0.f ? kind->Multiplier() : 1.f;
}

float ExpandCostDiscount01() {
    const auto* kind = MajorUpgradeExpandCostDiscount::Instance();
    return kind && kind->IsActivated() ? kind->Percent01() : 0.f;
}

// Each target is optional; one that is missing is skipped and the others are still connected.
void MajorUpgradeEffects::Connect() {
    if (auto* sale = SellAreaManager::Instance()) {
        sale->criticalSellChance = CriticalSellChance01;
        sale->criticalSellMultiplier = CriticalSellMultiplierValue;
        sale->bonusDiamondChance = BonusDiamondChance01;
    }
    if (auto* groups = AgentGroupManager::Instance()) {
        groups->freeColoringChance = FreeColoringChance01;
        groups->freeLevelingChance = FreeLevelingChance01;
    }
    if (auto* area = AreaExpandingManager::Instance())
        area->expandCostDiscount = ExpandCostDiscount01;
}

}  // namespace Game::MajorUpgrades
