// A game killed while the sell-multiplier pop-up is up starts again with the same pop-up and the
// same held sale, and pays it once.
#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "e2e/game_binary.h"
#include "e2e/game_files.h"

namespace {

using E2E::Json;

// The save's name inside the data folder; it has to match the file the game itself opens there.
constexpr const char* kSaveFile = "Drovak_KelvraGames";
constexpr int kSellMultiplierKey = 11;
// The same key under which E2E::LevelSave stores its moneyData record.
constexpr int kLevelMoneyKey = 13;

// Runs the game until it reaches the crash point, then kills it. False when it never got there.
bool RunUntilAndKill(const std::vector<std::string>& arguments, const std::string& point) {
    int pipeEnds[2];
    // The pipe is made before the fork so that both processes hold it: the child writes its stderr
    // into it and the parent reads.
    if (::pipe(pipeEnds) != 0) return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::setenv("JELLYMERGE_STALL_AT", point.c_str(), 1);
        // Only the child gets here, and its environment change stays out of the test process. The
        // pointers lead into point's and arguments' own strings, which live until execv replaces
        // the process; _exit(127) is reached only when execv fails.
        std::vector<char*> argv{const_cast<char*>(JM_GAME_BINARY)};
        for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    // The line the game prints on stderr once it stands still at the point; its wording has to
    // agree with the game's.
    const std::string marker = "jellymerge stalled at " + point;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::string output;
    bool stalled = false;
    // Ends when the marker is seen, when the pipe closes or after 60 seconds of real time. All
    // three lead to the kill and the waitpid below, so no child is left running.
    while (!stalled && std::chrono::steady_clock::now() < deadline) {
        pollfd fd{pipeEnds[0], POLLIN, 0};
        // Waiting at most 200 ms at a time lets the loop look at the deadline even when the game
        // prints nothing.
        if (::poll(&fd, 1, 200) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
        // Zero bytes means the game closed its stderr, normally by exiting, before it reached the
        // point.
        if (got <= 0) break;
        // The whole output is kept and searched, since one read may end in the middle of the
        // marker.
        output.append(buffer, size_t(got));
        stalled = output.find(marker) != std::string::npos;
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    ::close(pipeEnds[0]);
    return stalled;
}

struct Saved {
    Json offer;  // the level's sell-multiplier record
    double money = 0.0;
};

// Gives nothing unless both records are in the save. The money is that of the first entry in
// moneyData's values.
std::optional<Saved> ReadSave(const std::string& saveFile) {
    auto offer = E2E::SavedValue(saveFile, kSellMultiplierKey);
    auto money = E2E::SavedValue(saveFile, kLevelMoneyKey);
    if (!offer || !money) return std::nullopt;
    const Json record = Json::parse(*money, nullptr, false);
    return Saved{Json::parse(*offer, nullptr, false),
                 record["moneyData"]["values"][0].value("currentMoney", 0.0)};
}

// Keeps the log's order, so element 0 is the earliest match. A missing field reads as "" and
// simply does not match.
std::vector<Json> Named(const std::vector<Json>& lines, const std::string& call,
                        const std::string& typeOrName) {
    std::vector<Json> out;
    for (const Json& line : lines)
        if (line.value("call", "") == call &&
            (line.value("name", "") == typeOrName || line.value("type", "") == typeOrName))
            out.push_back(line);
    return out;
}

TEST(SellMultiplierKillTest, KilledWithThePopUpUpTheNextRunShowsTheSameSaleAndPaysItOnce) {
    E2E::TempDir dir;
    // Both runs use this data folder, so the second starts from whatever the killed one had
    // written.
    const std::string data = dir / "D";
    {
        // The first sale of 20 jellies or more is held at once.
        std::ofstream(dir / "remote.json")
            << R"({"sell_multiplier_params":{"enabled":true,"type":"single","firstShowTime":0,)"
               R"("neededSellAmount":20,"roulettePinMoveTime":0.8,"singleMultiplyAmount":2.0}})";
        // The player buys a second group, which merges with the first into a level-1 group,
        // and drags that into the sell area (top left) and lets go there.
        std::ofstream sell(dir / "sell.jsonl");
        // Writes one step of a drag; t is in seconds of play and x, y are the pointer's position.
        const auto pointer = [&](const char* phase, double t, int x, int y) {
            sell << fmt::format(R"({{"t":{},"phase":"{}","x":{},"y":{}}})", t, phase, x, y) << '\n';
        };
        sell << R"({"t":2.5,"tap":"AddJellyButton"})" << '\n';
        pointer("down", 5.0, 350, 600);
        // Ten moves, 0.08 s apart, along a straight line. The product is formed before the
        // division, so integer steps still end exactly on the target: i = 5 gives 242, 447 at 5.4
        // s and i = 10 gives 133, 293 at 5.8 s.
        for (int i = 1; i <= 10; ++i)
            pointer("move", 5.0 + 0.08 * i, 350 + (133 - 350) * i / 10, 600 + (293 - 600) * i / 10);
        // Let go 1.8 s after the last move, at the same place.
        pointer("up", 7.6, 133, 293);
        // The second run watches the video a second and a half in.
        std::ofstream(dir / "watch.jsonl") << R"({"t":1.5,"tap":"RewardedButton"})" << '\n';
    }
    // Killed at 14 s of play, with the pop-up up for six seconds: long after the held sale's
    // save was written.
    ASSERT_TRUE(RunUntilAndKill({"--headless", "--seed", "3", "--seconds", "60", "--data-dir", data,
                                 "--analytics-log", dir / "first.jsonl", "--remote-config",
                                 dir / "remote.json", "--input-script", dir / "sell.jsonl"},
                                "time/14"));
    // The / binds before the +, so the slash in "D/" is what separates folder and file name.
    const auto killed = ReadSave(dir / "D/" + kSaveFile);
    ASSERT_TRUE(killed.has_value()) << E2E::ReadAll(dir / "D/" + kSaveFile);
    // -1 stands for no held sale. As the default it also makes a record without the field fail
    // here.
    ASSERT_NE(killed->offer.value("lastLevelingIndex", -1), -1) << killed->offer.dump();
    const double held = killed->offer.value("lastMoney", 0.0);
    ASSERT_GT(held, 0.0);

    auto run = E2E::RunGame({"--headless", "--seconds", "5", "--data-dir", data, "--analytics-log",
                             dir / "second.jsonl", "--remote-config", dir / "remote.json",
                             "--input-script", dir / "watch.jsonl"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto lines = E2E::ReadLines(dir / "second.jsonl");
    const auto shown = Named(lines, "custom", "popup_shown");
    ASSERT_FALSE(shown.empty()) << E2E::ReadAll(dir / "second.jsonl");
    EXPECT_EQ(shown[0]["params"]["popup_name"], "SellMultiplierSingle");
    // Well before the script's tap at 1.5 s, so the pop-up cannot be a result of that tap.
    EXPECT_LT(shown[0]["t"].get<double>(), 1.0) << "the pop-up is back at once";

    const auto reports = Named(lines, "custom", "sell_multiplier");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["params"]["multiply_amount"], 2.0);
    EXPECT_EQ(reports[0]["params"]["leveling_index"], killed->offer["lastLevelingIndex"]);
    // The factor is singleMultiplyAmount from remote.json, and held was read from the killed run's
    // save.
    EXPECT_NEAR(reports[0]["params"]["total_earning"].get<double>(), held * 2.0, 1e-6)
        << "the same sale as before the kill";
    const auto money = Named(lines, "transaction", "money");
    ASSERT_EQ(money.size(), 1u) << "paid once, in one transaction";
    // The transaction is in whole money: a held sale of 12.3 doubles to 24.6 and is logged as 25.
    EXPECT_EQ(money[0]["amount"].get<double>(), std::round(held * 2.0));

    const auto after = ReadSave(dir / "D/" + kSaveFile);
    ASSERT_TRUE(after.has_value());
    // The defaults here and below are values that fail, so a missing field cannot pass for a
    // cleared offer.
    EXPECT_EQ(after->offer.value("lastLevelingIndex", 0), -1) << after->offer.dump();
    EXPECT_EQ(after->offer.value("currentSoldCount", -1), 0);
    // Counted from the balance at the kill: this run's one transaction is all that may lie between
    // the two balances.
    EXPECT_EQ(after->money, killed->money + money[0]["amount"].get<double>())
        << "the saved money agrees with the transaction";
}

}  // namespace
