/*
 * Changes the offer's record in memory and ends each change with Save, so no setter leaves a
 * change unsaved.
 */
#include "game/economy/sell_multiplier/sell_multiplier_save.h"

#include "core/save/feature_save_impl.h"

template class KelvraCore::Save::FeatureSave<Game::SellMultiplierSaveData,
                                             KelvraCore::Save::SaveKeys::SellMultiplier>;

namespace Game {

SellMultiplierSave::SellMultiplierSave(int32_t level)
    : FeatureSave(SellMultiplierSaveData{}, KelvraCore::Save::SaveParams(level, VARIANT)) {}

void SellMultiplierSave::SetCurrentSoldCount(int32_t count) {
    _saveData.currentSoldCount = count;
    Save();
}

void SellMultiplierSave::Hold(double money, int64_t diamond, int32_t levelingIndex) {
    _saveData.lastMoney = money;
    _saveData.lastDiamond = diamond;
    _saveData.lastLevelingIndex = levelingIndex;
    Save();
}

void SellMultiplierSave::Reset() {
    // The fresh record's leveling index is NO_PENDING, which is what HasPendingSale tests.
    // Clearing the money alone would leave the sale counted as held.
    _saveData = SellMultiplierSaveData{};
    Save();
}

}  // namespace Game
