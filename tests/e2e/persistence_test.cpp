#include <gtest/gtest.h>

#include <filesystem>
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

// The saved current level index: key 0, level -1, the default variant, an int.
std::optional<int> SavedLevelIndex(const std::string& saveFile) {
    Json doc = Json::parse(ReadAll(saveFile), nullptr, false);
    if (doc.is_discarded()) return std::nullopt;
    const Json& map = doc["saveParamsMap"];
    for (size_t i = 0; i < map["keys"].size(); ++i) {
        if (map["keys"][i] != 0) continue;
        const Json& object = map["values"][i]["values"][0]["values"][0]["values"][0];
        return std::stoi(object["serializedValue"].get<std::string>());
    }
    return std::nullopt;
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
            EXPECT_EQ(line["params"]["real_level"], 1);
        }
    EXPECT_TRUE(started) << ReadAll(dir / "D/a.jsonl");
}

TEST(PersistenceRunTest, CreativeModeFromTheRemoteConfigurationSendsNothing) {
    TempDir dir;
    {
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
