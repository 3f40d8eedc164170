#pragma once

#include <cstddef>
#include <cstdint>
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

// The frame times of a whole run in a fixed set of bins, so that a run of any length keeps the
// same memory (a list of every frame of an eight-hour run would hold 1.7 million of them). Bins
// are one microsecond wide below 2.048 ms and within 0.1 % of their value above; the mean and the
// maximum are exact, the 99th percentile is the nearest rank's bin, at most the maximum.
class FrameTimeHistogram {
public:
    FrameTimeHistogram();
    void Add(float milliseconds);
    size_t count() const { return count_; }
    FrameTimes Summary() const;

    // Bin index of a time in whole microseconds, and the smallest time (in ms) of a bin.
    static size_t BinOf(uint64_t microseconds);
    static double LowerEdgeMs(size_t bin);

private:
    std::vector<uint32_t> bins_;
    size_t count_ = 0;
    double sum_ = 0.0;
    double max_ = 0.0;
};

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
