/*
 * Formats a sample as one line of JSON and appends it to a file kept open between writes, with ok_
 * turning false for good once opening or writing fails.
 */
#include "app/report/run_samples.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/log.h"

namespace App::Report {
namespace {
double Milli(double value) {
    return std::round(value * 1e3) / 1e3;
}
}  // namespace

std::string SampleLine(const RunSample& s) {
    const nlohmann::ordered_json j = {
        {"t", Milli(s.time)},
        {"rss_kb", s.rssKb},
        {"rss_anon_kb", s.rssAnonKb},
        {"objects", s.objects},
        {"jellies", s.jellies},
        {"level_peak_jellies", s.levelPeakJellies},
        {"level", s.level},
        {"frame_ms",
         {{"mean", Milli(s.frameMs.mean)},
          {"p99", Milli(s.frameMs.p99)},
          {"max", Milli(s.frameMs.max)}}},
        {"frames", s.frames},
    };
    // Without an indent argument dump adds no line breaks, which keeps one sample to one line.
    return j.dump();
}

SampleLog::SampleLog(const std::string& path) : out_(path, std::ios::trunc) {
    ok_ = bool(out_);
    if (!ok_) Engine::Log::Error("Cannot write the samples file " + path + "; no samples are kept");
}

void SampleLog::Write(const RunSample& sample) {
    if (!ok_) return;
    out_ << SampleLine(sample) << '\n';
    // Flushing before the check brings out a write error that buffering could hide until a later
    // sample.
    out_.flush();
    if (!out_) {
        Engine::Log::Error("Writing the samples file failed; no more samples are kept");
        ok_ = false;
    }
}

}  // namespace App::Report
