#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/helpers/serializable_dictionary.h"
#include "core/save/feature_save.h"
#include "core/save/save_keys.h"
#include "core/save/save_params.h"
#include "platform/json/fields.h"

namespace Game {

class AgentGroup;

// One live group as the save file knows it.
struct AgentGroupData {
    int32_t id = 0;
    int32_t levelingIndex = 0;
    int32_t coloringIndex = 0;
    int32_t agentCount = 0;

    bool operator==(const AgentGroupData&) const = default;
    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{Field{"id", &AgentGroupData::id},
                          Field{"levelingIndex", &AgentGroupData::levelingIndex},
                          Field{"coloringIndex", &AgentGroupData::coloringIndex},
                          Field{"agentCount", &AgentGroupData::agentCount}};
    }
};

struct AgentGroupSaveData {
    KelvraCore::Helpers::SerializableDictionary<int32_t, AgentGroupData> groupMap;
    int32_t noMoneyHelpCount = 0;

    static constexpr auto JsonFields() {
        using Engine::Json::Field;
        return std::tuple{Field{"groupMap", &AgentGroupSaveData::groupMap},
                          Field{"noMoneyHelpCount", &AgentGroupSaveData::noMoneyHelpCount}};
    }
    // A new level: one level-0 group of colour 0.
    static AgentGroupSaveData Default(int32_t firstPopulation);
};

// What restored groups may hold: the level's leveling indices and colours, a full group's jellies
// by leveling index, and the jellies the tray can show at once.
struct AgentGroupLimits {
    int32_t maxColoringIndex = 0;      // of leveling index 0, the only coloured one
    std::vector<int32_t> populations;  // by leveling index, 0 to the highest
    int32_t trayRoom = 0;
};

// The level's group records in the save store, kept in step with the live groups.
class AgentGroupSave
    : public KelvraCore::Save::FeatureSave<AgentGroupSaveData,
                                           KelvraCore::Save::SaveKeys::AgentGroups> {
public:
    AgentGroupSave(int32_t level, const std::string& variant, int32_t firstPopulation);

    std::vector<AgentGroupData> GetAgentGroupDataList() const;
    // Brings records from a damaged or edited file within the limits before any group is made of
    // them: an unknown leveling index or an empty group is dropped, a colour outside the level's
    // is clamped, a group larger than a full one is trimmed, and the groups past the tray's room
    // are dropped. Logs one warning for the lot and stores the result; returns how many records
    // were dropped or changed.
    int Sanitize(const AgentGroupLimits& limits);
    void Add(const AgentGroupData& group);
    void Update(const AgentGroupData& group);
    void Remove(int32_t id);

    int32_t NoMoneyHelpCount() const { return _saveData.noMoneyHelpCount; }
    void SetNoMoneyHelpCount(int32_t count) { _saveData.noMoneyHelpCount = count; }
};

}  // namespace Game
