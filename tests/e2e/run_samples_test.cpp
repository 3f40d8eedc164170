#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/game_binary.h"
#include "e2e/game_files.h"

namespace {

using E2E::Json;
using E2E::ReadLines;
using E2E::RunGame;
using E2E::TempDir;

// The short soak: four minutes of autoplay in game time (a few seconds of real time), sampled
// every ten seconds. After the first minute's warm-up the game holds what it needs; memory and the
// objects other than the jelly pool (which grows with the most jellies seen at once) stay level.
// The long one is scripts/soak.
TEST(RunSamplesTest, MemoryAndObjectsStayLevelAfterTheWarmUp) {
    constexpr double kSeconds = 240.0, kEvery = 10.0, kWarmUp = 60.0;
    TempDir dir;
    const auto run = RunGame({"--headless", "--autoplay", "--seed", "2", "--seconds", "240",
                              "--data-dir", dir / "data", "--report", dir / "report.json",
                              "--samples", dir / "samples.jsonl", "--sample-seconds", "10"});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::vector<Json> samples = ReadLines(dir / "samples.jsonl");
    ASSERT_EQ(samples.size(), size_t(kSeconds / kEvery));
    long frames = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const Json& s = samples[i];
        SCOPED_TRACE(s.dump());
        EXPECT_NEAR(s["t"].get<double>(), kEvery * double(i + 1), 1.0 / 60.0);
        EXPECT_GT(s["rss_anon_kb"].get<long>(), 0);
        EXPECT_LT(s["rss_anon_kb"].get<long>(), s["rss_kb"].get<long>());
        EXPECT_GE(s["level_peak_jellies"].get<int>(), s["jellies"].get<int>());
        EXPECT_GT(s["objects"].get<long>(), s["level_peak_jellies"].get<long>());
        const Json& f = s["frame_ms"];
        EXPECT_LE(f["mean"].get<double>(), f["max"].get<double>());
        EXPECT_LE(f["p99"].get<double>(), f["max"].get<double>());
        frames += s["frames"].get<long>();
    }

    // Split what follows the warm-up into an earlier and a later half.
    long earlierRss = 0, laterRss = 0, earlierOthers = 0, laterOthers = 0;
    std::vector<const Json*> late;
    for (const Json& s : samples)
        if (s["t"].get<double>() > kWarmUp + 1e-6) late.push_back(&s);
    ASSERT_GE(late.size(), 10u);
    for (size_t i = 0; i < late.size(); ++i) {
        const Json& s = *late[i];
        const long rss = s["rss_anon_kb"],
                   others = s["objects"].get<long>() - s["level_peak_jellies"].get<long>();
        if (i < late.size() / 2) {
            earlierRss = std::max(earlierRss, rss);
            earlierOthers = std::max(earlierOthers, others);
        } else {
            laterRss = std::max(laterRss, rss);
            laterOthers = std::max(laterOthers, others);
        }
    }
    // A leak of a frame's worth of anything (14,400 frames here) would show far beyond these.
    // The address sanitizer holds freed memory back in quarantine, so there memory only grows.
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LE(laterRss, earlierRss + earlierRss / 20 + 2048) << "KiB";
#endif
    EXPECT_LE(laterOthers, earlierOthers + 30);

    const Json report = E2E::ReadJson(dir / "report.json");
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["objects"], samples.back()["objects"]);
    EXPECT_GT(report["memory"]["rss_kb"].get<long>(), 0);
    EXPECT_GE(report["memory"]["peak_rss_kb"].get<long>(), report["memory"]["rss_kb"].get<long>());
    EXPECT_LE(frames, report["frames"].get<long>()) << "the samples time the same frames";
    EXPECT_GE(frames, report["frames"].get<long>() - 2);
}

TEST(RunSamplesTest, AnUnwritableSamplesFolderIsAClearErrorBeforeTheRun) {
    TempDir dir;
    const auto run = RunGame({"--headless", "--frames", "5", "--data-dir", dir / "data",
                              "--samples", dir / "no/such/folder/samples.jsonl"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("samples folder does not exist"), std::string::npos) << run.output;
}

}  // namespace
