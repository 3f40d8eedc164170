/*
 * Tests a weighted choice that returns the index of the chosen chance, or -1 when none is hit. The
 * chances are summed from the front, and each sum is the width of a window centred on 0.5; the
 * first window that holds the value wins. The value can be passed in, drawn from the game's random
 * source or supplied by a function.
 */
#include "core/extensions/utils.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/engine/random.h"

namespace {

using KelvraCore::Utilities::Utils::PossibilityControl;

TEST(PossibilityControlTest, WindowsGrowAroundTheMiddle) {
    struct Case {
        float value;
        std::vector<float> chances;
        int expected;
    };
    // For {0.3, 0.2} the sums are 0.3 and 0.5, so the windows are 0.5 ± 0.15 and 0.5 ± 0.25. The
    // value 0.36 is in both and gives 0, the lower index.
    const Case cases[] = {
        {0.5f, {0.f}, 0},          // both ends of the first window are 0.5
        {0.9f, {0.1f, 0.2f}, -1},  // the windows only reach [0.35, 0.65]
        {0.36f, {0.3f, 0.2f}, 0},  // inside [0.35, 0.65]
        {0.3f, {0.3f, 0.2f}, 1},   // only inside the second window [0.25, 0.75]
        {0.25f, {0.3f, 0.2f}, 1},  // window ends are included
        {0.f, {0.2f, 0.8f}, 1},    // the full sum covers [0, 1]
        {1.f, {0.2f, 0.8f}, 1},   {0.5f, {}, -1}, {0.1f, {0.f, 0.f, 0.f}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PossibilityControl(c.value, c.chances), c.expected) << c.value;
    }
    const std::array<float, 2> fixed{0.5f, 0.5f};
    EXPECT_EQ(PossibilityControl(0.2f, fixed), 1);
}

TEST(PossibilityControlTest, DrawsFromTheGameRandomSource) {
    const std::vector<float> chances{0.2f, 0.3f, 0.1f};
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        // The same seed is set twice, so the value drawn by hand is the one PossibilityControl
        // draws for itself.
        Engine::Random::InitState(seed);
        const float drawn = Engine::Random::Value();
        Engine::Random::InitState(seed);
        EXPECT_EQ(PossibilityControl(chances), PossibilityControl(drawn, chances)) << seed;
    }
    // The sums 0.2, 0.5 and 0.6 make the widest window [0.2, 0.8]. It misses 0.01, hence -1.
    EXPECT_EQ(PossibilityControl(chances, [] { return 0.5f; }), 0);
    EXPECT_EQ(PossibilityControl(chances, [] { return 0.01f; }), -1);
}

TEST(PossibilityControlTest, ChosenWithTheGivenChances) {
    Engine::Random::InitState(2024);
    const std::vector<float> chances{0.5f, 0.25f, 0.125f};
    std::array<int, 4> counts{};  // the last slot counts -1
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        int index = PossibilityControl(chances);
        ++counts[index < 0 ? 3 : static_cast<size_t>(index)];
    }
    // The chances add up to 0.875, so the remaining 0.125 is the share of draws that choose
    // nothing. With 40000 draws the standard error is at most 0.0025, far below the tolerance of
    // 0.015.
    const std::array<double, 4> expected{0.5, 0.25, 0.125, 0.125};
    for (size_t i = 0; i < counts.size(); ++i)
        EXPECT_NEAR(counts[i] / static_cast<double>(draws), expected[i], 0.015) << i;
}

}  // namespace
