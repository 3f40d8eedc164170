#include "game/economy/area/area_expanding_save.h"

#include "core/save/save_system.h"

namespace Game {

using KelvraCore::Save::SaveSystem;

AreaExpandingSave::AreaExpandingSave(int32_t level) : _saveParams(level, VARIANT) {
    _saveData = SaveSystem::LoadStruct(SAVE_KEY, AreaExpandingSaveData{}, _saveParams);
}

void AreaExpandingSave::SetIndex(int32_t index) {
    _saveData.index = index;
    Save();
}

void AreaExpandingSave::Save() const {
    SaveSystem::Save(SAVE_KEY, _saveData, _saveParams);
}

}  // namespace Game
