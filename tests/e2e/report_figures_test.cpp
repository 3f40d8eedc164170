/*
 * Checks the arithmetic behind the run report without starting the game: idle stretches, frame
 * time summaries, crowd averages and the JSON file that carries them. The frame time tests build
 * on each other: the nearest-rank percentile is pinned first, then the summary of a plain list,
 * and that summary serves as the reference for the histogram. Expected values are small enough to
 * work out by hand, and the empty input of each summary is covered too. Only the last test touches
 * the disk, writing a report and reading it back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/report/run_figures.h"
#include "app/report/run_report.h"
#include "e2e/game_binary.h"
#include "e2e/game_files.h"
#include "game/agents/metrics/crowd_metrics.h"

namespace {

using App::Report::CrowdSamples;
using App::Report::FrameTimeHistogram;
using App::Report::IdleStretches;
using App::Report::NearestRankPercentile;
using App::Report::SummariseFrameTimes;

// Each case splits the time from start to now at the actions and takes the longest piece. With
// start 0, actions at 2, 3 and 9 and now at 10, the pieces last 2, 1, 6 and 1 s, so the answer is
// 6 s from 3.0. In the last case two pieces tie at 0.5 s, and the earlier one, from 0.0, must win.
TEST(ReportFiguresTest, TheLongestIdleStretchCountsTheFirstAndTheOpenOne) {
    struct Case {
        const char* name;
        double start;
        std::vector<double> actions;
        double now;
        double longest;
        double from;
    };
    const Case cases[] = {
        {"nothing done", 0.0, {}, 12.0, 12.0, 0.0},
        {"the wait for the first action", 0.0, {8.0, 9.0}, 12.0, 8.0, 0.0},
        {"a stretch between actions", 0.0, {2.0, 3.0, 9.0}, 10.0, 6.0, 3.0},
        {"the stretch still open", 0.0, {1.0, 2.0}, 20.0, 18.0, 2.0},
        {"a late start", 5.0, {6.0, 10.0}, 11.0, 4.0, 6.0},
        {"actions in one moment", 0.0, {0.5, 0.5, 0.5}, 1.0, 0.5, 0.0},
    };
    for (const Case& c : cases) {
        IdleStretches idle(c.start);
        for (double t : c.actions) idle.Act(t);
        EXPECT_DOUBLE_EQ(idle.Longest(c.now), c.longest) << c.name;
        EXPECT_DOUBLE_EQ(idle.LongestStart(c.now), c.from) << c.name;
    }
}

// The rank is the percentage of the count, rounded up: 99 % of 200 is the 198th value, while 0.5 %
// of 100 is half a rank and gives the first. The result is thus a value from the list, never one
// interpolated between two. An empty list gives 0.
TEST(ReportFiguresTest, ThePercentileIsTheNearestRank) {
    std::vector<float> hundred, twoHundred;
    for (int i = 1; i <= 100; ++i) hundred.push_back(float(i));
    for (int i = 1; i <= 200; ++i) twoHundred.push_back(float(i));
    const std::vector<float> one = {7.f};
    EXPECT_EQ(NearestRankPercentile(hundred, 99.0), 99.0);
    EXPECT_EQ(NearestRankPercentile(twoHundred, 99.0), 198.0);
    EXPECT_EQ(NearestRankPercentile(hundred, 100.0), 100.0);
    EXPECT_EQ(NearestRankPercentile(hundred, 0.5), 1.0);
    EXPECT_EQ(NearestRankPercentile(one, 99.0), 7.0);
    EXPECT_EQ(NearestRankPercentile({}, 99.0), 0.0);
}

TEST(ReportFiguresTest, FrameTimesAreSummarisedFromUnsortedFrames) {
    // The two slowest of 200 frames lie above the 99th percentile; the slowest is the maximum.
    std::vector<float> frames(198, 2.f);
    // Put in the middle, so a summary that took the input for sorted would pick the wrong frames.
    frames.insert(frames.begin() + 50, 40.f);
    frames.insert(frames.begin() + 10, 3.f);
    const auto t = SummariseFrameTimes(frames);
    EXPECT_DOUBLE_EQ(t.mean, (198 * 2.0 + 3.0 + 40.0) / 200.0);
    // Rank 198 of 200 falls on the last of the 198 frames of 2 ms, just below 3 and 40.
    EXPECT_EQ(t.p99, 2.0);
    EXPECT_EQ(t.max, 40.0);

    const auto none = SummariseFrameTimes({});
    EXPECT_EQ(none.mean, 0.0);
    EXPECT_EQ(none.p99, 0.0);
    EXPECT_EQ(none.max, 0.0);
}

TEST(ReportFiguresTest, TheHistogramOfAWholeRunSummarisesAsTheListOfItsFramesWould) {
    // Exact below 2.048 ms: the same frames as above give the same figures.
    std::vector<float> frames(198, 2.f);
    frames.insert(frames.begin() + 50, 40.f);
    frames.insert(frames.begin() + 10, 3.f);
    FrameTimeHistogram histogram;
    EXPECT_EQ(histogram.Summary().p99, 0.0);
    for (float ms : frames) histogram.Add(ms);
    const auto exact = SummariseFrameTimes(frames), binned = histogram.Summary();
    EXPECT_EQ(histogram.count(), frames.size());
    EXPECT_DOUBLE_EQ(binned.mean, exact.mean);
    EXPECT_EQ(binned.p99, exact.p99);
    EXPECT_EQ(binned.max, exact.max);

    // A spread of slow frames: the percentile's bin is within 0.1 % below the true value.
    FrameTimeHistogram slow;
    std::vector<float> spread;
    // Runs from 2.5 to about 39.6 ms, all above the exact range. The 99th percentile is the 990th
    // value, about 39.19 ms, so the bin's lower edge may lie at most about 0.04 ms below it.
    for (int i = 0; i < 1000; ++i) spread.push_back(2.5f + 0.0371f * float(i));
    for (float ms : spread) slow.Add(ms);
    const double truth = SummariseFrameTimes(spread).p99;
    EXPECT_LE(slow.Summary().p99, truth);
    EXPECT_GE(slow.Summary().p99, truth * (1.0 - 1.0 / 1024.0));
}

TEST(ReportFiguresTest, HistogramBinsFollowEachOtherWithoutGapsOrOverlaps) {
    size_t previous = 0;
    // The values sit on both sides of 2048, where single-microsecond bins end, and of 4096, then
    // jump far up. Neighbours may share a bin, so the order check allows equal bins.
    for (uint64_t us :
         {uint64_t(0), uint64_t(1), uint64_t(2047), uint64_t(2048), uint64_t(2049), uint64_t(4095),
          uint64_t(4096), uint64_t(1) << 20, (uint64_t(1) << 40) + 7, uint64_t(1) << 50}) {
        const size_t bin = FrameTimeHistogram::BinOf(us);
        EXPECT_GE(bin, previous) << us;
        previous = bin;
        // The edge comes back in milliseconds; rounding to whole microseconds removes the
        // floating-point error before the comparison.
        const double edge = std::round(FrameTimeHistogram::LowerEdgeMs(bin) * 1000.0);
        // The largest value, 2^50, is checked for order only, not for how close its edge lies.
        if (us < (uint64_t(1) << 41)) {
            EXPECT_LE(edge, double(us)) << us;
            // The extra 1 lets zero pass: its edge is 0, which must be strictly above the bound,
            // here -1.
            EXPECT_GT(edge, double(us) * (1.0 - 1.0 / 1024.0) - 1.0) << us;
        }
    }
    // Walks every microsecond across 2048, 4096 and 8192. The comparison is unsigned, so a step
    // back wraps to a huge number and fails just as a skipped bin does.
    for (uint64_t us = 2040; us < 9000; ++us)
        EXPECT_LE(FrameTimeHistogram::BinOf(us + 1) - FrameTimeHistogram::BinOf(us), 1u) << us;
}

TEST(ReportFiguresTest, CrowdSamplesAverageCohesionAndMeanOverlapAndKeepTheLargestOverlap) {
    CrowdSamples samples;
    auto empty = samples.Summary();
    EXPECT_EQ(empty.cohesion, 1.0);
    EXPECT_EQ(empty.overlapMean, 0.0);
    EXPECT_EQ(empty.overlapMax, 0.0);

    Game::CrowdMetrics a, b;
    // The larger maximum is in the first sample, so keeping merely the latest one would give 0.05
    // and fail.
    a.cohesion = 0.9, a.overlapMean = 0.02, a.overlapMax = 0.08;
    b.cohesion = 0.6, b.overlapMean = 0.04, b.overlapMax = 0.05;
    samples.Add(a);
    samples.Add(b);
    auto s = samples.Summary();
    EXPECT_EQ(samples.count(), 2u);
    EXPECT_DOUBLE_EQ(s.cohesion, 0.75);
    EXPECT_DOUBLE_EQ(s.overlapMean, 0.03);
    EXPECT_DOUBLE_EQ(s.overlapMax, 0.08);
}

TEST(ReportFiguresTest, TheReportIsWrittenWholeWithItsFiguresRounded) {
    App::Report::RunReport r;
    r.gameTime = 12.000000476837158;  // a float step summed
    r.longestIdle = 8.016666;
    r.crowd.overlapMax = 0.023200000000000002;
    r.frameMs = {0.0654321, 0.19, 4.8824};
    r.levelsCompleted = {{1, 812.3456}};
    r.popUps.shown = {{"SellMultiplierSingle", 3}, {"ElevatorFeature", 1}};
    r.popUps.answered = {{"rewarded", 3}, {"claim", 1}};
    r.popUps.tapsLeftOpen = 1;
    r.popUps.longestVisible = 4.56789;
    E2E::TempDir dir;
    const std::string path = dir / "report.json";
    ASSERT_TRUE(App::Report::WriteReport(path, r));
    // ordered_json keeps the members in file order, which the check of the first key needs; plain
    // json would sort them.
    const auto j = nlohmann::ordered_json::parse(E2E::ReadAll(path));
    EXPECT_EQ(j.begin().key(), "game_time_s");
    EXPECT_EQ(j["game_time_s"], 12.0);
    EXPECT_EQ(j["longest_idle_s"], 8.017);
    EXPECT_EQ(j["overlap_max"], 0.0232);
    EXPECT_EQ(j["cohesion"], 1.0);
    EXPECT_EQ(j["frame_ms"]["mean"], 0.065);
    EXPECT_EQ(j["levels_completed"], nlohmann::ordered_json::parse(R"([{"level":1,"t":812.346}])"));
    EXPECT_EQ(j["longest_popup_s"], 4.568);
    EXPECT_EQ(j["popups"]["shown"]["SellMultiplierSingle"], 3);
    // Filled in above as rewarded, then claim; the file is expected to hold them sorted by name.
    EXPECT_EQ(j["popups"]["answered"],
              nlohmann::ordered_json::parse(R"({"claim":1,"rewarded":3})"));
    EXPECT_EQ(j["popups"]["taps_left_open"], 1);

    std::string error;
    // The parent folder does not exist, so the write must return false and put the path in the
    // error text.
    EXPECT_FALSE(App::Report::WriteReport(dir / "missing/report.json", r, &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
