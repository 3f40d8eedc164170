#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace Game {
struct CrowdMetrics;
}

// The arithmetic of the run report, apart from the game so that it can be checked on its own.
namespace App::Report {

// The longest stretch of game time in which the player did nothing that counts (a purchase, a
// merge or a sale). The stretch from the start to the first action counts, and so does the one
// still open when the run ends.
class IdleStretches {
public:
    explicit IdleStretches(double start = 0.0) : lastAction_(start) {}

    void Act(double time);
    double Longest(double now) const;
    // When the longest stretch began, so a report points at the moment to look at.
    double LongestStart(double now) const;

private:
    double lastAction_;
    double longest_ = 0.0;
    double longestStart_ = 0.0;
};

struct FrameTimes {
    double mean = 0.0;
    double p99 = 0.0;
    double max = 0.0;
};

// The p-th percentile (0 < p <= 100) of ascending values by nearest rank: the smallest value with
// at least p % of the values at or below it. 0 for no values.
double NearestRankPercentile(std::span<const float> ascending, double p);

// Mean, 99th percentile and maximum of frame times; all 0 for no frames. Sorts its copy.
FrameTimes SummariseFrameTimes(std::vector<float> milliseconds);

// How the crowd looked, over samples or at one moment. With nothing measured the crowd holds
// together and nothing overlaps.
struct CrowdFigures {
    double cohesion = 1.0;
    double overlapMean = 0.0;
    double overlapMax = 0.0;
};

CrowdFigures FiguresOf(const Game::CrowdMetrics& metrics);

// Samples of the crowd taken during a run: the means of the cohesions and of the mean overlaps,
// and the largest overlap of any sample.
class CrowdSamples {
public:
    void Add(const Game::CrowdMetrics& metrics);
    size_t count() const { return count_; }
    CrowdFigures Summary() const;

private:
    size_t count_ = 0;
    double cohesionSum_ = 0.0;
    double overlapMeanSum_ = 0.0;
    double overlapMax_ = 0.0;
};

}  // namespace App::Report
