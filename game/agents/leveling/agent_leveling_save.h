#pragma once

#include <cstdint>
#include <tuple>

#include "core/save/feature_save.h"
#include "core/save/save_keys.h"
#include "core/save/save_params.h"
#include "platform/json/fields.h"

namespace Game {

// The colour progress of one level.
struct AgentLevelingSaveData {
    int32_t reachedColoringIndex = 0;  // highest unlocked colour
    int32_t collectCount = 0;          // jellies sold towards the next colour

    bool operator==(const AgentLevelingSaveData&) const = default;
    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        using R = AgentLevelingSaveData;
        return std::tuple{Field{"reachedColoringIndex", &R::reachedColoringIndex},
                          Field{"collectCount", &R::collectCount}};
    }
};

// The colour progress in the save store, per level and variant "Main".
class AgentLevelingSave
    : public KelvraCore::Save::FeatureSave<AgentLevelingSaveData,
                                           KelvraCore::Save::SaveKeys::AgentLeveling> {
public:
    static constexpr const char* VARIANT = "Main";

    // Loads the level's record; a level without one starts at defaultReachedColoringIndex.
    AgentLevelingSave(int32_t level, int32_t defaultReachedColoringIndex);

    int32_t ReachedColoringIndex() const { return _saveData.reachedColoringIndex; }
    int32_t CollectCount() const { return _saveData.collectCount; }
    // A record from a damaged or edited file is brought within the level's colours (and a
    // collect count that no sum can overflow), with one warning, and stored.
    void KeepWithin(int32_t maxColoringIndex);
    // Sets both and stores the record.
    void UpdateColoring(int32_t reachedColoringIndex, int32_t collectCount);
};

}  // namespace Game
