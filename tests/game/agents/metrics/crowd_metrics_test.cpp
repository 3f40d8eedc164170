#include "game/agents/metrics/crowd_metrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using Game::CrowdJelly;
using Game::MeasureCrowd;

// A row of jellies along x at the given spacing, all of one group.
void AddRow(std::vector<CrowdJelly>& crowd, float x0, float y, int count, float spacing, int id) {
    for (int i = 0; i < count; ++i) crowd.push_back({{x0 + float(i) * spacing, y}, id});
}

TEST(CrowdMetrics, TwoGroupsApartAreFullyCohesiveAndACheckerboardIsNot) {
    std::vector<CrowdJelly> apart;
    AddRow(apart, 0.f, 0.f, 5, 1.f, 1);
    AddRow(apart, 10.f, 0.f, 5, 1.f, 2);
    auto m = MeasureCrowd(apart, 1.f);
    EXPECT_DOUBLE_EQ(m.cohesion, 1.0);
    EXPECT_EQ(m.jellies, 10u);

    // Alternating owners along one row: every neighbour belongs to the other group.
    std::vector<CrowdJelly> checker;
    for (int i = 0; i < 6; ++i) checker.push_back({{float(i), 0.f}, i % 2});
    EXPECT_DOUBLE_EQ(MeasureCrowd(checker, 1.f).cohesion, 0.0);
}

TEST(CrowdMetrics, BoundaryJelliesShareTheirNeighbours) {
    // Two rows of three touching end to end: the two jellies at the seam each have one foreign
    // neighbour out of two; the other four see only their own group.
    std::vector<CrowdJelly> crowd;
    AddRow(crowd, 0.f, 0.f, 3, 1.f, 1);
    AddRow(crowd, 3.f, 0.f, 3, 1.f, 2);
    auto m = MeasureCrowd(crowd, 1.f);
    EXPECT_NEAR(m.cohesion, (4 * 1.0 + 2 * 0.5) / 6.0, 1e-12);
}

TEST(CrowdMetrics, OverlapCountsOnlyPairsCloserThanADiameter) {
    std::vector<CrowdJelly> crowd{{{0.f, 0.f}, 1},  {{0.8f, 0.f}, 1}, {{5.f, 0.f}, 2},
                                  {{5.5f, 0.f}, 2}, {{20.f, 0.f}, 3}, {{21.1f, 0.f}, 3}};
    auto m = MeasureCrowd(crowd, 1.f);
    EXPECT_EQ(m.touchingPairs, 2u);  // 1.1 apart is a neighbour but does not touch
    EXPECT_NEAR(m.overlapMean, (0.2 + 0.5) / 2.0, 1e-6);
    EXPECT_NEAR(m.overlapMax, 0.5, 1e-6);
}

TEST(CrowdMetrics, BrokenInputIsLeftOutInsteadOfPoisoningTheFigures) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<CrowdJelly> crowd{
        {{0.f, 0.f}, 1}, {{0.9f, 0.f}, 1}, {{nan, 0.f}, 2}, {{0.f, inf}, 2}, {{1e30f, 1e30f}, 2}};
    auto m = MeasureCrowd(crowd, 1.f);
    EXPECT_EQ(m.jellies, 3u);
    EXPECT_EQ(m.touchingPairs, 1u);
    EXPECT_TRUE(std::isfinite(m.overlapMean));

    EXPECT_EQ(MeasureCrowd({}, 1.f).jellies, 0u);
    EXPECT_DOUBLE_EQ(MeasureCrowd(crowd, 0.f).cohesion, 1.0);  // no usable size: nothing measured
}

}  // namespace
