#pragma once

#include "platform/engine/object.h"

namespace Game::MajorUpgrades {

// Hands the bought upgrades' effects to the parts of play they change: the purchase's two free
// groups, the sale's critical income and bonus diamonds, and the expansion's discount. Each
// effect reads the upgrade at the moment it is used, so a purchase on the page applies at once.
class MajorUpgradeEffects : public Engine::Component {
public:
    // Connects whatever of the sale area, the group manager and the play area is in the scene.
    static void Connect();

protected:
    void Start() override { Connect(); }
};

// The effect values as the seams read them: 0 (or the plain multiplier) while not bought.
float FreeColoringChance01();
float FreeLevelingChance01();
float BonusDiamondChance01();
float CriticalSellChance01();
float CriticalSellMultiplierValue();
float ExpandCostDiscount01();

}  // namespace Game::MajorUpgrades
