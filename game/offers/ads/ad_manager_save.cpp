#include "game/offers/ads/ad_manager_save.h"

#include <fmt/format.h>

#include "core/save/save_system.h"
#include "platform/engine/log.h"

namespace Game {

using KelvraCore::Save::SaveSystem;

AdManagerSave::AdManagerSave() {
    _saveData = SaveSystem::LoadStruct(SAVE_KEY, AdManagerSaveData{});
    if (_saveData.rewardedVideoWatchedCount < 0) {
        Engine::Log::Error(
            fmt::format("AdManagerSave: the stored watched count {0} is negative; "
                        "counting starts again from 0",
                        _saveData.rewardedVideoWatchedCount));
        _saveData.rewardedVideoWatchedCount = 0;
    }
}

void AdManagerSave::SetRewardedVideoWatchedCount(int32_t count) {
    _saveData.rewardedVideoWatchedCount = count;
    Save();
}

void AdManagerSave::Save() const {
    SaveSystem::Save(SAVE_KEY, _saveData);
}

}  // namespace Game
