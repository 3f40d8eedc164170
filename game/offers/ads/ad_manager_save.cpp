/*
 * Loads and stores the count of watched rewarded videos, and refuses a negative stored value when
 * the record is created.
 */
#include "game/offers/ads/ad_manager_save.h"

#include <fmt/format.h>

#include "core/save/feature_save_impl.h"
#include "platform/engine/log.h"

template class KelvraCore::Save::FeatureSave<Game::AdManagerSaveData,
                                             KelvraCore::Save::SaveKeys::AdManager>;

namespace Game {

AdManagerSave::AdManagerSave() : FeatureSave(AdManagerSaveData{}) {
    if (_saveData.rewardedVideoWatchedCount < 0) {
        Engine::Log::Error(
            fmt::format("AdManagerSave: the stored watched count {0} is negative; "
                        "counting starts again from 0",
                        _saveData.rewardedVideoWatchedCount));
        // Corrected in memory only: a stored -3 reads as 0 and stays in the store until the next
        // Save, when one more video writes 1.
        _saveData.rewardedVideoWatchedCount = 0;
    }
}

void AdManagerSave::SetRewardedVideoWatchedCount(int32_t count) {
    _saveData.rewardedVideoWatchedCount = count;
    Save();
}

}  // namespace Game
