#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/json_fwd.h"
#include "platform/services/analytics_params.h"

// The desktop stand-in of the publisher's analytics: every call becomes one JSON line appended to
// a log file, which tests and tools read back.
//
//   {"call":"custom","name":"real_level_started","level":1,"params":{"real_level":1},"t":0.5}
//   {"call":"transaction","type":"money","level":1,"amount":-20,"finalAmount":30,"source":"...",
//    "t":12.5}
//   {"call":"level_started","level":1,"levelId":"1","t":0.5}
//   {"call":"level_completed","level":1,"levelId":"1","t":812.25}
//
// "t" is the play time in seconds (game time since start, to the millisecond) when the call was
// made, so pacing can be read from the log.
//
// Lines are buffered and written at each Flush (the game flushes at every pause, focus loss and
// quit), when enough have gathered, and when the process ends normally.
namespace Engine::Services {

class AnalyticsService {
public:
    static constexpr const char* kDefaultFileName = "analytics.jsonl";

    static AnalyticsService& Instance();

    ~AnalyticsService();
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // The file lines are appended to; empty means analytics.jsonl in the data directory. Lines
    // still pending go to the previous file first.
    void SetLogPath(std::string path);
    // The file the next flush writes to; empty while neither a path nor a data directory is set
    // (lines then wait in memory).
    std::string LogPath() const;

    void CustomEvent(std::string_view name, int32_t level);
    void CustomEvent(std::string_view name, int32_t level, const AnalyticsParams& params);
    void Transaction(std::string_view type, int32_t level, int64_t amount, int64_t finalAmount,
                     std::string_view source);
    void LevelStarted(int32_t level, std::string_view levelId);
    void LevelCompleted(int32_t level, std::string_view levelId);

    // Appends the pending lines to the file. False (with one logged error) when the file cannot be
    // written; the lines then stay pending for the next flush.
    bool Flush();
    size_t PendingCount() const { return pending_.size(); }

private:
    // Written without waiting for a pause once this many lines are pending.
    static constexpr size_t kAutoFlushLines = 64;

    AnalyticsService() = default;

    // Stamps the line with the play time (its last member) and queues it.
    void Append(Json::OrderedJson line);
    bool WritePending(bool logFailure);

    std::string path_;
    std::vector<std::string> pending_;
    bool failureReported_ = false;
};

}  // namespace Engine::Services
