/*
 * Keeps one level's expansion step in the save store: the constructor starts from a default step
 * of 0, and SetIndex writes each change out at once.
 */
#include "game/economy/area/area_expanding_save.h"

#include "core/save/feature_save_impl.h"

template class KelvraCore::Save::FeatureSave<Game::AreaExpandingSaveData,
                                             KelvraCore::Save::SaveKeys::AreaExpanding>;

namespace Game {

AreaExpandingSave::AreaExpandingSave(int32_t level)
    : FeatureSave(AreaExpandingSaveData{}, KelvraCore::Save::SaveParams(level, VARIANT)) {}

void AreaExpandingSave::SetIndex(int32_t index) {
    _saveData.index = index;
    Save();
}

}  // namespace Game
