#pragma once

#include <cstdint>
#include <tuple>

#include "core/helpers/serializable_dictionary.h"
#include "core/save/feature_save.h"
#include "core/save/save_keys.h"
#include "game/major_upgrades/major_upgrade_key.h"
#include "platform/json/fields.h"

namespace Game::MajorUpgrades {

// The level index of every upgrade bought so far; an upgrade not in it is still locked.
struct MajorUpgradesSaveData {
    KelvraCore::Helpers::SerializableDictionary<MajorUpgradeKey, int32_t> majorUpgradesLevelIndexes;

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        using R = MajorUpgradesSaveData;
        return std::tuple{Field{"majorUpgradesLevelIndexes", &R::majorUpgradesLevelIndexes}};
    }
};

// The upgrades' record in the save store, the same for every level. Each change is stored at
// once, so an upgrade paid for is never lost to a quit.
class MajorUpgradesSave
    : public KelvraCore::Save::FeatureSave<MajorUpgradesSaveData,
                                           KelvraCore::Save::SaveKeys::MajorUpgrades> {
public:
    static constexpr int32_t LOCKED = -1;

    MajorUpgradesSave();

    // The stored level index, or LOCKED.
    int32_t GetLevelIndex(MajorUpgradeKey key) const;
    // Stores the level index and saves.
    void SetLevelIndex(MajorUpgradeKey key, int32_t levelIndex);
};

}  // namespace Game::MajorUpgrades
