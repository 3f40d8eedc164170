/*
 * Checks the analytics log as it ends up on disk: calls queue JSON lines in the service, a flush
 * appends them to the current file, and the tests read that file back line by line. The service is
 * one instance shared by the whole process, so its queue and path outlive a test. The fixture
 * therefore gives each test its own temporary folder and empties the queue before that folder is
 * removed. Most expected lines carry a time of 0.0, since those tests step no runtime.
 */
#include "platform/services/analytics_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace {

using Engine::Services::AnalyticsParams;
using Engine::Services::AnalyticsService;
namespace fs = std::filesystem;

// gtest builds a new fixture object for each test, so each one starts with a new folder and a log
// path inside it.
class AnalyticsServiceTest : public testing::Test {
protected:
    AnalyticsServiceTest() {
        std::random_device rd;
        // The random suffix keeps test processes that run at the same time out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("jm_analytics_" + std::to_string(rd()));
        fs::create_directories(dir_);
        Engine::Log::SetConsoleEnabled(false);
        service.SetLogPath(Path("analytics.jsonl"));
    }
    ~AnalyticsServiceTest() override {
        // The order matters: the switch moves the service to a writable file, the flush empties
        // its queue, and only then may the folder go. A line left pending would show up in the
        // next test's counts and file.
        service.SetLogPath(Path("leftovers.jsonl"));
        service.Flush();
        // The overload with an error code does not throw, and an exception leaving a destructor
        // would end the process.
        std::error_code ec;
        fs::remove_all(dir_, ec);
        Engine::Log::SetConsoleEnabled(true);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // A file that does not exist gives an empty list, just like an empty file.
    static std::vector<std::string> ReadLines(const std::string& path) {
        std::vector<std::string> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    AnalyticsService& service = AnalyticsService::Instance();
    fs::path dir_;
};

TEST_F(AnalyticsServiceTest, EachCallIsOneLineOfItsExactShape) {
    service.CustomEvent("real_level_started", 1, AnalyticsParams().Add("real_level", 1));
    // A call without a parameter bag: its expected line has no "params" entry.
    service.CustomEvent("major_upgrade_used_add_jelly_color", 12);
    service.Transaction("money", 1, -20, 30, "purchase_new_slime");
    // 5000000000 does not fit in 32 bits, so this fails if the amount is narrowed on its way to
    // the file. The -1 must be written as it stands.
    service.Transaction("diamond", 9, 5000000000LL, -1, "rw_spin_the_wheel");
    service.LevelStarted(1, "1");
    service.LevelCompleted(13, "3");
    ASSERT_TRUE(service.Flush());
    const std::vector<std::string> expected = {
        R"({"call":"custom","name":"real_level_started","level":1,"params":{"real_level":1},"t":0.0})",
        R"({"call":"custom","name":"major_upgrade_used_add_jelly_color","level":12,"t":0.0})",
        R"({"call":"transaction","type":"money","level":1,"amount":-20,"finalAmount":30,"source":"purchase_new_slime","t":0.0})",
        R"({"call":"transaction","type":"diamond","level":9,"amount":5000000000,"finalAmount":-1,"source":"rw_spin_the_wheel","t":0.0})",
        R"({"call":"level_started","level":1,"levelId":"1","t":0.0})",
        R"({"call":"level_completed","level":13,"levelId":"3","t":0.0})",
    };
    EXPECT_EQ(ReadLines(Path("analytics.jsonl")), expected);
}

TEST_F(AnalyticsServiceTest, EveryLineEndsWithThePlayTimeOfItsCall) {
    Engine::RuntimeOptions options;
    options.fixedStepMode = true;
    options.fixedStep = 0.25f;
    Engine::Runtime runtime(options);
    // The step argument is 0, so time advances by the fixed step alone: 6 * 0.25 = 1.5 seconds.
    for (int i = 0; i < 6; ++i) runtime.Step(0.f);
    service.CustomEvent("a", 1);
    runtime.time().timeScale = 0.5f;  // play time is game time: slowed frames count for less
    // At half speed a step adds 0.125, so three bring the time to 1.5 + 0.375 = 1.875. Both lines
    // are flushed afterwards, yet the first keeps 1.5: the time is taken at the call. These
    // fractions are exact in binary, so the text can be compared exactly.
    for (int i = 0; i < 3; ++i) runtime.Step(0.f);
    service.Transaction("money", 1, 5, 15, "b");
    ASSERT_TRUE(service.Flush());
    EXPECT_EQ(ReadLines(Path("analytics.jsonl")),
              (std::vector<std::string>{
                  R"({"call":"custom","name":"a","level":1,"t":1.5})",
                  R"({"call":"transaction","type":"money","level":1,"amount":5,"finalAmount":15,)"
                  R"("source":"b","t":1.875})"}));
}

TEST_F(AnalyticsServiceTest, ParametersKeepTheirOrderAndTheirTypes) {
    AnalyticsParams params;
    // The keys are not in alphabetical order, so a sorting container would fail here. The
    // whole-number double must be written as 2.0, to stay distinct from the integer 3.
    params.Add("type", "single")
        .Add("multiply_amount", 2.0)
        .Add("leveling_index", 3)
        .Add("total_earning", 1234.5)
        .Add("a_last", std::string("z"));
    service.CustomEvent("sell_multiplier", 4, params);
    // An empty bag is still a bag: only a call without one leaves "params" out.
    service.CustomEvent("empty_bag", 4, AnalyticsParams());
    ASSERT_TRUE(service.Flush());
    auto lines = ReadLines(Path("analytics.jsonl"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(
        lines[0],
        R"({"call":"custom","name":"sell_multiplier","level":4,"params":{"type":"single",)"
        R"("multiply_amount":2.0,"leveling_index":3,"total_earning":1234.5,"a_last":"z"},"t":0.0})");
    EXPECT_EQ(lines[1], R"({"call":"custom","name":"empty_bag","level":4,"params":{},"t":0.0})");
}

TEST_F(AnalyticsServiceTest, AddingAKeyAgainReplacesItsValueInPlace) {
    AnalyticsParams params;
    // The second "first" changes the type as well as the value, from an integer to a double, and
    // must keep position 0.
    params.Add("first", 1).Add("second", "two").Add("first", 1.5);
    ASSERT_EQ(params.Entries().size(), 2u);
    EXPECT_EQ(params.Entries()[0].first, "first");
    EXPECT_EQ(std::get<double>(params.Entries()[0].second), 1.5);
    EXPECT_EQ(std::get<std::string>(params.Entries()[1].second), "two");
}

TEST_F(AnalyticsServiceTest, LinesWaitForAFlushAndAreAppended) {
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // service appends to the file.
    std::ofstream(Path("analytics.jsonl")) << "{\"earlier\":true}\n";
    service.LevelStarted(2, "5");
    EXPECT_EQ(service.PendingCount(), 1u);
    EXPECT_EQ(ReadLines(Path("analytics.jsonl")).size(), 1u);  // not written yet
    ASSERT_TRUE(service.Flush());
    EXPECT_EQ(service.PendingCount(), 0u);
    ASSERT_TRUE(service.Flush());  // nothing pending: nothing written twice
    auto lines = ReadLines(Path("analytics.jsonl"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "{\"earlier\":true}");
    EXPECT_EQ(lines[1], R"({"call":"level_started","level":2,"levelId":"5","t":0.0})");
}

TEST_F(AnalyticsServiceTest, ManyLinesAreWrittenWithoutWaitingForAPause) {
    int sent = 0;
    // PendingCount equals the number sent for as long as nothing is written. When the service
    // writes by itself the count falls behind and the loop ends; the limit of 1000 stops it if
    // that never happens.
    while (service.PendingCount() == static_cast<size_t>(sent) && sent < 1000) {
        service.CustomEvent("burst", sent);
        ++sent;
    }
    ASSERT_LT(sent, 1000) << "lines only ever wait in memory";
    // The call that set off the write must be in the file too: if the 50th call did it, 50 lines
    // are expected, not 49.
    EXPECT_EQ(ReadLines(Path("analytics.jsonl")).size(), static_cast<size_t>(sent));
}

TEST_F(AnalyticsServiceTest, ChangingTheFileWritesPendingLinesToThePreviousOne) {
    service.CustomEvent("before", 1);
    // There is no flush before this, so the switch itself has to write "before" to the old file.
    service.SetLogPath(Path("second.jsonl"));
    service.CustomEvent("after", 1);
    ASSERT_TRUE(service.Flush());
    EXPECT_EQ(ReadLines(Path("analytics.jsonl")),
              std::vector<std::string>{R"({"call":"custom","name":"before","level":1,"t":0.0})"});
    EXPECT_EQ(ReadLines(Path("second.jsonl")),
              std::vector<std::string>{R"({"call":"custom","name":"after","level":1,"t":0.0})"});
}

TEST_F(AnalyticsServiceTest, AnUnwritableFileKeepsTheLinesUntilOneCanBeWritten) {
    // Opening a file for writing does not create missing folders, so each write to this path
    // fails.
    service.SetLogPath(Path("no_such_folder/analytics.jsonl"));
    Engine::Log::Capture log;
    service.CustomEvent("kept", 1);
    EXPECT_FALSE(service.Flush());
    service.CustomEvent("kept_too", 2);
    EXPECT_FALSE(service.Flush());
    EXPECT_EQ(log.Errors().size(), 1u);  // reported once, not at every pause
    EXPECT_EQ(service.PendingCount(), 2u);

    // The old path still cannot be written, so this switch must carry both lines over; the flush
    // then writes them in the order of their calls.
    service.SetLogPath(Path("analytics.jsonl"));
    ASSERT_TRUE(service.Flush());
    EXPECT_EQ(
        ReadLines(Path("analytics.jsonl")),
        (std::vector<std::string>{R"({"call":"custom","name":"kept","level":1,"t":0.0})",
                                  R"({"call":"custom","name":"kept_too","level":2,"t":0.0})"}));
}

}  // namespace
