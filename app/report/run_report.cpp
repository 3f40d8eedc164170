/*
 * Turns a finished run's figures into indented JSON text and puts that text in a file. ReportText
 * rounds the fractional figures through small helpers while it builds an ordered JSON value, so
 * members print in the order they are listed here, and reordering them changes the output.
 * WriteReport renders the whole text before it hands it to the storage layer in one piece. Nothing
 * is kept between calls.
 */
#include "app/report/run_report.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/storage/files.h"

namespace App::Report {
namespace {

using Json = nlohmann::ordered_json;

// Dividing by a whole power of ten gives the double nearest the decimal, which prints short.
double Rounded(double value, double perUnit) {
    // perUnit is the number of steps in one unit and must not be zero: 1.23456 at 1e3 goes to
    // 1234.56, then 1235, then 1.235.
    return std::round(value * perUnit) / perUnit;
}

// Seconds and milliseconds to a thousandth; shares and world units to a ten-thousandth.
double Time(double seconds) {
    return Rounded(seconds, 1e3);
}
double Fine(double value) {
    return Rounded(value, 1e4);
}

Json CrowdJson(const CrowdFigures& c) {
    return {{"cohesion", Fine(c.cohesion)},
            {"overlap_mean", Fine(c.overlapMean)},
            {"overlap_max", Fine(c.overlapMax)}};
}

Json CountsJson(const std::map<std::string, int>& counts) {
    // Starting from an object makes an empty map print as {} and not as null. The map's sorted
    // keys put the names in alphabetical order.
    Json j = Json::object();
    for (const auto& [name, count] : counts) j[name] = count;
    return j;
}

}  // namespace

std::string ReportText(const RunReport& r) {
    // An array from the start, so a run that completed no level prints [] and not null.
    Json levels = Json::array();
    for (const LevelCompletion& c : r.levelsCompleted)
        levels.push_back({{"level", c.level}, {"t", Time(c.time)}});
    Json j = {
        {"game_time_s", Time(r.gameTime)},
        {"level", r.level},
        {"money", Rounded(r.money, 1e2)},  // to the cent
        {"diamonds", r.diamonds},
        {"purchases", r.purchases},
        {"merges", r.merges},
        {"sales", r.sales},
        {"videos", r.videos},
        {"longest_idle_s", Time(r.longestIdle)},
        {"longest_idle_from_s", Time(r.longestIdleFrom)},
        {"jellies", r.jellies},
        {"capacity", r.capacity},
        {"peak_jellies", r.peakJellies},
        {"cohesion", Fine(r.crowd.cohesion)},
        {"overlap_mean", Fine(r.crowd.overlapMean)},
        {"overlap_max", Fine(r.crowd.overlapMax)},
        {"frame_ms",
         {{"mean", Time(r.frameMs.mean)},
          {"p99", Time(r.frameMs.p99)},
          {"max", Time(r.frameMs.max)}}},
        {"frames", r.frames},
        {"scene_loads", {{"count", r.sceneLoads}, {"max_ms", Time(r.sceneLoadMaxMs)}}},
        {"crowd_samples", r.crowdSamples},
        {"crowd_at_exit", CrowdJson(r.crowdAtExit)},
        {"levels_completed", std::move(levels)},
        {"longest_popup_s", Time(r.popUps.longestVisible)},
        {"popups",
         {{"shown", CountsJson(r.popUps.shown)},
          {"answered", CountsJson(r.popUps.answered)},
          {"taps_left_open", r.popUps.tapsLeftOpen},
          {"longest_from_s", Time(r.popUps.longestVisibleFrom)}}},
        {"objects", r.objects},
        {"memory",
         {{"rss_kb", r.rssKb}, {"rss_anon_kb", r.rssAnonKb}, {"peak_rss_kb", r.peakRssKb}}},
    };
    // The 2 is the indent width; dump adds no final newline of its own.
    return j.dump(2) + "\n";
}

bool WriteReport(const std::string& path, const RunReport& report, std::string* error) {
    return Engine::Storage::WriteFileAtomic(path, ReportText(report), error);
}

}  // namespace App::Report
