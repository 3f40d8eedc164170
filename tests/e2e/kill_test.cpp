// A game killed at any moment, inside a save write or a level change included, starts again from
// a save that loads and that is at most a few seconds behind what the player had: money, level,
// play time and paid expansions never go further back, and a paid level change is never lost.
//
// The autoplayer plays one data folder through a chain of runs. Each run is stopped at a crash
// point (JELLYMERGE_STALL_AT, see platform/storage/crash_points.h), which prints the progress of
// the last seconds of play, and is then killed with SIGKILL; the next run starts from what the
// killed one left on disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "e2e/game_binary.h"
#include "e2e/game_files.h"

namespace {

using E2E::Json;
namespace fs = std::filesystem;

constexpr const char* kSaveFile = "Drovak_KelvraGames";
// What a kill may lose: the save's delayed write (two seconds), its one-second interval, and a
// little for the whole seconds of the play-time counter.
constexpr double kLossWindow = 3.5;
constexpr int kRunTimeoutSeconds = 60;
constexpr double kNextLevelCost = 30000.0;  // the shipped price of every next level

struct Stop {
    bool stalled = false;  // false: the run ended on its own before the point
    Json state;            // {"now": sample, "recent": [samples]} as the game printed it
    std::string errors;    // everything the game wrote to standard error
};

// Runs the game until it stops at the point, then kills it.
Stop RunAndKill(const fs::path& dataDir, const std::string& point, int count, uint64_t seed) {
    const std::vector<std::string> arguments = {
        JM_GAME_BINARY, "--headless", "--autoplay", "--seed",        std::to_string(seed),
        "--seconds",    "900",        "--data-dir", dataDir.string()};
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::setenv("JELLYMERGE_STALL_AT", point.c_str(), 1);
        ::setenv("JELLYMERGE_STALL_COUNT", std::to_string(count).c_str(), 1);
        std::vector<char*> argv;
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);

    Stop stop;
    const std::string marker = "jellymerge stalled at " + point + " ";
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(kRunTimeoutSeconds);
    std::string pending;
    for (;;) {
        pollfd fd{pipeEnds[0], POLLIN, 0};
        if (std::chrono::steady_clock::now() > deadline) break;
        if (::poll(&fd, 1, 200) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (got <= 0) break;  // the game ended without reaching the point
        pending.append(buffer, size_t(got));
        const auto at = pending.find(marker);
        const auto end = at == std::string::npos ? at : pending.find('\n', at);
        if (end != std::string::npos) {
            stop.stalled = true;
            stop.state = Json::parse(pending.substr(at + marker.size(), end - at - marker.size()),
                                     nullptr, false);
            break;
        }
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(pipeEnds[0]);
    stop.errors = pending;
    return stop;
}

// The save file, read as the game would, down to one value: key, level, variant.
std::optional<std::string> Saved(const Json& save, int key, int level, const std::string& variant) {
    const auto find = [](const Json& map, const Json& wanted) -> const Json* {
        if (!map.is_object() || !map.contains("keys") || !map.contains("values")) return nullptr;
        const Json& keys = map["keys"];
        for (size_t i = 0; i < keys.size() && i < map["values"].size(); ++i)
            if (keys[i] == wanted) return &map["values"][i];
        return nullptr;
    };
    if (!save.is_object() || !save.contains("saveParamsMap")) return std::nullopt;
    const Json* levels = find(save["saveParamsMap"], key);
    const Json* variants = levels ? find(*levels, level) : nullptr;
    const Json* types = variants ? find(*variants, variant) : nullptr;
    if (!types || !types->contains("values") || (*types)["values"].empty()) return std::nullopt;
    return (*types)["values"][0].value("serializedValue", std::string());
}

struct Progress {
    int levelIndex = 0;
    int playSeconds = 0;
    std::optional<double> money;  // none before the level's first money change is saved
    int expansion = 0;
};

// What a game started now would find in the save file.
Progress SavedProgress(const Json& save) {
    Progress p;
    if (auto index = Saved(save, 0, -1, "DEFAULT_VARIANT")) p.levelIndex = std::stoi(*index);
    if (auto timer = Saved(save, 7, -1, "DEFAULT_VARIANT"))
        p.playSeconds = Json::parse(*timer).value("gameTimeInSeconds", 0);
    if (auto money = Saved(save, 13, -1, "DEFAULT_VARIANT")) {
        const Json record = Json::parse(*money)["moneyData"];
        for (size_t i = 0; i < record["keys"].size(); ++i)
            if (record["keys"][i] == p.levelIndex)
                p.money = record["values"][i].value("currentMoney", 0.0);
    }
    if (auto area = Saved(save, 4, p.levelIndex + 1, "Main"))
        p.expansion = Json::parse(*area).value("index", 0);
    return p;
}

// Rewrites the saved money and expansion of the current level, so the autoplayer can buy the
// next level at once.
void GiveEverything(const fs::path& saveFile, int levelIndex) {
    Json save = E2E::ReadJson(saveFile.string());
    const auto put = [&](int key, int level, const std::string& variant, const std::string& text) {
        Json& map = save["saveParamsMap"];
        const auto slot = [](Json& m, const Json& wanted) -> Json& {
            Json& keys = m["keys"];
            for (size_t i = 0; i < keys.size(); ++i)
                if (keys[i] == wanted) return m["values"][i];
            keys.push_back(wanted);
            m["values"].push_back(Json{{"keys", Json::array()}, {"values", Json::array()}});
            return m["values"].back();
        };
        Json& types = slot(slot(slot(map, key), level), variant);
        types =
            Json{{"keys", {13}}, {"values", {Json{{"dataType", 2}, {"serializedValue", text}}}}};
    };
    Json money =
        Json{{"moneyData",
              {{"keys", {levelIndex}},
               {"values", {{{"currentMoney", 1e6}, {"totalEarn", 1e6}, {"totalSpend", 0}}}}}}};
    put(13, -1, "DEFAULT_VARIANT", money.dump());
    put(4, levelIndex + 1, "Main", R"({"index":1000})");
    std::ofstream(saveFile) << save.dump();
}

int FailureCount() {
    const testing::TestResult* result =
        testing::UnitTest::GetInstance()->current_test_info()->result();
    int failures = 0;
    for (int i = 0; i < result->total_part_count(); ++i)
        failures += result->GetTestPartResult(i).failed() ? 1 : 0;
    return failures;
}

struct Kill {
    std::string point;
    int count = 1;
};

TEST(KillTest, EveryKillLeavesASaveThatLoadsAndLosesAtMostAFewSeconds) {
    E2E::TempDir dir;
    const fs::path data = dir.path() / "D";
    fs::create_directories(data);
    std::mt19937 random(20261225);
    const auto seconds = [&](double low, double high) {
        return std::to_string(std::uniform_real_distribution<double>(low, high)(random));
    };
    const auto writes = [&] { return std::uniform_int_distribution<int>(1, 6)(random); };
    const std::string write = std::string("write/") + kSaveFile;

    // Play, kills inside save writes, a paid level change killed before and after its save,
    // then play on the new level.
    const std::vector<Kill> kills = {
        {"time/" + seconds(3, 90)}, {write, writes()},          {"time/" + seconds(3, 90)},
        {write, writes()},          {"time/" + seconds(3, 90)}, {"level_change/paid"},
        {"level_change/index"},     {write, writes()},          {"time/" + seconds(3, 90)},
        {write, writes()},          {"time/" + seconds(3, 90)}, {"time/" + seconds(3, 90)},
    };
    int passed = 0;
    int levelBefore = 0;
    for (size_t i = 0; i < kills.size(); ++i) {
        const Kill& kill = kills[i];
        const int failuresBefore = FailureCount();
        SCOPED_TRACE("kill " + std::to_string(i + 1) + " at " + kill.point);
        const fs::path saveFile = data / kSaveFile;
        if (kill.point == "level_change/paid" || kill.point == "level_change/index") {
            ASSERT_TRUE(fs::exists(saveFile));
            GiveEverything(saveFile, SavedProgress(E2E::ReadJson(saveFile.string())).levelIndex);
        }
        const Stop stop = RunAndKill(data, kill.point, kill.count, 100 + i);
        ASSERT_TRUE(stop.stalled) << "the run never reached " << kill.point << "\n" << stop.errors;
        ASSERT_FALSE(stop.state.is_discarded()) << stop.errors;
        // The previous kill's save loaded: nothing was found damaged or unreadable.
        EXPECT_EQ(stop.errors.find("damaged"), std::string::npos) << stop.errors;
        EXPECT_EQ(stop.errors.find("could not be read"), std::string::npos) << stop.errors;

        const Json save = E2E::ReadJson(saveFile.string());
        ASSERT_TRUE(save.is_object() && save.contains("saveParamsMap"))
            << E2E::ReadAll(saveFile.string());
        const Progress saved = SavedProgress(save);
        const Json& now = stop.state["now"];

        // The oldest progress a kill now may fall back to.
        const double since = now.value("t", 0.0) - kLossWindow;
        std::optional<Json> baseline;
        double lowestMoney = 1e300;
        bool oneLevel = true;
        for (const Json& sample : stop.state["recent"]) {
            if (sample.value("t", 0.0) < since) continue;
            if (!baseline) baseline = sample;
            oneLevel = oneLevel && sample.value("level_index", -1) == now.value("level_index", -2);
            lowestMoney = std::min(lowestMoney, sample.value("money", 0.0));
        }
        ASSERT_TRUE(baseline) << stop.state.dump();
        SCOPED_TRACE("saved: level " + std::to_string(saved.levelIndex) + ", play " +
                     std::to_string(saved.playSeconds) + " s, money " +
                     (saved.money ? std::to_string(*saved.money) : std::string("unsaved")) +
                     ", step " + std::to_string(saved.expansion) + "; live: " + now.dump() +
                     "; window from " + baseline->dump());

        EXPECT_GE(saved.playSeconds, baseline->value("play_s", 0));
        EXPECT_GE(saved.levelIndex, baseline->value("level_index", 0));
        EXPECT_GE(saved.levelIndex, levelBefore) << "a level change was lost";
        if (kill.point == "level_change/paid") {
            // Killed between the payment and its save: the level is still there to be bought.
            EXPECT_TRUE(saved.levelIndex > levelBefore ||
                        (saved.money && *saved.money >= kNextLevelCost))
                << "paid for a level that is not saved";
        }
        if (kill.point == "level_change/index") {
            EXPECT_EQ(saved.levelIndex, now.value("level_index", -1)) << "the paid level is lost";
            EXPECT_GT(saved.levelIndex, levelBefore);
        }
        if (oneLevel && saved.levelIndex == now.value("level_index", -1)) {
            if (saved.money) {
                EXPECT_GE(*saved.money + 1e-6, lowestMoney);
            }
            if (baseline->value("expansion", -1) >= 0) {
                EXPECT_GE(saved.expansion, baseline->value("expansion", 0))
                    << "a paid step is lost";
            }
        }
        levelBefore = saved.levelIndex;
        if (FailureCount() == failuresBefore) ++passed;
    }
    EXPECT_EQ(passed, int(kills.size()));
    EXPECT_GE(levelBefore, 1) << "the chain never changed level";
}

}  // namespace
