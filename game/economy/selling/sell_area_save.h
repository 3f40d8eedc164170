#pragma once

#include <cstdint>
#include <tuple>

#include "core/helpers/serializable_dictionary.h"
#include "core/save/feature_save.h"
#include "core/save/save_keys.h"
#include "core/save/save_params.h"
#include "platform/json/fields.h"

namespace Game {

// The sale statistics of a level.
struct SellAreaSaveData {
    int32_t reachedLevelingIndex = 0;  // the highest jelly leveling index ever sold
    KelvraCore::Helpers::SerializableDictionary<int32_t, int32_t> soldCountsByLevelingIndex;

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{
            Field{"reachedLevelingIndex", &SellAreaSaveData::reachedLevelingIndex},
            Field{"soldCountsByLevelingIndex", &SellAreaSaveData::soldCountsByLevelingIndex}};
    }
};

// The sale statistics in the save store, per level and variant "Main".
class SellAreaSave
    : public KelvraCore::Save::FeatureSave<SellAreaSaveData, KelvraCore::Save::SaveKeys::SellArea> {
public:
    static constexpr const char* VARIANT = "Main";

    explicit SellAreaSave(int32_t level);

    int32_t ReachedLevelingIndex() const { return _saveData.reachedLevelingIndex; }
    // Sets and stores the highest sold leveling index.
    void SetReachedLevelingIndex(int32_t levelingIndex);
    // Groups of this leveling index sold so far in the level.
    int32_t SoldCount(int32_t levelingIndex) const;
    // Counts one more sold group of the leveling index and stores the record.
    void AddSold(int32_t levelingIndex);
};

}  // namespace Game
