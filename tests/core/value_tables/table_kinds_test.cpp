/*
 * Checks the arithmetic of the four kinds of value table, and the rounding behind their
 * whole-number flag, against numbers worked out by hand. The tests hand settings, a level and the
 * flag straight to each kind, so no asset file, key or table text is involved. Both graphs turn a
 * level into the fraction level / (levelCount − 1), shape it with an ease or a curve and scale it
 * between start and end. The formula computes with the level itself, and the manual list uses it
 * as an index.
 */
#include "core/value_tables/table_kinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/log.h"

namespace {

using namespace KelvraCore::ValueTables;
using KelvraCore::Extensions::AnimationCurve;

TEST(ValueTableRounding, HalvesGoToTheEvenInteger) {
    struct Case {
        double value, rounded;
    };
    // 2.4999 and 2.5001 show that the even rule is for exact ties only. 1e15 + 0.5 is still a true
    // tie, because doubles of that size are 0.125 apart, and 1e15 is its even neighbour.
    for (const Case& c : {Case{2.5, 2.0}, Case{3.5, 4.0}, Case{-2.5, -2.0}, Case{-3.5, -4.0},
                          Case{0.5, 0.0}, Case{1.5, 2.0}, Case{2.4999, 2.0}, Case{2.5001, 3.0},
                          Case{-2.6, -3.0}, Case{7.0, 7.0}, Case{1e15 + 0.5, 1e15}})
        EXPECT_EQ(RoundHalfToEven(c.value), c.rounded) << c.value;
}

EaseGraphSettings Ease(EaseType ease, int levels, double start, double end) {
    return {ease, levels, start, end};
}

TEST(EaseGraphTable, FollowsTheEaseBetweenStartAndEndAndClamps) {
    struct Case {
        EaseGraphSettings settings;
        int level;
        bool whole;
        double expected;
    };
    const auto linear = Ease(EaseType::Linear, 30, 50, 1000);
    // With 5 levels, level 1 is the fraction 0.25, where InOutCubic gives 4 × 0.25³ = 0.0625,
    // hence 6.25 out of 100. With 3 levels it is 0.5, where InQuad gives 0.25 and OutQuad 0.75.
    const Case cases[] = {
        {linear, 0, false, 50.0},
        {linear, 29, false, 1000.0},
        {linear, 40, false, 1000.0},  // past the last level
        {linear, -3, false, 50.0},    // before the first
        {linear, 14, false, 50.0 + 950.0 * 14.0 / 29.0},
        {Ease(EaseType::InQuad, 3, 0, 100), 1, false, 25.0},
        {Ease(EaseType::OutQuad, 3, 0, 100), 1, false, 75.0},
        {Ease(EaseType::InOutCubic, 5, 0, 100), 1, false, 6.25},
        {Ease(EaseType::InSine, 3, 0, 100), 1, false, 100.0 * (1.0 - std::cos(3.14159265 / 4))},
        {Ease(EaseType::InExpo, 3, 10, 20), 0, false, 10.0},
        {Ease(EaseType::OutBounce, 2, 0, 1), 1, false, 1.0},
        {Ease(EaseType::InElastic, 2, 0, 1), 1, false, 1.0},
        // Falling tables work the same way.
        {Ease(EaseType::Linear, 5, 100, 0), 1, false, 75.0},
        // Whole numbers: 2.5 and 3.5 land on the even neighbour.
        {Ease(EaseType::Linear, 3, 0, 5), 1, true, 2.0},
        {Ease(EaseType::Linear, 3, 0, 7), 1, true, 4.0},
        {Ease(EaseType::Linear, 3, 0, 7), 1, false, 3.5},
        // An ease the tables do not know (31 is a tween-only curve) follows the straight line.
        {Ease(static_cast<EaseType>(31), 5, 0, 100), 1, false, 25.0},
        // A damaged level count of 1 reads as a two-level graph instead of dividing by zero.
        {Ease(EaseType::Linear, 1, 0, 100), 1, false, 100.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseGraph::GetValue(c.settings, c.level, c.whole), c.expected, 1e-4)
            << "ease " << static_cast<int>(c.settings.ease) << " level " << c.level;
}

TEST(EaseGraphTable, BackEasesOvershootTheEndBetweenLevels) {
    const auto back = Ease(EaseType::OutBack, 5, 0, 100);
    // Level 3 of 5 is the fraction 0.75, where this ease is already above 1. Only the level is
    // clamped, never the eased result, yet the last level still has to land exactly on the end
    // value.
    EXPECT_GT(EaseGraph::GetValue(back, 3, false), 100.0);
    EXPECT_DOUBLE_EQ(EaseGraph::GetValue(back, 4, false), 100.0);
    EXPECT_FLOAT_EQ(EaseGraph::GetNormalizedValue(back, 4), 1.f);
}

TEST(CustomGraphTable, EvaluatesTheAuthoredCurve) {
    struct Case {
        std::vector<KelvraCore::Extensions::Keyframe> keys;
        int levels, level;
        bool whole;
        double expected;
    };
    // A key is time, value and two tangents. Slopes of 1 from (0, 0) to (1, 1) make the curve a
    // straight line, so level 14 expects the same number as the linear ease above.
    const std::vector<KelvraCore::Extensions::Keyframe> straight{{0, 0, 1, 1}, {1, 1, 1, 1}};
    const std::vector<KelvraCore::Extensions::Keyframe> flat{{0, 0, 0, 0}, {1, 1, 0, 0}};
    const Case cases[] = {
        {straight, 30, 14, false, 50.0 + 950.0 * 14.0 / 29.0},
        {straight, 30, 45, false, 1000.0},
        // Flat tangents give the smooth step: 3s² − 2s³ at s = 0.25 is 0.15625.
        {flat, 5, 1, false, 50.0 + 950.0 * 0.15625},
        {flat, 5, 2, false, 525.0},
        {flat, 5, 1, true, 198.0},  // 198.4375
    };
    for (const Case& c : cases) {
        CustomGraphSettings settings{AnimationCurve(c.keys), c.levels, 50.0, 1000.0};
        EXPECT_NEAR(CustomGraph::GetValue(settings, c.level, c.whole), c.expected, 1e-3)
            << "level " << c.level;
    }
}

TEST(CustomGraphTable, NewAssetIsTheStraightLine) {
    const auto settings = CustomGraphSettings::NewAsset();
    // Dividing by 29 holds only while a new asset has 30 levels; the levels tried are the first,
    // one between and the last.
    for (int level : {0, 7, 29})
        EXPECT_NEAR(CustomGraph::GetNormalizedValue(settings, level), level / 29.0, 1e-6);
}

TEST(MathematicalTable, AddsAndMultipliesItsTerms) {
    struct Case {
        const char* name;
        MathematicalSettings settings;
        int level;
        bool whole;
        double expected;
    };
    const auto defaults = MathematicalSettings::NewAsset();
    // Builds a formula with a base and no other term, so each variant below shows the effect of
    // the one term it turns on. The levelCount of 50 does not cap the level: the wrapping row
    // reads level 46,341.
    auto only = [](double base) {
        MathematicalSettings s;
        s.levelCount = 50;
        s.baseValue = base;
        return s;
    };
    auto cumulative = only(3);
    cumulative.hasCumulativeMultiply = true;
    cumulative.cumulativeMultiplyAmount = 2;
    auto multiply = only(10);
    multiply.hasMultiply = true;
    multiply.multiplyAmount = 2;
    auto plus = only(4);
    plus.hasPlus = true;
    plus.plusAmount = 1.25;
    auto triangular = only(0);
    triangular.hasIncrementalPlus = true;
    triangular.incrementalPlusAmount = 1;
    // The cumulative multiply scales the finished sum, while the multiply term works on the base
    // alone. At level 2 that is 20 + 50 + 90 + 20 × (3² − 1) = 320, times 0.5² = 80.
    auto everything = defaults;
    everything.hasMultiply = true;
    everything.multiplyAmount = 3;
    everything.hasCumulativeMultiply = true;
    everything.cumulativeMultiplyAmount = 0.5;

    // In the wrapping row 46,341 × 46,342 = 2,147,534,622 becomes −2,147,432,674 in 32 bits. Half
    // of that is −1,073,716,337, and the expected value is the single-precision number nearest to
    // it.
    const Case cases[] = {
        {"new asset, level 0", defaults, 0, false, 20.0},
        {"new asset, level 1", defaults, 1, false, 20.0 + 25.0 + 30.0},
        {"new asset, level 2", defaults, 2, false, 20.0 + 50.0 + 90.0},
        {"base alone", only(7.5), 12, false, 7.5},
        {"cumulative multiply", cumulative, 4, false, 48.0},
        {"cumulative multiply, level 0", cumulative, 0, false, 3.0},
        {"multiply adds base × (m^i − 1)", multiply, 3, false, 10.0 + 10.0 * 7.0},
        {"multiply, level 0", multiply, 0, false, 10.0},
        {"plus", plus, 2, false, 6.5},
        {"plus, whole numbers", plus, 2, true, 6.0},
        {"plus, whole numbers up", plus, 6, true, 12.0},  // 11.5
        {"triangular number", triangular, 10, false, 55.0},
        // (20 + 50 + 90 + 20 × 8) × 0.25
        {"all terms", everything, 2, false, 80.0},
        // The product i × (i + 1) is a 32-bit integer: from level 46,341 on it wraps, as the
        // tables always did.
        {"wrapping triangular number", triangular, 46341, false, -1073716352.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Mathematical::GetValue(c.settings, c.level, c.whole), c.expected)
            << c.name;
}

// Unlike the graphs, the list does not clamp: index 4, one past the end, and index −1 both give 0
// and log one error.
TEST(ManualTable, ReadsTheListAndGivesZeroOutsideIt) {
    const std::vector<double> values{1.0, 2.5, 3.5, -2.5};
    struct Case {
        int index;
        bool whole;
        double expected;
        bool logged;
    };
    const Case cases[] = {{0, false, 1.0, false}, {1, false, 2.5, false}, {1, true, 2.0, false},
                          {2, true, 4.0, false},  {3, true, -2.0, false}, {4, false, 0.0, true},
                          {-1, false, 0.0, true}};
    for (const Case& c : cases) {
        // A new capture for each row keeps the error count to that single read.
        Engine::Log::Capture capture;
        EXPECT_DOUBLE_EQ(ManualTable::GetValue(values, c.index, c.whole), c.expected) << c.index;
        EXPECT_EQ(capture.Errors().size(), c.logged ? 1u : 0u) << c.index;
    }
}

}  // namespace
