#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/game_binary.h"

namespace {

using E2E::RunGame;
using E2E::TempDir;
using Json = nlohmann::ordered_json;

constexpr double kStartMoney = 50.0;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<Json> ReadLines(const std::string& path) {
    std::vector<Json> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(Json::parse(line));
    return lines;
}

// The first level's balance in the save file: key LevelMoney (13), level index 0.
std::optional<double> SavedLevelMoney(const std::string& saveFile) {
    Json doc = Json::parse(ReadAll(saveFile), nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    const Json& map = doc["saveParamsMap"];
    for (size_t i = 0; i < map["keys"].size(); ++i) {
        if (map["keys"][i] != 13) continue;
        const Json& value = map["values"][i]["values"][0]["values"][0]["values"][0];
        Json record = Json::parse(value["serializedValue"].get<std::string>());
        const Json& levels = record["moneyData"];
        for (size_t k = 0; k < levels["keys"].size(); ++k)
            if (levels["keys"][k] == 0) return levels["values"][k]["currentMoney"].get<double>();
    }
    return std::nullopt;
}

// Five minutes of the built-in player on a fresh first level, as a player would leave it.
TEST(AutoplayRunTest, InFiveMinutesThePlayerBuysMergesAndSellsAndTheMoneyAddsUp) {
    TempDir dir;
    auto run = RunGame({"--headless", "--autoplay", "--seed", "1", "--seconds", "300", "--data-dir",
                        dir / "D", "--analytics-log", dir / "D/a.jsonl"});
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
    // Bought jellies cannot be sold as they are, and each free video gives one sellable group:
    // every sale beyond those is a group the player merged.
    EXPECT_GT(sales, gifts);
    auto saved = SavedLevelMoney(dir / "D/Drovak_KelvraGames");
    ASSERT_TRUE(saved) << ReadAll(dir / "D/Drovak_KelvraGames");
    EXPECT_NEAR(*saved, balance, 1.0);
}

}  // namespace
