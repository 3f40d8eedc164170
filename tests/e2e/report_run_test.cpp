#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "e2e/game_binary.h"
#include "e2e/game_files.h"

namespace {

using E2E::Json;
using E2E::ReadLines;
using E2E::RunGame;
using E2E::TempDir;

constexpr double kFrame = 1.0 / 60.0;  // the headless step

// What every report holds, however the run went. Only over many frames does the mean surely stay
// below the 99th percentile: in a short run on a busy machine a few frames the process spent
// waiting for a core can lift the mean above it.
void ExpectSaneFigures(const Json& r, bool manyFrames = true) {
    ASSERT_TRUE(r.is_object()) << r.dump();
    const auto& f = r["frame_ms"];
    const double mean = f["mean"], p99 = f["p99"], max = f["max"];
    EXPECT_GT(mean, 0.0) << f.dump();
    EXPECT_GT(p99, 0.0) << f.dump();
    if (manyFrames) {
        EXPECT_LE(mean, p99) << f.dump();
    }
    EXPECT_LE(mean, max) << f.dump();
    EXPECT_LE(p99, max) << f.dump();
    for (const Json* crowd : {&r, &r["crowd_at_exit"]}) {
        const double cohesion = (*crowd)["cohesion"];
        const double overlapMean = (*crowd)["overlap_mean"], overlapMax = (*crowd)["overlap_max"];
        EXPECT_GE(cohesion, 0.0);
        EXPECT_LE(cohesion, 1.0);
        EXPECT_GE(overlapMean, 0.0);
        EXPECT_LE(overlapMean, overlapMax);
    }
    EXPECT_LE(r["jellies"].get<int>(), r["peak_jellies"].get<int>());
    // Every step is timed once, as a frame of play or as a scene load.
    const double frames = r["frames"].get<double>() + r["scene_loads"]["count"].get<double>();
    EXPECT_NEAR(frames * kFrame, r["game_time_s"].get<double>(), kFrame / 2) << r.dump();
}

// Two jelly groups bought with taps: the first purchase at 8 s ends the longest idle stretch
// (before it there is a single group, which has nothing to merge with), the second at 9 s.
TEST(ReportRunTest, TwoBoughtGroupsShowInTheReportOfAShortScriptedRun) {
    TempDir dir;
    {
        std::ofstream script(dir / "buy.jsonl");
        script << R"({"t":8.0,"tap":"AddJellyButton"})"
               << "\n"
               << R"({"t":9.0,"tap":"AddJellyButton"})"
               << "\n";
    }
    auto run = RunGame({"--headless", "--seed", "1", "--seconds", "12", "--input-script",
                        dir / "buy.jsonl", "--data-dir", dir / "D", "--analytics-log",
                        dir / "D/a.jsonl", "--report", dir / "report.json"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json r = E2E::ReadJson(dir / "report.json");
    ExpectSaneFigures(r, false);

    EXPECT_DOUBLE_EQ(r["game_time_s"].get<double>(), 12.0);
    EXPECT_EQ(r["level"], 1);
    EXPECT_EQ(r["purchases"], 2);
    EXPECT_DOUBLE_EQ(r["money"].get<double>(), 10.0);  // 50 at the start, 20 a group
    EXPECT_EQ(r["diamonds"], 0);
    EXPECT_EQ(r["sales"], 0);
    EXPECT_EQ(r["videos"], 0);
    EXPECT_EQ(r["capacity"], 70);  // the first area step
    // The starting group and two bought ones; a merge makes one larger group of fewer jellies.
    const int jellies = r["jellies"];
    EXPECT_EQ(jellies == 60, r["merges"] == 0) << r.dump();
    EXPECT_LE(jellies, 60);
    EXPECT_LE(r["peak_jellies"].get<int>(), 60);
    // A tap's release lands one frame after its press; the purchase comes with it.
    const double idle = r["longest_idle_s"];
    EXPECT_GE(idle, 8.0);
    EXPECT_LE(idle, 8.0 + 2 * kFrame);
    EXPECT_EQ(r["crowd_samples"], 1);  // at 10 s
    EXPECT_TRUE(r["levels_completed"].empty());

    int paid = 0;
    for (const Json& line : ReadLines(dir / "D/a.jsonl"))
        paid += line.value("source", "") == "purchase_new_slime";
    EXPECT_EQ(paid, 2);
}

// Five minutes of the built-in player: the log's every line tells its play time, and the report
// agrees with the log on what was bought and which videos were watched. The run ends between two
// crowd samples, so their number is certain.
TEST(ReportRunTest, TheAnalyticsLogIsStampedWithPlayTimeAndAgreesWithTheReport) {
    TempDir dir;
    auto run =
        RunGame({"--headless", "--autoplay", "--seed", "2", "--seconds", "295", "--data-dir",
                 dir / "D", "--analytics-log", dir / "D/a.jsonl", "--report", dir / "report.json"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json r = E2E::ReadJson(dir / "report.json");
    ExpectSaneFigures(r);
    EXPECT_DOUBLE_EQ(r["game_time_s"].get<double>(), 295.0);
    EXPECT_EQ(r["crowd_samples"], 29);  // every 10 s of play, from 10 s to 290 s

    const auto lines = ReadLines(dir / "D/a.jsonl");
    ASSERT_GT(lines.size(), 20u);
    double last = 0.0;
    int paid = 0, watched = 0;
    for (const Json& line : lines) {
        ASSERT_TRUE(line.contains("t") && line["t"].is_number()) << line.dump();
        const double t = line["t"];
        EXPECT_GE(t, last) << line.dump();
        EXPECT_LE(t, 295.0) << line.dump();
        last = t;
        // The play time is the last member: consumers that know only the older ones keep working.
        EXPECT_EQ(std::prev(line.end()).key(), "t") << line.dump();
        const std::string source = line.value("source", "");
        if (line.value("type", "") == "money" && line["amount"].get<double>() < 0)
            paid += source == "purchase_new_slime" || source == "purchase_area_expand" ||
                    source == "next_level_button";
        watched += line.value("name", "") == "rewarded_successful";
    }
    EXPECT_GT(last, 200.0);
    EXPECT_GT(paid, 10);
    EXPECT_EQ(r["purchases"], paid);
    EXPECT_EQ(r["videos"], watched);
    EXPECT_GT(r["merges"].get<int>(), 0);
    EXPECT_GT(r["sales"].get<int>(), 0);
}

// Runs the game until a SIGINT after the given wall time, as a person pressing Ctrl+C would.
E2E::RunResult RunGameUntilInterrupted(int seconds, const std::vector<std::string>& arguments) {
    std::string command = "timeout --preserve-status -s INT " + std::to_string(seconds) + " '" +
                          std::string(JM_GAME_BINARY) + "'";
    for (const auto& a : arguments) command += " '" + a + "'";  // the test's own plain paths
    command += " 2>&1";
    E2E::RunResult result;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    for (size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        result.output.append(buffer.data(), n);
    int status = pclose(pipe.release());
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

TEST(ReportRunTest, AnInterruptedRunStillWritesItsReport) {
    TempDir dir;
    auto run = RunGameUntilInterrupted(
        5, {"--headless", "--data-dir", dir / "D", "--report", dir / "report.json"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Json r = E2E::ReadJson(dir / "report.json");
    ExpectSaneFigures(r);
    EXPECT_GT(r["game_time_s"].get<double>(), 1.0);  // into the game scene
    EXPECT_EQ(r["level"], 1);
    EXPECT_EQ(r["capacity"], 70);
}

}  // namespace
