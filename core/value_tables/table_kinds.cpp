/*
 * Computes the number a table gives for a level index, in functions that keep no state and take
 * the settings by reference. Both graphs share one path: the index becomes a position from 0 to 1,
 * the ease or curve bends it, and the result is blended between the start and end values. The
 * formula works on the index itself, and the manual list reads a stored entry.
 */
#include "core/value_tables/table_kinds.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/log.h"
#include "platform/tween/ease.h"

namespace KelvraCore::ValueTables {
namespace {

// Rounding comes once, on the finished value, so the terms before it keep their fractions.
double Finish(double value, bool useWholeNumbers) {
    return useWholeNumbers ? RoundHalfToEven(value) : value;
}

// The position is not clamped here, so a curve that overshoots passes the end value: from 50 to
// 1000, a position of 1.1 gives about 1095.
double Between(double start, double end, float position) {
    return start + (end - start) * static_cast<double>(position);
}

// i × (i + 1) / 2 as the tables have always computed it: the product in 32-bit integers (wrapping
// past about level 46,000, as it always did), the halving in single precision.
float TriangularNumber(int i) {
    // The product is taken unsigned because signed overflow is undefined. For i = 4 it is 20,
    // giving 10; 46,340 is the last level whose product fits, and 46,341 turns negative.
    const auto product =
        static_cast<int32_t>(static_cast<uint32_t>(i) * static_cast<uint32_t>(i + 1));
    return static_cast<float>(product) / 2.f;
}

}  // namespace

double RoundHalfToEven(double value) {
    const double nearest = std::round(value);  // halves away from zero
    // Only an exact half goes on to the next line. There 2.5 is halved to 1.25, rounded to 1 and
    // doubled to 2, while 3.5 goes through 1.75 and 2 to 4.
    if (std::fabs(value - std::trunc(value)) != 0.5) return nearest;
    return 2.0 * std::round(value / 2.0);
}

float GraphPosition(int index, int levelCount) {
    // A graph has at least two levels; a damaged count of one or less reads as two.
    const int steps = std::max(levelCount - 1, 1);
    // Both sides become floats first, since integer division would give 0 at each level before the
    // last. With 30 levels, index 15 gives 15 / 29, about 0.517, and a negative index gives 0.
    return std::clamp(static_cast<float>(index) / static_cast<float>(steps), 0.f, 1.f);
}

float EaseGraph::GetNormalizedValue(const EaseGraphSettings& settings, int index) {
    const float t = GraphPosition(index, settings.levelCount);
    const int ease = static_cast<int>(settings.ease);
    // Tested before the cast below, so Evaluate receives only numbers that EaseType names.
    if (ease < 0 || ease >= EASE_TYPE_COUNT) return t;
    return Engine::Easing::Evaluate(static_cast<Engine::Ease>(ease), t);
}

double EaseGraph::GetValue(const EaseGraphSettings& settings, int index, bool useWholeNumbers) {
    return Finish(
        Between(settings.startValue, settings.endValue, GetNormalizedValue(settings, index)),
        useWholeNumbers);
}

float CustomGraph::GetNormalizedValue(const CustomGraphSettings& settings, int index) {
    return settings.curve.Evaluate(GraphPosition(index, settings.levelCount));
}

double CustomGraph::GetValue(const CustomGraphSettings& settings, int index, bool useWholeNumbers) {
    return Finish(
        Between(settings.startValue, settings.endValue, GetNormalizedValue(settings, index)),
        useWholeNumbers);
}

// The order of the steps is part of the formula. With base 20, plus 25 and incremental plus 30,
// index 2 gives 20 + 50 + 30 × 3 = 160. levelCount is not read, so the formula runs on past it.
double Mathematical::GetValue(const MathematicalSettings& s, int index, bool useWholeNumbers) {
    const double i = index;
    double value = s.baseValue;
    if (s.hasPlus) value = s.baseValue + s.plusAmount * i;
    if (s.hasIncrementalPlus)
        value += s.incrementalPlusAmount * static_cast<double>(TriangularNumber(index));
    // Adds only the growth of the base value and leaves the additions above unscaled: base 20 with
    // a multiplier of 2 at index 3 adds 20 × 7 = 140.
    if (s.hasMultiply) value += s.baseValue * (std::pow(s.multiplyAmount, i) - 1.0);
    // Scales the whole sum so far, additions included, so it has to come last: 70 at index 2 with
    // a multiplier of 2 becomes 280.
    if (s.hasCumulativeMultiply) value *= std::pow(s.cumulativeMultiplyAmount, i);
    return Finish(value, useWholeNumbers);
}

double ManualTable::GetValue(const std::vector<double>& values, int index, bool useWholeNumbers) {
    // The negative test guards the size_t cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(values.size())) {
        Engine::Log::Error(fmt::format(
            "[ValueTableSystem] Level index {0} is outside the manual table of {1} values; it "
            "gives 0.",
            index, values.size()));
        return 0.0;
    }
    return Finish(values[static_cast<size_t>(index)], useWholeNumbers);
}

}  // namespace KelvraCore::ValueTables
