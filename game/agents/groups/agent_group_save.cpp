#include "game/agents/groups/agent_group_save.h"

#include <fmt/format.h>

#include "core/save/save_system.h"
#include "platform/engine/log.h"

namespace Game {

using KelvraCore::Save::SaveSystem;

AgentGroupSaveData AgentGroupSaveData::Default(int32_t firstPopulation) {
    AgentGroupSaveData data;
    data.groupMap.Add(0, AgentGroupData{0, 0, 0, firstPopulation});
    return data;
}

AgentGroupSave::AgentGroupSave(int32_t level, const std::string& variant, int32_t firstPopulation)
    : _saveParams(level, variant) {
    _saveData = SaveSystem::LoadStruct<AgentGroupSaveData>(
        SAVE_KEY, AgentGroupSaveData::Default(firstPopulation), _saveParams);
}

std::vector<AgentGroupData> AgentGroupSave::GetAgentGroupDataList() const {
    std::vector<AgentGroupData> list;
    list.reserve(_saveData.groupMap.size());
    for (const auto& [id, data] : _saveData.groupMap) list.push_back(data);
    return list;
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

void AgentGroupSave::Save() const {
    SaveSystem::Save(SAVE_KEY, _saveData, _saveParams);
}

}  // namespace Game
