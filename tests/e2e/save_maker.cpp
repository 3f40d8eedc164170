/*
 * Builds the records of a player's progress and writes them as the JSON save a test run starts
 * from, each record nested by key, level, variant and type.
 */
#include "e2e/save_maker.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>

#include "e2e/game_files.h"

namespace E2E {

namespace {
// keys/values pairs: every level of the save file's nesting is such a map.
Json Map(Json key, Json value) {
    return Json{{"keys", Json::array({std::move(key)})},
                {"values", Json::array({std::move(value)})}};
}
}  // namespace

void WriteSave(const std::string& saveFile, const std::vector<SaveRecord>& records) {
    // Two parallel arrays: keys[i] belongs to values[i], so both grow once per record. Records
    // that share a key are not merged; each gets its own entry.
    Json keys = Json::array();
    Json values = Json::array();
    for (const SaveRecord& r : records) {
        Json stored{{"dataType", r.dataType}, {"serializedValue", r.value}};
        keys.push_back(r.key);
        // The innermost key is not always the stored dataType: a string record (2) is filed under
        // 13 while its dataType stays 2, and an int record (0) is filed under 0.
        values.push_back(Map(
            r.level, Map(r.variant, Map(r.dataType == 2 ? 13 : r.dataType, std::move(stored)))));
    }
    // An ofstream does not create folders, so a save in a fresh data folder needs them made first.
    std::filesystem::create_directories(std::filesystem::path(saveFile).parent_path());
    std::ofstream out(saveFile);
    out << Json{{"saveParamsMap", {{"keys", keys}, {"values", values}}}}.dump(1);
}

// Levels count from 1 in the record addresses but from 0 inside the values: levelIndex 0 stores
// the text "0" and money under key 0, yet its expand step is filed under level 1.
std::vector<SaveRecord> LevelSave(int levelIndex, double money, int expandStep) {
    const int level = levelIndex + 1;
    return {
        {0, -1, "DEFAULT_VARIANT", 0, std::to_string(levelIndex)},
        {13, -1, "DEFAULT_VARIANT", 2,
         fmt::format(R"({{"moneyData":{{"keys":[{}],"values":[{{"currentMoney":{:.1f},)"
                     R"("totalEarn":{:.1f},"totalSpend":0.0}}]}}}})",
                     levelIndex, money, money)},
        {4, level, "Main", 2, fmt::format(R"({{"index":{}}})", expandStep)},
    };
}

}  // namespace E2E
