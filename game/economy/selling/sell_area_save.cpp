/*
 * Answers and updates a level's sale statistics; both changes store the record at once, so no
 * separate save call follows.
 */
#include "game/economy/selling/sell_area_save.h"

#include "core/save/feature_save_impl.h"

template class KelvraCore::Save::FeatureSave<Game::SellAreaSaveData,
                                             KelvraCore::Save::SaveKeys::SellArea>;

namespace Game {

SellAreaSave::SellAreaSave(int32_t level)
    : FeatureSave(SellAreaSaveData{}, KelvraCore::Save::SaveParams(level, VARIANT)) {}

// Stores the given index even if it is lower than the current one; comparing comes before the
// call.
void SellAreaSave::SetReachedLevelingIndex(int32_t levelingIndex) {
    _saveData.reachedLevelingIndex = levelingIndex;
    Save();
}

int32_t SellAreaSave::SoldCount(int32_t levelingIndex) const {
    const int32_t* count = _saveData.soldCountsByLevelingIndex.Find(levelingIndex);
    return count ? *count : 0;
}

void SellAreaSave::AddSold(int32_t levelingIndex) {
    _saveData.soldCountsByLevelingIndex[levelingIndex] += 1;
    Save();
}

}  // namespace Game
