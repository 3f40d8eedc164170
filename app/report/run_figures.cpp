/*
 * Reduces the events and measurements of a run to the few numbers of its report. The accumulators
 * take values one at a time and keep only totals, extremes or bin counts, so a result can be read
 * at any moment without changing them. The sorted list and the histogram pick the 99th percentile
 * by the same nearest-rank rule.
 */
#include "app/report/run_figures.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

#include "game/agents/metrics/crowd_metrics.h"

namespace App::Report {

void IdleStretches::Act(double time) {
    // Strictly greater, so the earlier of two equal stretches stays. From a start at 0, actions at
    // 5, 12 and 15 leave 7 as the longest, begun at 5.
    if (time - lastAction_ > longest_) {
        longest_ = time - lastAction_;
        longestStart_ = lastAction_;
    }
    // A time before the last action must not move it back, or the next stretch would count that
    // span twice.
    lastAction_ = std::max(lastAction_, time);
}

double IdleStretches::Longest(double now) const {
    return std::max(longest_, now - lastAction_);
}

double IdleStretches::LongestStart(double now) const {
    // The same comparison as in Longest, so length and start describe one stretch.
    return now - lastAction_ > longest_ ? lastAction_ : longestStart_;
}

double NearestRankPercentile(std::span<const float> ascending, double p) {
    if (ascending.empty()) return 0.0;
    // For 50 values and p = 99 the rank is ceil(49.5) = 50, hence index 49.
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

namespace {
// Below 2^11 us every microsecond has its bin; above, each doubling of the time has 2^10 bins.
constexpr int kExactBits = 11;
constexpr uint64_t kExactBins = uint64_t(1) << kExactBits;
constexpr uint64_t kBinsPerDoubling = kExactBins / 2;
constexpr int kTopBit = 41;  // about 25 days in microseconds: longer frames share the last bin
constexpr size_t kBinCount = kExactBins + (kTopBit - kExactBits) * kBinsPerDoubling;
}  // namespace

FrameTimeHistogram::FrameTimeHistogram() : bins_(kBinCount, 0) {}

size_t FrameTimeHistogram::BinOf(uint64_t us) {
    us = std::min(us, (uint64_t(1) << kTopBit) - 1);
    if (us < kExactBins) return size_t(us);
    // 5000 us is 13 bits wide: shift 2, mantissa 1250, bin 2048 + 1024 + 226 = 3298. LowerEdgeMs
    // turns 3298 back into 5.0 ms; 5003 us shares the bin.
    const int shift = std::bit_width(us) - kExactBits;  // 1 for 2048..4095
    const uint64_t mantissa = us >> shift;              // kBinsPerDoubling .. 2 x that - 1
    return size_t(kExactBins + uint64_t(shift - 1) * kBinsPerDoubling +
                  (mantissa - kBinsPerDoubling));
}

double FrameTimeHistogram::LowerEdgeMs(size_t bin) {
    if (bin < kExactBins) return double(bin) / 1000.0;
    const size_t k = bin - kExactBins;
    const int shift = int(k / kBinsPerDoubling) + 1;
    const uint64_t mantissa = kBinsPerDoubling + k % kBinsPerDoubling;
    return double(mantissa << shift) / 1000.0;
}

void FrameTimeHistogram::Add(float milliseconds) {
    // NaN, infinite and negative times enter as 0 but still count as frames.
    const double ms = std::isfinite(milliseconds) ? std::max(0.0, double(milliseconds)) : 0.0;
    // The cap keeps the product within llround's range; BinOf then limits it to the last bin.
    ++bins_[BinOf(uint64_t(std::llround(std::min(ms, 1e12) * 1000.0)))];
    ++count_;
    sum_ += ms;
    max_ = std::max(max_, ms);
}

FrameTimes FrameTimeHistogram::Summary() const {
    if (count_ == 0) return {};
    FrameTimes t;
    t.mean = sum_ / double(count_);
    t.max = max_;
    // Nearest rank, as for a sorted list of the frames.
    const auto rank = uint64_t(std::clamp(std::ceil(0.99 * double(count_)), 1.0, double(count_)));
    uint64_t seen = 0;
    for (size_t bin = 0; bin < bins_.size(); ++bin) {
        seen += bins_[bin];
        if (seen >= rank) {
            // Rounding to whole microseconds can lift the edge above the true maximum: a lone
            // 0.0006 ms frame lands in the 0.001 ms bin.
            t.p99 = std::min(LowerEdgeMs(bin), max_);
            break;
        }
    }
    return t;
}

CrowdFigures FiguresOf(const Game::CrowdMetrics& metrics) {
    return {metrics.cohesion, metrics.overlapMean, metrics.overlapMax};
}

void CrowdSamples::Add(const Game::CrowdMetrics& metrics) {
    ++count_;
    // Each sample weighs the same, whatever the size of the crowd.
    cohesionSum_ += metrics.cohesion;
    overlapMeanSum_ += metrics.overlapMean;
    overlapMax_ = std::max(overlapMax_, metrics.overlapMax);
}

CrowdFigures CrowdSamples::Summary() const {
    if (count_ == 0) return {};
    return {cohesionSum_ / double(count_), overlapMeanSum_ / double(count_), overlapMax_};
}

}  // namespace App::Report
