#include "game/economy/selling/sell_area_save.h"

#include "core/save/save_system.h"

namespace Game {

using KelvraCore::Save::SaveSystem;

SellAreaSave::SellAreaSave(int32_t level) : _saveParams(level, VARIANT) {
    _saveData = SaveSystem::LoadStruct(SAVE_KEY, SellAreaSaveData{}, _saveParams);
}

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

void SellAreaSave::Save() const {
    SaveSystem::Save(SAVE_KEY, _saveData, _saveParams);
}

}  // namespace Game
