#include <gtest/gtest.h>

#include <string>

#include "e2e/game_binary.h"
#include "e2e/game_files.h"
#include "e2e/save_maker.h"

namespace {

using E2E::ReadAll;
using E2E::ReadLines;
using E2E::RunGame;
using E2E::TempDir;

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A player on level 4 meets the propeller: its points catch the groups the player buys, give
// groups and pop some, and its fourth point's offer reaches the built-in player, who answers.
TEST(PropellerRunTest, OnLevelFourThePointsCatchGroupsAndTheOfferIsAnswered) {
    TempDir dir;
    E2E::WriteSave(dir / "D/Drovak_KelvraGames", E2E::LevelSave(3, 200, 0));
    auto run =
        RunGame({"--headless", "--autoplay", "--seed", "1", "--seconds", "240", "--data-dir",
                 dir / "D", "--analytics-log", dir / "D/a.jsonl", "--log", dir / "D/log.txt"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    int shown = 0, answered = 0;
    for (const auto& line : ReadLines(dir / "D/a.jsonl")) {
        const std::string name = line.value("name", "");
        if (!line.contains("params")) continue;
        const auto& params = line["params"];
        if (name == "popup_shown" && params.value("popup_name", "") == "PropellerFeature") ++shown;
        if ((name == "popup_no_thanks" && params.value("popup_name", "") == "PropellerFeature") ||
            (name == "rewarded_tapped" && params.value("item", "") == "propeller_feature"))
            ++answered;
    }
    EXPECT_GE(shown, 1) << ReadAll(dir / "D/a.jsonl");
    // Every offer but perhaps the last one, still up at the end, was answered.
    EXPECT_GE(answered, shown - 1);

    const std::string log = ReadAll(dir / "D/log.txt");
    EXPECT_GE(Count(log, "new group(s) given"), 1) << log;
    EXPECT_GE(Count(log, "the group popped"), 1) << log;
}

}  // namespace
