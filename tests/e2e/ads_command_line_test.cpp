/*
 * Runs the game binary with different ad and network flags and reads its log file to see which
 * settings reached the services. Each case has its own temporary folder, so logs and saved data do
 * not mix.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "e2e/game_binary.h"

namespace {

using E2E::RunGame;
using E2E::TempDir;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AdsCommandLineTest, TheAdsModeAndOfflineReachTheServices) {
    // The second case passes no extra flags and so pins the defaults: ad mode finish, and no line
    // reporting the network as unreachable.
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> expected;  // lines of the log
        std::vector<std::string> absent;
    } cases[] = {
        {{"--ads", "skip", "--offline"},
         {"Rewarded video: mode skip", "Network: NotReachable",
          "Rewarded video: initialising (mode skip)"},
         {}},
        {{}, {"Rewarded video: initialising (mode finish)"}, {"Network: NotReachable"}},
    };
    for (const auto& c : cases) {
        TempDir dir;
        std::vector<std::string> args = {"--headless", "--frames", "120",          "--data-dir",
                                         dir / "data", "--log",    dir / "log.txt"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto run = RunGame(args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string log = ReadFile(dir / "log.txt");
        // Lines are matched as substrings anywhere in the log, so their order is not checked.
        for (const auto& line : c.expected) EXPECT_NE(log.find(line), std::string::npos) << line;
        for (const auto& line : c.absent) EXPECT_EQ(log.find(line), std::string::npos) << line;
    }
}

}  // namespace
