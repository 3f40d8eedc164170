/*
 * Keeps a level's groups as records keyed by group id and saves them after each change to the map
 * made here. Sanitize works on loaded data before groups are built from GetAgentGroupDataList;
 * Add, Update and Remove then follow single groups as they come, change and go. They all work on
 * _saveData, and a call that finds nothing to correct or meets a wrong key returns without saving.
 */
#include "game/agents/groups/agent_group_save.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

#include "core/save/feature_save_impl.h"
#include "platform/engine/log.h"

template class KelvraCore::Save::FeatureSave<Game::AgentGroupSaveData,
                                             KelvraCore::Save::SaveKeys::AgentGroups>;

namespace Game {

AgentGroupSaveData AgentGroupSaveData::Default(int32_t firstPopulation) {
    AgentGroupSaveData data;
    data.groupMap.Add(0, AgentGroupData{0, 0, 0, firstPopulation});
    return data;
}

AgentGroupSave::AgentGroupSave(int32_t level, const std::string& variant, int32_t firstPopulation)
    : FeatureSave(AgentGroupSaveData::Default(firstPopulation),
                  KelvraCore::Save::SaveParams(level, variant)) {}

std::vector<AgentGroupData> AgentGroupSave::GetAgentGroupDataList() const {
    std::vector<AgentGroupData> list;
    list.reserve(_saveData.groupMap.size());
    for (const auto& [id, data] : _saveData.groupMap) list.push_back(data);
    return list;
}

int AgentGroupSave::Sanitize(const AgentGroupLimits& limits) {
    // An empty populations list gives -1, so no leveling index passes the check and each record is
    // dropped.
    const int32_t maxLeveling = static_cast<int32_t>(limits.populations.size()) - 1;
    int dropped = 0, changed = 0;
    int64_t jellies = 0;
    KelvraCore::Helpers::SerializableDictionary<int32_t, AgentGroupData> kept;
    for (const auto& [id, stored] : _saveData.groupMap) {
        AgentGroupData group = stored;
        group.id = id;  // the key is what the game finds the record by
        if (group.levelingIndex < 0 || group.levelingIndex > maxLeveling || group.agentCount <= 0) {
            ++dropped;
            continue;
        }
        // At least 1, so a population of 0 in the limits can't trim a group to nothing.
        const int32_t full = std::max(limits.populations[size_t(group.levelingIndex)], 1);
        group.agentCount = std::min(group.agentCount, full);
        // Groups above leveling index 0 carry no colour and are stored with -1.
        group.coloringIndex = group.levelingIndex == 0
                                  ? std::clamp(group.coloringIndex, 0, limits.maxColoringIndex)
                                  : -1;
        // Uses the trimmed count, and a later, smaller group may still fit. With room for 100,
        // groups of 60, 50 and 30 keep the first and third: the 50 would make 110, the 30 makes
        // 90.
        if (jellies + group.agentCount > limits.trayRoom) {
            ++dropped;
            continue;
        }
        jellies += group.agentCount;
        // Compared after all corrections, so a record whose id differed from its key counts as
        // changed too.
        if (!(group == stored)) ++changed;
        kept.Add(id, group);
    }
    if (dropped + changed == 0) return 0;
    Engine::Log::Warning(fmt::format(
        "AgentGroupSave: {0} of the {1} saved groups of level {2} were out of range ({3} dropped, "
        "{4} clamped to what the level has); the tray starts with the other {5}, {6} jellies.",
        dropped + changed, _saveData.groupMap.size(), _saveParams.level, dropped, changed,
        kept.size(), jellies));
    _saveData.groupMap = std::move(kept);
    Save();
    return dropped + changed;
}

void AgentGroupSave::Add(const AgentGroupData& group) {
    if (!_saveData.groupMap.Add(group.id, group)) {
        Engine::Log::Error(
            fmt::format("AgentGroupSave.Add: groupMap already contains key: {0}", group.id));
        return;
    }
    Save();
}

void AgentGroupSave::Update(const AgentGroupData& group) {
    // An unknown key is refused rather than added, so a late update can't bring back a removed
    // group.
    if (!_saveData.groupMap.ContainsKey(group.id)) {
        Engine::Log::Error(
            fmt::format("AgentGroupSave.Update: groupMap does not contain key: {0}", group.id));
        return;
    }
    _saveData.groupMap.Set(group.id, group);
    Save();
}

void AgentGroupSave::Remove(int32_t id) {
    if (!_saveData.groupMap.Remove(id)) {
        Engine::Log::Error(
            fmt::format("AgentGroupSave.Remove: groupMap does not contain key: {0}", id));
        return;
    }
    Save();
}

}  // namespace Game
