#include "game/agents/leveling/agent_leveling_save.h"

#include "core/save/save_system.h"

namespace Game {

using KelvraCore::Save::SaveSystem;

AgentLevelingSave::AgentLevelingSave(int32_t level, int32_t defaultReachedColoringIndex)
    : _saveParams(level, VARIANT) {
    AgentLevelingSaveData defaults{defaultReachedColoringIndex, 0};
    _saveData = SaveSystem::LoadStruct(SAVE_KEY, defaults, _saveParams);
}

void AgentLevelingSave::UpdateColoring(int32_t reachedColoringIndex, int32_t collectCount) {
    _saveData.reachedColoringIndex = reachedColoringIndex;
    _saveData.collectCount = collectCount;
    Save();
}

void AgentLevelingSave::Save() const {
    SaveSystem::Save(SAVE_KEY, _saveData, _saveParams);
}

}  // namespace Game
