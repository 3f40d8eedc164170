#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/report/run_figures.h"

// The summary of one run that --report writes at exit, for whoever tunes the game's pacing or
// watches its frame time.
namespace App::Report {

struct LevelCompletion {
    int level = 0;      // the level completed
    double time = 0.0;  // game time of the completion
};

// The pop-ups of a run: how often each came up, how the player answered them, and the longest
// one stayed up, so that a pop-up nobody answers shows.
struct PopUpFigures {
    std::map<std::string, int> shown;     // by pop-up name, each opening
    std::map<std::string, int> answered;  // by answer, as the built-in player gave them
    int tapsLeftOpen = 0;                 // the built-in player's taps after which it stayed up
    double longestVisible = 0.0;          // seconds
    double longestVisibleFrom = 0.0;
};

struct RunReport {
    double gameTime = 0.0;  // seconds since start
    int level = 0;          // the level being played at exit
    double money = 0.0;     // that level's balance
    int64_t diamonds = 0;
    int purchases = 0;  // paid with money: jelly groups, area expansions, next levels
    int merges = 0;
    int sales = 0;   // groups sold
    int videos = 0;  // rewarded videos watched to the end
    double longestIdle = 0.0;
    double longestIdleFrom = 0.0;
    int jellies = 0;  // at exit
    int capacity = 0;
    int peakJellies = 0;
    CrowdFigures crowd;  // over the samples
    size_t crowdSamples = 0;
    CrowdFigures crowdAtExit;
    FrameTimes frameMs;  // frames of play
    long frames = 0;     // frames of play timed
    int sceneLoads = 0;  // frames that built a scene, timed apart
    double sceneLoadMaxMs = 0.0;
    std::vector<LevelCompletion> levelsCompleted;
    PopUpFigures popUps;
    size_t objects = 0;  // live engine objects at exit, pooled ones included
    long rssKb = 0;      // resident memory at exit, KiB (0 where the platform does not tell)
    long rssAnonKb = 0;  // the process's own part of it (heap, stacks)
    long peakRssKb = 0;  // the largest it has been
};

// The report as one JSON object, members in a fixed order; times to the millisecond.
std::string ReportText(const RunReport& report);

// Replaces the file atomically with the report. False (and the reason in error) when it cannot.
bool WriteReport(const std::string& path, const RunReport& report, std::string* error = nullptr);

}  // namespace App::Report
