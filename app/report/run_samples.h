#pragma once

#include <cstddef>
#include <fstream>
#include <string>

#include "app/report/run_figures.h"

// The periodic samples of a long run (--samples FILE): one JSON line each, so that a soak can show
// that memory, the number of objects and the frame time stay level however long the game runs.
namespace App::Report {

struct RunSample {
    double time = 0.0;   // game time, seconds
    long rssKb = 0;      // resident memory
    long rssAnonKb = 0;  // the process's own part of it
    size_t objects = 0;  // live objects of the engine, pooled ones included
    int jellies = 0;
    int levelPeakJellies = 0;  // most at once since the level's scene was built: its jelly pool
    int level = 0;
    FrameTimes frameMs;  // over the frames since the previous sample
    size_t frames = 0;
};

// {"t":60.0,"rss_kb":31376,"rss_anon_kb":18210,"objects":812,"jellies":190,"level_peak_jellies":250,"level":1,
//  "frame_ms":{"mean":0.3,"p99":0.7,"max":2.1},"frames":3600}
std::string SampleLine(const RunSample& sample);

// Appends sample lines to a file, each flushed at once so that a run cut short keeps its samples.
// A file that cannot be written is reported once and the run goes on without samples.
class SampleLog {
public:
    explicit SampleLog(const std::string& path);
    bool ok() const { return ok_; }
    void Write(const RunSample& sample);

private:
    std::ofstream out_;
    bool ok_ = false;
};

}  // namespace App::Report
