/*
 * Turns each analytics call into a JSON object, stamps it with the play time and queues it as one
 * line of text; a flush appends the whole queue to the log file. Lines leave the queue only after
 * the stream reports success, so a failed flush can be repeated. The queue has no lock, so calls
 * must not overlap between threads.
 */
#include "platform/services/analytics_service.h"

#include <cmath>
#include <fstream>
#include <utility>

#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/json/json.h"
#include "platform/storage/data_directory.h"

namespace Engine::Services {
namespace {

using Json::OrderedJson;

OrderedJson ToJson(const AnalyticsParams& params) {
    OrderedJson bag = OrderedJson::object();
    for (const auto& [key, value] : params.Entries())
        std::visit([&, &key = key](const auto& v) { bag[key] = v; }, value);
    return bag;
}

// Game time since start, to the millisecond, so pacing can be read from the log; 0 before the
// runtime exists.
double PlayTime() {
    if (!Runtime::HasCurrent()) return 0.0;
    // Rounds to three decimals: 12.34567 becomes 12346 / 1000 = 12.346.
    return std::round(Runtime::Current().time().time * 1000.0) / 1000.0;
}

OrderedJson LevelCall(std::string_view call, int32_t level, std::string_view levelId) {
    OrderedJson line = OrderedJson::object();
    line["call"] = call;
    line["level"] = level;
    line["levelId"] = levelId;
    return line;
}

}  // namespace

AnalyticsService& AnalyticsService::Instance() {
    // Built on first use and destroyed at normal exit, which triggers the final write.
    static AnalyticsService instance;
    return instance;
}

// The last chance on a normal exit; the log may already be gone, so failures stay silent.
AnalyticsService::~AnalyticsService() {
    WritePending(false);
}

void AnalyticsService::SetLogPath(std::string path) {
    if (path == path_) return;
    // Must run before path_ changes. If the old file cannot be written, the lines stay queued and
    // go to the new one.
    Flush();
    path_ = std::move(path);
    failureReported_ = false;
}

std::string AnalyticsService::LogPath() const {
    if (!path_.empty()) return path_;
    // Looked up on every call, so a data directory set later takes effect at the next flush.
    if (Storage::DataDirectory().empty()) return {};
    return Storage::DataPath(kDefaultFileName);
}

void AnalyticsService::CustomEvent(std::string_view name, int32_t level) {
    // Members are written in the order they are assigned here.
    OrderedJson line = OrderedJson::object();
    line["call"] = "custom";
    line["name"] = name;
    line["level"] = level;
    Append(std::move(line));
}

void AnalyticsService::CustomEvent(std::string_view name, int32_t level,
                                   const AnalyticsParams& params) {
    OrderedJson line = OrderedJson::object();
    line["call"] = "custom";
    line["name"] = name;
    line["level"] = level;
    // Present even when the bag is empty, then as {}, unlike the overload without parameters.
    line["params"] = ToJson(params);
    Append(std::move(line));
}

void AnalyticsService::Transaction(std::string_view type, int32_t level, int64_t amount,
                                   int64_t finalAmount, std::string_view source) {
    OrderedJson line = OrderedJson::object();
    line["call"] = "transaction";
    line["type"] = type;
    line["level"] = level;
    line["amount"] = amount;
    line["finalAmount"] = finalAmount;
    line["source"] = source;
    Append(std::move(line));
}

void AnalyticsService::LevelStarted(int32_t level, std::string_view levelId) {
    Append(LevelCall("level_started", level, levelId));
}

void AnalyticsService::LevelCompleted(int32_t level, std::string_view levelId) {
    Append(LevelCall("level_completed", level, levelId));
}

void AnalyticsService::Append(OrderedJson line) {
    line["t"] = PlayTime();
    pending_.push_back(Json::Dump(line));
    // After a failed write the queue stays at the limit or above, so each further call tries
    // again.
    if (pending_.size() >= kAutoFlushLines) Flush();
}

bool AnalyticsService::Flush() {
    return WritePending(true);
}

bool AnalyticsService::WritePending(bool logFailure) {
    if (pending_.empty()) return true;
    std::string path = LogPath();
    if (path.empty()) return false;  // no place yet: keep the lines until there is one
    // Append mode keeps the lines of earlier runs, and binary mode keeps each line end a single
    // byte on Windows.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    if (out) {
        std::string text;
        for (const auto& line : pending_) (text += line) += '\n';
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Pushes the buffer out now, so the check below also sees errors that would otherwise
        // surface only on closing.
        out.flush();
    }
    if (!out) {
        if (logFailure && !failureReported_) {
            failureReported_ = true;
            Log::Error("Analytics: cannot append to " + path + "; the events wait in memory.");
        }
        return false;
    }
    pending_.clear();
    // A success rearms the error message, so a later failure is logged once again.
    failureReported_ = false;
    return true;
}

}  // namespace Engine::Services
