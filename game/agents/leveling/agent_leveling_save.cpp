/*
 * Keeps the colour progress of one level in _saveData and writes it through the FeatureSave base.
 * KeepWithin is meant to follow construction, once the number of colours is known, and
 * UpdateColoring stores values as given, without checking them.
 */
#include "game/agents/leveling/agent_leveling_save.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/save/feature_save_impl.h"
#include "platform/engine/log.h"

// Generates the base template's members in this translation unit, where their definitions are
// included.
template class KelvraCore::Save::FeatureSave<Game::AgentLevelingSaveData,
                                             KelvraCore::Save::SaveKeys::AgentLeveling>;

namespace Game {

AgentLevelingSave::AgentLevelingSave(int32_t level, int32_t defaultReachedColoringIndex)
    : FeatureSave(AgentLevelingSaveData{defaultReachedColoringIndex, 0},
                  KelvraCore::Save::SaveParams(level, VARIANT)) {}

void AgentLevelingSave::KeepWithin(int32_t maxColoringIndex) {
    constexpr int32_t kMaxCollectCount = 1'000'000'000;
    const AgentLevelingSaveData stored = _saveData;
    // The inner max keeps the upper bound at 0 or more, since std::clamp is undefined when its
    // bounds are reversed. With a maximum of 4, a stored colour 9 becomes 4.
    _saveData.reachedColoringIndex =
        std::clamp(_saveData.reachedColoringIndex, 0, std::max(maxColoringIndex, 0));
    _saveData.collectCount = std::clamp(_saveData.collectCount, 0, kMaxCollectCount);
    // A record already in range is neither logged nor written again.
    if (_saveData == stored) return;
    Engine::Log::Warning(fmt::format(
        "AgentLevelingSave: the saved colour progress of level {0} (colour {1}, {2} collected) is "
        "out of range; it is read as colour {3}, {4} collected.",
        _saveParams.level, stored.reachedColoringIndex, stored.collectCount,
        _saveData.reachedColoringIndex, _saveData.collectCount));
    Save();
}

void AgentLevelingSave::UpdateColoring(int32_t reachedColoringIndex, int32_t collectCount) {
    _saveData.reachedColoringIndex = reachedColoringIndex;
    _saveData.collectCount = collectCount;
    Save();
}

}  // namespace Game
