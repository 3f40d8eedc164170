#include <gtest/gtest.h>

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
using App::Report::IdleStretches;
using App::Report::NearestRankPercentile;
using App::Report::SummariseFrameTimes;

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
    frames.insert(frames.begin() + 50, 40.f);
    frames.insert(frames.begin() + 10, 3.f);
    const auto t = SummariseFrameTimes(frames);
    EXPECT_DOUBLE_EQ(t.mean, (198 * 2.0 + 3.0 + 40.0) / 200.0);
    EXPECT_EQ(t.p99, 2.0);
    EXPECT_EQ(t.max, 40.0);

    const auto none = SummariseFrameTimes({});
    EXPECT_EQ(none.mean, 0.0);
    EXPECT_EQ(none.p99, 0.0);
    EXPECT_EQ(none.max, 0.0);
}

TEST(ReportFiguresTest, CrowdSamplesAverageCohesionAndMeanOverlapAndKeepTheLargestOverlap) {
    CrowdSamples samples;
    auto empty = samples.Summary();
    EXPECT_EQ(empty.cohesion, 1.0);
    EXPECT_EQ(empty.overlapMean, 0.0);
    EXPECT_EQ(empty.overlapMax, 0.0);

    Game::CrowdMetrics a, b;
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
    E2E::TempDir dir;
    const std::string path = dir / "report.json";
    ASSERT_TRUE(App::Report::WriteReport(path, r));
    const auto j = nlohmann::ordered_json::parse(E2E::ReadAll(path));
    EXPECT_EQ(j.begin().key(), "game_time_s");
    EXPECT_EQ(j["game_time_s"], 12.0);
    EXPECT_EQ(j["longest_idle_s"], 8.017);
    EXPECT_EQ(j["overlap_max"], 0.0232);
    EXPECT_EQ(j["cohesion"], 1.0);
    EXPECT_EQ(j["frame_ms"]["mean"], 0.065);
    EXPECT_EQ(j["levels_completed"], nlohmann::ordered_json::parse(R"([{"level":1,"t":812.346}])"));

    std::string error;
    EXPECT_FALSE(App::Report::WriteReport(dir / "missing/report.json", r, &error));
    EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

}  // namespace
