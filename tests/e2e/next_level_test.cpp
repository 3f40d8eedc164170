#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e/game_binary.h"
#include "e2e/game_files.h"
#include "e2e/save_maker.h"

namespace {

using E2E::ReadAll;
using E2E::ReadLines;
using E2E::RunGame;
using E2E::TempDir;

std::vector<int> LevelsStarted(const std::string& log) {
    std::vector<int> levels;
    for (const auto& line : ReadLines(log))
        if (line.value("name", "") == "real_level_started")
            levels.push_back(line["params"]["real_level"].get<int>());
    return levels;
}

// The level list loops, so the last authored level still leads on: a player who has filled
// level 3 and can pay is offered the next level and goes on to level 4.
TEST(NextLevelRunTest, AFullLastLevelOffersTheNextLevelAndLeadsToLevelFour) {
    TempDir dir;
    E2E::WriteSave(dir / "D/Drovak_KelvraGames", E2E::LevelSave(2, 1e12, 999));
    auto run = RunGame({"--headless", "--autoplay", "--seed", "1", "--seconds", "40", "--data-dir",
                        dir / "D", "--analytics-log", dir / "D/a.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(LevelsStarted(dir / "D/a.jsonl"), (std::vector<int>{3, 4}))
        << ReadAll(dir / "D/a.jsonl");
    EXPECT_EQ(E2E::SavedValue(dir / "D/Drovak_KelvraGames", 0), "3");
}

}  // namespace
