#pragma once

#include <cstdint>
#include <tuple>

#include "core/save/feature_save.h"
#include "core/save/save_keys.h"
#include "platform/json/fields.h"

namespace Game {

struct AdManagerSaveData {
    // How many rewarded videos the ad service reported as shown, over every run.
    int32_t rewardedVideoWatchedCount = 0;

    bool operator==(const AdManagerSaveData&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{Engine::Json::Field{"rewardedVideoWatchedCount",
                                              &AdManagerSaveData::rewardedVideoWatchedCount}};
    }
};

// The ad manager's record in the save store; loaded when created.
class AdManagerSave : public KelvraCore::Save::FeatureSave<AdManagerSaveData,
                                                           KelvraCore::Save::SaveKeys::AdManager> {
public:
    AdManagerSave();

    int32_t RewardedVideoWatchedCount() const { return _saveData.rewardedVideoWatchedCount; }
    // Sets and stores the count.
    void SetRewardedVideoWatchedCount(int32_t count);
};

}  // namespace Game
