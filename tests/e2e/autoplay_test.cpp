#include <gtest/gtest.h>

#include <cmath>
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

constexpr double kStartMoney = 50.0;

// The first level's balance in the save file: key LevelMoney (13), level index 0.
std::optional<double> SavedLevelMoney(const std::string& saveFile) {
    auto value = E2E::SavedValue(saveFile, 13);
    if (!value) return std::nullopt;
    Json record = Json::parse(*value);
    const Json& levels = record["moneyData"];
    for (size_t k = 0; k < levels["keys"].size(); ++k)
        if (levels["keys"][k] == 0) return levels["values"][k]["currentMoney"].get<double>();
    return std::nullopt;
}

// Five minutes of the built-in player on a fresh first level, as a player would leave it.
TEST(AutoplayRunTest, InFiveMinutesThePlayerBuysMergesAndSellsAndTheMoneyAddsUp) {
    TempDir dir;
    auto run =
        RunGame({"--headless", "--autoplay", "--seed", "1", "--seconds", "300", "--data-dir",
                 dir / "D", "--analytics-log", dir / "D/a.jsonl", "--report", dir / "report.json"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    int purchases = 0, sales = 0, gifts = 0, expansions = 0;
    double balance = kStartMoney;
    for (const Json& line : ReadLines(dir / "D/a.jsonl")) {
        if (line.value("name", "") == "rewarded_successful" &&
            line["params"].value("item", "") == "possibility_free_jelly")
            ++gifts;
        if (line.value("call", "") != "transaction" || line.value("type", "") != "money") continue;
        const std::string source = line["source"];
        purchases += source == "purchase_new_slime";
        sales += source.rfind("sold_slime_level_", 0) == 0;
        expansions += source == "purchase_area_expand";
        // Every transaction continues from the one before it (amounts are whole units).
        const double after = line["finalAmount"].get<double>();
        ASSERT_NEAR(after, balance + line["amount"].get<double>(), 1.0) << line.dump();
        balance = after;
    }
    EXPECT_GT(purchases, 10);
    EXPECT_GE(expansions, 1);
    // Bought jellies cannot be sold as they are: the player merged them, and sold more than the
    // free videos alone could give.
    const Json report = E2E::ReadJson(dir / "report.json");
    ASSERT_TRUE(report.is_object());
    EXPECT_GT(report["merges"].get<int>(), purchases / 2);
    EXPECT_GT(sales, 0);
    EXPECT_GT(sales + report["merges"].get<int>(), gifts);
    auto saved = SavedLevelMoney(dir / "D/Drovak_KelvraGames");
    ASSERT_TRUE(saved) << ReadAll(dir / "D/Drovak_KelvraGames");
    EXPECT_NEAR(*saved, balance, 1.0);
}

// An hour of the built-in player completes the first level. The hour takes over a minute in the
// optimised build and far longer in the sanitizer or debug builds, so only the optimised one runs
// it.
TEST(AutoplayRunTest, WithinAnHourThePlayerCompletesTheFirstLevelAndTheMoneyAddsUp) {
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "an hour of play is run by the optimised build only";
#endif
    TempDir dir;
    auto run = RunGame({"--headless", "--autoplay", "--seed", "1", "--seconds", "3600",
                        "--data-dir", dir / "D", "--analytics-log", dir / "D/a.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    // The money transactions up to the completion belong to the first level.
    double firstLevelBalance = kStartMoney;
    bool completed = false;
    for (const Json& line : ReadLines(dir / "D/a.jsonl")) {
        if (line.value("name", "") == "real_level_completed") {
            EXPECT_EQ(line["params"]["real_level"], 1);
            completed = true;
            break;
        }
        if (line.value("call", "") == "transaction" && line.value("type", "") == "money")
            firstLevelBalance += line["amount"].get<double>();
    }
    ASSERT_TRUE(completed) << "no real_level_completed in the log";

    const std::string save = dir / "D/Drovak_KelvraGames";
    // Past the first level (the player may have completed the next ones too).
    const auto levelIndex = E2E::SavedValue(save, 0);
    ASSERT_TRUE(levelIndex) << "CurrentLevelIndex";
    EXPECT_GE(std::stoi(*levelIndex), 1);
    auto saved = SavedLevelMoney(save);
    ASSERT_TRUE(saved) << ReadAll(save);
    EXPECT_NEAR(*saved, firstLevelBalance, 1.0);
}

}  // namespace
