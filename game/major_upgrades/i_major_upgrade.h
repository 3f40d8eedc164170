#pragma once

#include <cstdint>
#include <functional>

#include "game/major_upgrades/major_upgrade_key.h"

namespace Game::MajorUpgrades {

// What the upgrade page needs of every upgrade.
class IMajorUpgrade {
public:
    // Stores a new level index (the page's save).
    using SetLevelIndexCallback = std::function<void(MajorUpgradeKey, int32_t)>;

    virtual ~IMajorUpgrade() = default;
    virtual MajorUpgradeKey Key() const = 0;
    virtual bool IsDisabled() const = 0;
    virtual void Init(int32_t levelIndex, SetLevelIndexCallback setLevelIndex) = 0;
    virtual int32_t UnlockingCost() const = 0;
    virtual void SetSiblingIndex(int index) = 0;
};

}  // namespace Game::MajorUpgrades
