/*
 * Runs the game headless for 60 frames on a temporary data folder, then checks the exit code and
 * the files left there. Each test prepares its input before the run and has its own folder, so no
 * save carries over. In all three the saved level index must end at 0, which also shows that a
 * save was written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "e2e/game_binary.h"
#include "e2e/game_files.h"

namespace {

using E2E::Json;
using E2E::ReadAll;
using E2E::ReadLines;
using E2E::RunGame;
using E2E::TempDir;

// The saved current level index: key 0, level -1, the default variant, an int.
std::optional<int> SavedLevelIndex(const std::string& saveFile) {
    auto value = E2E::SavedValue(saveFile, 0);
    // An empty optional never equals 0, so the callers' checks fail when nothing was saved instead
    // of passing as level index 0.
    if (!value) return std::nullopt;
    return std::stoi(*value);
}

TEST(PersistenceRunTest, AFirstRunSavesTheLevelAndReportsItsStart) {
    TempDir dir;
    auto run = RunGame({"--headless", "--frames", "60", "--data-dir", dir / "D", "--analytics-log",
                        dir / "D/a.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(SavedLevelIndex(dir / "D/Drovak_KelvraGames"), 0);

    auto lines = ReadLines(dir / "D/a.jsonl");
    bool started = false;
    for (const auto& line : lines)
        if (line.value("name", "") == "real_level_started") {
            started = true;
            // The save counts levels from 0 and the log from 1: index 0 above is level 1 here.
            EXPECT_EQ(line["params"]["real_level"], 1);
        }
    EXPECT_TRUE(started) << ReadAll(dir / "D/a.jsonl");
}

TEST(PersistenceRunTest, CreativeModeFromTheRemoteConfigurationSendsNothing) {
    TempDir dir;
    {
        // The inner block closes the stream, so the whole file is written out before the game
        // starts.
        std::ofstream remote(dir / "remote.json");
        remote << R"({"creative_menu_params":{"enabled":true}})";
    }
    auto run = RunGame({"--headless", "--frames", "60", "--data-dir", dir / "D", "--analytics-log",
                        dir / "D/a.jsonl", "--remote-config", dir / "remote.json"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(SavedLevelIndex(dir / "D/Drovak_KelvraGames"), 0);
    EXPECT_TRUE(ReadLines(dir / "D/a.jsonl").empty()) << ReadAll(dir / "D/a.jsonl");
}

TEST(PersistenceRunTest, ADamagedSaveFileIsReplacedAndTheGameStartsFromDefaults) {
    TempDir dir;
    // An ofstream creates no folders, so this one must exist before the damaged save is written.
    std::filesystem::create_directories(dir.path() / "D");
    {
        std::ofstream damaged(dir / "D/Drovak_KelvraGames");
        damaged << R"({"saveParamsMap":{"keys":[0],"values":[{"ke)";
    }
    auto run = RunGame({"--headless", "--frames", "60", "--data-dir", dir / "D"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Drovak_KelvraGames"), std::string::npos) << run.output;
    EXPECT_EQ(SavedLevelIndex(dir / "D/Drovak_KelvraGames"), 0);
}

}  // namespace
