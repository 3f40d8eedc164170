#pragma once

#include <cstdint>
#include <tuple>

#include "core/save/feature_save.h"
#include "core/save/save_keys.h"
#include "platform/json/fields.h"

namespace Game {

// The sell-multiplier offer of a level: the jellies sold towards it and the sale held back while
// its pop-up is open.
struct SellMultiplierSaveData {
    static constexpr int32_t NO_PENDING = -1;

    int32_t currentSoldCount = 0;
    double lastMoney = 0.0;
    int64_t lastDiamond = 0;
    int32_t lastLevelingIndex = NO_PENDING;  // NO_PENDING: no sale is held back

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        using R = SellMultiplierSaveData;
        return std::tuple{Field{"currentSoldCount", &R::currentSoldCount},
                          Field{"lastMoney", &R::lastMoney}, Field{"lastDiamond", &R::lastDiamond},
                          Field{"lastLevelingIndex", &R::lastLevelingIndex}};
    }
};

// The offer's record in the save store, per level and variant "Main". Every change is stored at
// once, in the same document as the sale that caused it, so one file write always holds both.
class SellMultiplierSave
    : public KelvraCore::Save::FeatureSave<SellMultiplierSaveData,
                                           KelvraCore::Save::SaveKeys::SellMultiplier> {
public:
    static constexpr const char* VARIANT = "Main";

    explicit SellMultiplierSave(int32_t level);

    int32_t CurrentSoldCount() const { return _saveData.currentSoldCount; }
    double LastMoney() const { return _saveData.lastMoney; }
    int64_t LastDiamond() const { return _saveData.lastDiamond; }
    int32_t LastLevelingIndex() const { return _saveData.lastLevelingIndex; }
    bool HasPendingSale() const {
        return _saveData.lastLevelingIndex != SellMultiplierSaveData::NO_PENDING;
    }

    void SetCurrentSoldCount(int32_t count);
    // Holds a sale back until the player answers the offer.
    void Hold(double money, int64_t diamond, int32_t levelingIndex);
    // No sale held and the count back at 0.
    void Reset();
};

}  // namespace Game
