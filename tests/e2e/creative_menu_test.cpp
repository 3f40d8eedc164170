/*
 * Drives the creative menu and the benchmark scene from the command line, through tap scripts and
 * a remote configuration, then checks what the runs printed, saved and logged. The helpers turn
 * the save file into a sorted list of group levels and take the expected top level from the game's
 * own level data, so the expectation follows that data. In the menu test two runs share one data
 * folder: the first must leave levelled groups and a preference behind, or the reset in the second
 * would have nothing to prove.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "e2e/game_binary.h"
#include "e2e/game_files.h"
#include "platform/engine/resources.h"

namespace {

using E2E::Json;
using E2E::ReadJson;
using E2E::RunGame;
using E2E::TempDir;

constexpr int kGroupSaveKey = 1;
constexpr const char* kCanSellKey = "CreativeMenu_CanSellJellies_canSell";

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// The levels of the groups the first level's save holds, in order.
std::vector<int> SavedGroupLevels(const std::string& saveFile) {
    std::vector<int> levels;
    auto value = E2E::SavedValue(saveFile, kGroupSaveKey);
    if (!value) return levels;
    const Json record = Json::parse(*value);
    for (const Json& group : record["groupMap"]["values"])
        levels.push_back(group["levelingIndex"].get<int>());
    std::sort(levels.begin(), levels.end());
    return levels;
}

// The first level's top jelly level, from its data asset.
int TopLevel() {
    const Json level =
        ReadJson(Engine::Resources::DefaultAssetsDir() + "/_Kelvra/Levels/Level1.json");
    // Levels count from 0, so a list of six entries has 5 as its top level.
    return int(level["agentLevelingDataSet"]["agentLevelingDataList"].size()) - 1;
}

// Searches the dumped text, so the key is found however deep it is nested. A missing file parses
// to a discarded value, whose dump does not contain the key, so the answer is false.
bool PrefsHold(const std::string& prefsFile, const std::string& key) {
    return ReadJson(prefsFile).dump().find(key) != std::string::npos;
}

// A developer opens the creative menu from the settings, adds one group of every level and
// switches selling off; the next run starts the game over from the same menu.
TEST(CreativeMenuRunTest, TheMenuAddsEveryLevelAndResetGameStartsOver) {
    TempDir dir;
    Write(dir / "creative.json", R"({"creative_menu_params":{"enabled":true}})");
    Write(dir / "levels.jsonl",
          "{\"t\":2.0,\"tap\":\"SettingsButton\"}\n"
          "{\"t\":3.0,\"tap\":\"CreativeMenuButton\"}\n"
          "{\"t\":3.5,\"tap\":\"CreativeClearAllJelliesButton\"}\n"
          "{\"t\":4.0,\"tap\":\"CreativeAddAllLevelingButton\"}\n"
          "{\"t\":4.5,\"tap\":\"CreativeCanSellSwitch\"}\n");
    // Both runs use these, the same data folder included, so the second one starts from what the
    // first saved.
    const std::vector<std::string> common{"--headless",         "--seconds", "6",
                                          "--data-dir",         dir / "D",   "--remote-config",
                                          dir / "creative.json"};
    auto args = common;
    args.insert(args.end(), {"--input-script", dir / "levels.jsonl"});
    auto first = RunGame(args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(first.output.find("skipped"), std::string::npos) << first.output;
    // Level 0 is left out because the script clears the jellies before adding the levels. The
    // sorted lists must match exactly, so a leftover basic group or a second group of one level
    // fails.
    std::vector<int> every;
    for (int level = 1; level <= TopLevel(); ++level) every.push_back(level);
    // Keeps the comparison below from passing on a list too short to mean anything.
    ASSERT_GE(every.size(), 2u);
    EXPECT_EQ(SavedGroupLevels(dir / "D/Drovak_KelvraGames"), every);
    ASSERT_TRUE(PrefsHold(dir / "D/prefs.json", kCanSellKey));

    Write(dir / "reset.jsonl",
          "{\"t\":2.0,\"tap\":\"SettingsButton\"}\n"
          "{\"t\":3.0,\"tap\":\"CreativeMenuButton\"}\n"
          "{\"t\":4.0,\"tap\":\"CreativeResetGameButton\"}\n");
    args = common;
    args.insert(args.end(), {"--input-script", dir / "reset.jsonl"});
    auto second = RunGame(args);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_NE(second.output.find("save file and preferences deleted"), std::string::npos)
        << second.output;
    EXPECT_FALSE(PrefsHold(dir / "D/prefs.json", kCanSellKey)) << ReadJson(dir / "D/prefs.json");
    // What the save holds now is the first level begun afresh: at most basic groups, the first
    // level, the start money.
    const std::string save = dir / "D/Drovak_KelvraGames";
    const std::vector<int> afresh = SavedGroupLevels(save);
    // An empty list passes too, since a save without any group is also a fresh start.
    EXPECT_TRUE(std::all_of(afresh.begin(), afresh.end(), [](int level) { return level == 0; }))
        << "the levelled groups are gone";
    // Compares the optional itself, so a missing key fails just as a wrong level does.
    EXPECT_EQ(E2E::SavedValue(save, 0), "0");
    const auto money = E2E::SavedValue(save, 13);
    ASSERT_TRUE(money);
    EXPECT_EQ(Json::parse(*money)["moneyData"]["values"][0]["currentMoney"], 50.0) << *money;
}

TEST(CreativeMenuRunTest, WithoutCreativeModeTheMenuCannotBeOpened) {
    TempDir dir;
    Write(dir / "levels.jsonl",
          "{\"t\":2.0,\"tap\":\"SettingsButton\"}\n"
          "{\"t\":3.0,\"tap\":\"CreativeMenuButton\"}\n"
          "{\"t\":4.0,\"tap\":\"CreativeAddAllLevelingButton\"}\n");
    auto run = RunGame({"--headless", "--seconds", "5", "--data-dir", dir / "D", "--input-script",
                        dir / "levels.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* name : {"CreativeMenuButton", "CreativeAddAllLevelingButton"})
        EXPECT_NE(run.output.find(name), std::string::npos) << "its tap is skipped: " << name;
    EXPECT_EQ(run.output.find("Creative menu: opened"), std::string::npos);
    const std::vector<int> levels = SavedGroupLevels(dir / "D/Drovak_KelvraGames");
    // Levels 0 and 1 are accepted; a group of level 2 or more is the sign that the add button
    // worked after all.
    EXPECT_TRUE(std::none_of(levels.begin(), levels.end(), [](int level) { return level > 1; }));
}

// --benchmark N: the scene is built in creative mode and the frame step is summed up at exit.
TEST(CreativeMenuRunTest, ABenchmarkRunPrintsTheFrameStepOfItsScene) {
    TempDir dir;
    auto run = RunGame({"--headless", "--benchmark", "950", "--frames", "240", "--data-dir",
                        dir / "D", "--analytics-log", dir / "a.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The captures are the jellies, the counted frames, the mean and the worst step, in that
    // order.
    const std::regex summary(
        R"(benchmark 950: (\d+) jellies, \d+ job threads, frame step over (\d+) frames: mean )"
        R"(([0-9.]+) ms, worst ([0-9.]+) ms)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(run.output, m, summary)) << run.output;
    EXPECT_EQ(std::stoi(m[1]), 950) << "the crowd it is named after, past what the tray shows";
    EXPECT_GT(std::stoi(m[2]), 150) << "the scene is built in the game scene's first frames";
    EXPECT_LT(std::stoi(m[2]), 240);
    EXPECT_GT(std::stod(m[3]), 0.0);
    EXPECT_GE(std::stod(m[4]), std::stod(m[3]));
    // Creative mode: no analytics at all.
    EXPECT_TRUE(E2E::ReadLines(dir / "a.jsonl").empty()) << E2E::ReadAll(dir / "a.jsonl");
    EXPECT_EQ(SavedGroupLevels(dir / "D/Drovak_KelvraGames").size(), 5u + 32u);
}

TEST(CreativeMenuRunTest, ABenchmarkThatIsNotOneOfTheScenesIsAUsageError) {
    // 450x and 4500 begin with an accepted number, so reading only a prefix would let them
    // through.
    for (const char* value : {"951", "500", "abc", "", "-450", "450x", "4500"}) {
        auto run = RunGame({"--headless", "--benchmark", value, "--frames", "10"});
        EXPECT_EQ(run.exitCode, 2) << value << ": " << run.output;
        EXPECT_NE(run.output.find("450, 550, 650, 750, 850 or 950"), std::string::npos)
            << value << ": " << run.output;
    }
}

}  // namespace
