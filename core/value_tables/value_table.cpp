/*
 * Keeps an authored asset's stored JSON in step with its settings and answers lookups for its key.
 * ApplyAuthoringRules repairs the counts first, then takes the active length, then writes the
 * record and the text, so both describe the repaired settings. GetValue does not read this
 * object's settings: an edit shows only once the system has built its tables again.
 */
#include "core/value_tables/value_table.h"

#include <algorithm>

#include "core/value_tables/value_table_system.h"
#include "platform/json/json.h"

namespace KelvraCore::ValueTables {
namespace {

// Counts of 1, 0 or -5 become 2; 2 and 3 stay as they are.
int GraphLevelCount(int count) {
    return count < 3 ? ValueTable::MIN_LEVEL_COUNT : count;
}

}  // namespace

double ValueTable::GetValue(int index) const {
    return ValueTableSystem::GetValue(key, index);
}

ValueTableRemoteData ValueTable::GetRemoteData() const {
    return {tableType,
            useWholeNumbers,
            easeGraph_Settings.GetRemoteData(),
            customGraph_Settings.GetRemoteData(),
            mathematical_Settings.GetRemoteData(),
            manualTable_Settings.GetRemoteData()};
}

void ValueTable::ApplyAuthoringRules() {
    easeGraph_Settings.levelCount = GraphLevelCount(easeGraph_Settings.levelCount);
    customGraph_Settings.levelCount = GraphLevelCount(customGraph_Settings.levelCount);
    mathematical_Settings.levelCount =
        std::min(GraphLevelCount(mathematical_Settings.levelCount), MAX_FORMULA_LEVEL_COUNT);
    auto& values = manualTable_Settings.values;
    // Existing entries are kept: a list holding only 7 becomes 7, 0.
    if (values.size() < MIN_LEVEL_COUNT) values.resize(MIN_LEVEL_COUNT, 0.0);
    // Runs after the repairs so that levelCount takes the corrected number; an unknown type leaves
    // it as it was.
    switch (tableType) {
        case ValueTableType::EaseGraph:
            levelCount = easeGraph_Settings.levelCount;
            break;
        case ValueTableType::CustomGraph:
            levelCount = customGraph_Settings.levelCount;
            break;
        case ValueTableType::Mathematical:
            levelCount = mathematical_Settings.levelCount;
            break;
        case ValueTableType::ManualTable:
            levelCount = static_cast<int>(values.size());
            break;
    }
    // The record has to be renewed before the text, which is serialized from it.
    remoteData = GetRemoteData();
    remoteValue = Engine::Json::Serialize(remoteData);
}

}  // namespace KelvraCore::ValueTables
