/*
 * Checks the conversion of numbers to short display text, and linear remapping. ShortenNumber()
 * cuts a value to about three leading digits and adds a unit for each power of a thousand, taken
 * from the table ShortenUnits() returns. ToStringWithOneDecimalIfHas() rounds where
 * ShortenNumber() cuts, so the two can show the same value differently. The tables of cases sit
 * mostly at the edges where the text changes form.
 */
#include "core/extensions/numeric_extensions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "core/extensions/utils.h"

namespace {

using namespace KelvraCore::Extensions::NumericExtensions;

TEST(NumericExtensionsTest, UnitTable) {
    const auto& units = ShortenUnits();
    // Four single letters and seven groups of 26: 4 + 7 * 26 = 186. Two-letter units come in three
    // capitalisations and three-letter ones in four.
    ASSERT_EQ(units.size(), 186u);
    struct Case {
        size_t index;
        const char* unit;
    };
    // Mostly the first and last units of the groups, where a slip in the order or size of a group
    // would show.
    const Case cases[] = {{0, "K"},     {1, "M"},     {2, "B"},     {3, "T"},
                          {4, "aa"},    {29, "zz"},   {30, "Aa"},   {55, "Zz"},
                          {56, "AA"},   {81, "ZZ"},   {82, "aaa"},  {108, "Aaa"},
                          {134, "AAa"}, {135, "BBb"}, {160, "AAA"}, {185, "ZZZ"}};
    for (const auto& c : cases) EXPECT_EQ(units[c.index], c.unit) << c.index;
    EXPECT_EQ(&ShortenUnits(), &units);  // built once
}

TEST(NumericExtensionsTest, ShortenNumberWithoutDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    // The unit's index is the number of whole thousands powers less one: 1e15 is 1000 to the 5th,
    // so index 4, "aa". Digits are cut, never rounded, and a negative value keeps its sign even
    // when only 0 is left.
    const Case cases[] = {
        {0, "0"},
        {0.5, "0"},
        {7, "7"},
        {45.6, "45"},
        {999, "999"},
        {999.99, "999"},
        {1000, "1K"},
        {1234, "1.23K"},
        {1999, "1.99K"},  // dropped, not rounded up to 2K
        {10000, "10K"},
        {12345, "12.3K"},
        {100000, "100K"},  // a three-digit head keeps its zeros
        {123456, "123K"},
        {1000000, "1M"},  // 1.00 loses its zeros and point
        {1500000, "1.5M"},
        {1999999, "1.99M"},
        {200000000, "200M"},
        {2000000000, "2B"},
        {1e12, "1T"},
        {1e15, "1aa"},
        {1e18, "1bb"},
        {4.56e19, "45.6bb"},
        {1e21, "1cc"},  // digits in plain notation, not 1e+21
        {-1234, "-1.23K"},
        {-0.5, "-0"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortenNumber(c.value, false), c.text) << c.value;
}

TEST(NumericExtensionsTest, ShortenNumberWithDecimalsBelowAThousand) {
    struct Case {
        double value;
        const char* text;
    };
    // The limit of three digits covers both sides of the point: 45.67 keeps one decimal, 3.14159
    // keeps two and 999.9 none.
    const Case cases[] = {
        {45.6, "45.6"}, {45.67, "45.6"}, {3.14159, "3.14"}, {7.5, "7.5"},
        {7, "7"},       {999.9, "999"},  {0.05, "0.05"},    {1234.5, "1.23K"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortenNumber(c.value, true), c.text) << c.value;
}

TEST(NumericExtensionsTest, ShortenNumberCoversEveryDouble) {
    // 309 integer digits: k = 102, a three-digit head and unit 101 ("ttt").
    EXPECT_EQ(ShortenNumber(DBL_MAX, false), "179ttt");
    EXPECT_EQ(ShortenNumber(-DBL_MAX, false), "-179ttt");
    // Infinity and NaN have no digits to show and give an empty text.
    EXPECT_EQ(ShortenNumber(std::numeric_limits<double>::infinity(), false), "");
    EXPECT_EQ(ShortenNumber(-std::numeric_limits<double>::infinity(), false), "");
    EXPECT_EQ(ShortenNumber(std::nan(""), false), "");
    // A value above zero but too small for two decimals keeps both zeros, unlike the whole number
    // 7, which is shown without a point.
    EXPECT_EQ(ShortenNumber(std::numeric_limits<double>::denorm_min(), true), "0.00");
}

TEST(NumericExtensionsTest, OneDecimalIfItHasOne) {
    struct Case {
        float value;
        const char* text;
    };
    // Rounding comes before the check for a decimal, so 9.96 becomes 10.0 and then "10". -0.04
    // rounds to zero and loses its sign.
    const Case cases[] = {
        {7.04f, "7"},
        {2.0f, "2"},
        {12.34f, "12.3"},
        {0.35f, "0.4"},  // half away
                         // from zero
        {2.25f, "2.3"},
        {-2.25f, "-2.3"},
        {9.96f, "10"},
        {-0.04f, "0"},
        {0.f, "0"},
        {1234567.f, "1234567"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToStringWithOneDecimalIfHas(c.value), c.text) << c.value;
}

TEST(NumericExtensionsTest, RemapIsLinearAndUnclamped) {
    EXPECT_FLOAT_EQ(Remap(5.f, 0.f, 10.f, 0.f, 100.f), 50.f);
    EXPECT_FLOAT_EQ(Remap(15.f, 0.f, 10.f, 0.f, 100.f), 150.f);
    // The target range may run downwards: 10 + 0.25 * (0 - 10) = 7.5. The case before it starts
    // outside the source range and is carried on past the target's end.
    EXPECT_FLOAT_EQ(Remap(0.25f, 0.f, 1.f, 10.f, 0.f), 7.5f);
    EXPECT_FLOAT_EQ(Remap(3.f, 2.f, 4.f, -1.f, 1.f), 0.f);
    EXPECT_FLOAT_EQ(KelvraCore::Utilities::Utils::Remap(5.f, 0.f, 10.f, 0.f, 100.f), 50.f);
}

}  // namespace
