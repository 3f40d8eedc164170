/*
 * Keeps one level index per upgrade key in the save data, with LOCKED (-1) returned for a key the
 * dictionary lacks.
 */
#include "game/major_upgrades/major_upgrades_save.h"

#include "core/save/feature_save_impl.h"

template class KelvraCore::Save::FeatureSave<Game::MajorUpgrades::MajorUpgradesSaveData,
                                             KelvraCore::Save::SaveKeys::MajorUpgrades>;

namespace Game::MajorUpgrades {

MajorUpgradesSave::MajorUpgradesSave() : FeatureSave(MajorUpgradesSaveData{}) {}

int32_t MajorUpgradesSave::GetLevelIndex(MajorUpgradeKey key) const {
    int32_t index = LOCKED;
    // The lookup's success decides the answer, so whatever a miss leaves in index is ignored.
    return _saveData.majorUpgradesLevelIndexes.TryGetValue(key, index) ? index : LOCKED;
}

void MajorUpgradesSave::SetLevelIndex(MajorUpgradeKey key, int32_t levelIndex) {
    _saveData.majorUpgradesLevelIndexes.Set(key, levelIndex);
    Save();
}

}  // namespace Game::MajorUpgrades
