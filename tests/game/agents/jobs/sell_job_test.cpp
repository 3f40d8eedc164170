/*
 * Checks how many jellies the sell job counts inside a circle, with one parameterized test run
 * over a table of cases. Each case gives the positions, the number needed and the count expected;
 * the test copies them into the job's fields, calls Run and reads the count back through a span.
 */
#include "game/agents/jobs/sell_job.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

using Game::InternalAgentParams;
using Game::SellJob;

struct CountCase {
    const char* name;
    std::vector<Engine::Vector2> jellies;
    int minAgentCount;
    int expected;
};
// GoogleTest finds this overload by the argument's type and prints the case's name where it would
// otherwise dump raw bytes.
void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class SellJobTest : public testing::TestWithParam<CountCase> {};

// The sell area is the circle of radius 2 around (10, 5).
TEST_P(SellJobTest, CountsJelliesStrictlyInsideUpToTheNeededNumber) {
    const CountCase& c = GetParam();
    std::vector<InternalAgentParams> params;
    for (Engine::Vector2 p : c.jellies) params.push_back({p, 0, {}});
    int32_t count = 0;
    SellJob job;
    job.InternalAgents = params;
    job.SellAreaPosition = {10.f, 5.f};
    job.SellAreaRadius = 2.f;
    job.SellAreaMinAgentCount = c.minAgentCount;
    job.InternalAgentsInSellAreaCount = std::span<int32_t>(&count, 1);
    job.Run();
    EXPECT_EQ(count, c.expected);
}

// About 0, 1.12, 1.41 and 1.58 units from the centre, so these four are inside the radius of 2.
const Engine::Vector2 kIn1{10.f, 5.f}, kIn2{11.f, 5.5f}, kIn3{9.f, 4.f}, kIn4{10.5f, 6.5f};
const Engine::Vector2 kOnEdge{12.f, 5.f};  // exactly at the radius: outside
const Engine::Vector2 kOut{0.f, 0.f};

// The case names become part of the test names, so they may hold only letters, digits and
// underscores. With nothing needed, the count stays 0 although two jellies are inside.
INSTANTIATE_TEST_SUITE_P(
    Cases, SellJobTest,
    testing::Values(CountCase{"TwoInsideOfThreeNeeded", {kIn1, kOut, kIn2, kOut}, 3, 2},
                    CountCase{"StopsAtTheNeededNumber", {kIn1, kIn2, kIn3, kIn4}, 3, 3},
                    CountCase{"TheRimDoesNotCount", {kOnEdge, kIn1, kOnEdge}, 3, 1},
                    CountCase{"NoJellies", {}, 3, 0},
                    CountCase{"NothingNeeded", {kIn1, kIn2}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
