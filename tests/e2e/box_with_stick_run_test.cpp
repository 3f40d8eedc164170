#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "e2e/game_binary.h"
#include "e2e/game_files.h"
#include "e2e/save_maker.h"

namespace {

using E2E::ReadAll;
using E2E::ReadLines;
using E2E::RunGame;
using E2E::TempDir;

// The built-in player on level 3 with a stick that is always long enough: it swings the chest
// open with its finger, answers the gift pop-up, and the next opening holds the next recipe.
TEST(BoxWithStickRunTest, TheBuiltInPlayerSwingsTheChestOpenAndTheRecipeMovesOn) {
    TempDir dir;
    E2E::WriteSave(dir / "D/Drovak_KelvraGames", E2E::LevelSave(2, 100, 1));
    std::ofstream(dir / "remote.json")
        << R"({"box_with_stick_feature_params":{"enabledLevels":[3],"minStickLength":10.9,)"
           R"("upVelocity":1.0,"pullUnitPerAgent":0.75}})";
    auto run = RunGame({"--headless", "--autoplay", "--seed", "2", "--seconds", "40", "--data-dir",
                        dir / "D", "--analytics-log", dir / "D/a.jsonl", "--remote-config",
                        dir / "remote.json"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    int gifts = 0;
    for (const auto& line : ReadLines(dir / "D/a.jsonl"))
        if (line.value("name", "") == "box_with_stick_feature") {
            ++gifts;
            const std::string type = line["params"]["type"];
            EXPECT_TRUE(type == "claim" || type == "rewarded") << type;
            EXPECT_FALSE(line["params"]["gifts"].get<std::string>().empty());
        }
    EXPECT_GE(gifts, 1) << ReadAll(dir / "D/a.jsonl");
    const auto record = E2E::SavedValue(dir / "D/Drovak_KelvraGames", 14);
    ASSERT_TRUE(record.has_value());
    const auto json = nlohmann::json::parse(*record);
    // Six recipes are shipped, used in turn.
    EXPECT_EQ(json["recipeIndex"].get<int>(), gifts % 6) << *record;
    EXPECT_GE(gifts, 3) << "the stick stays long, so the player goes on opening";
}

}  // namespace
