#include "app/report/run_figures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "game/agents/metrics/crowd_metrics.h"

namespace App::Report {

void IdleStretches::Act(double time) {
    if (time - lastAction_ > longest_) {
        longest_ = time - lastAction_;
        longestStart_ = lastAction_;
    }
    lastAction_ = std::max(lastAction_, time);
}

double IdleStretches::Longest(double now) const {
    return std::max(longest_, now - lastAction_);
}

double IdleStretches::LongestStart(double now) const {
    return now - lastAction_ > longest_ ? lastAction_ : longestStart_;
}

double NearestRankPercentile(std::span<const float> ascending, double p) {
    if (ascending.empty()) return 0.0;
    const double rank = std::ceil(p / 100.0 * double(ascending.size()));
    const size_t index = size_t(std::clamp(rank, 1.0, double(ascending.size()))) - 1;
    return ascending[index];
}

FrameTimes SummariseFrameTimes(std::vector<float> milliseconds) {
    if (milliseconds.empty()) return {};
    std::sort(milliseconds.begin(), milliseconds.end());
    FrameTimes t;
    // Summed in double: an hour of frames in float would lose the small ones.
    t.mean = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) /
             double(milliseconds.size());
    t.p99 = NearestRankPercentile(milliseconds, 99.0);
    t.max = milliseconds.back();
    return t;
}

CrowdFigures FiguresOf(const Game::CrowdMetrics& metrics) {
    return {metrics.cohesion, metrics.overlapMean, metrics.overlapMax};
}

void CrowdSamples::Add(const Game::CrowdMetrics& metrics) {
    ++count_;
    cohesionSum_ += metrics.cohesion;
    overlapMeanSum_ += metrics.overlapMean;
    overlapMax_ = std::max(overlapMax_, metrics.overlapMax);
}

CrowdFigures CrowdSamples::Summary() const {
    if (count_ == 0) return {};
    return {cohesionSum_ / double(count_), overlapMeanSum_ / double(count_), overlapMax_};
}

}  // namespace App::Report
