/*
 * Runs the elevator and propeller counting jobs directly on a few hand-placed jellies, with no
 * scene around them. A test fills a job's fields, calls Run, and reads the result from its own
 * memory, which the job writes through an output field. The two jobs treat their edges
 * differently: a jelly exactly on the elevator's radius is left out, one exactly at the
 * propeller's reach counts. The choice of the catching point is tested apart from the counting, on
 * plain lists of counts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "game/agents/jobs/elevator_job.h"
#include "game/agents/jobs/propeller_job.h"

namespace {

using Engine::Vector2;
using Game::ElevatorJob;
using Game::InternalAgentParams;
using Game::PropellerJob;

std::vector<InternalAgentParams> Jellies(const std::vector<Vector2>& positions) {
    std::vector<InternalAgentParams> params;
    for (Vector2 p : positions) params.push_back({p, 0, {}});
    return params;
}

// The elevator collects around (4, 8) within 3 units.
TEST(ElevatorJobTest, CountsJelliesStrictlyInReachUpToTheNeededNumber) {
    struct Case {
        const char* name;
        std::vector<Vector2> jellies;
        float minAgentCount;
        int expected;
    };
    // Distances from (4, 8): in1 0, in2 about 1.41, in3 about 2.24, in4 2.5, so these four lie
    // within the radius of 3. The rim point is exactly 3 away and must not count.
    const Vector2 in1{4.f, 8.f}, in2{5.f, 9.f}, in3{3.f, 6.f}, in4{4.f, 10.5f};
    const Vector2 rim{7.f, 8.f}, out{0.f, 0.f};
    const Case cases[] = {
        {"two in reach of three needed", {in1, out, in2}, 3.f, 2},
        {"stops at the needed number", {in1, in2, in3, in4}, 3.f, 3},
        {"the rim is out of reach", {rim, in1, rim, rim}, 3.f, 1},
        {"a fractional need is met by the next whole jelly", {in1, in2, in3}, 2.5f, 3},
        {"no jellies", {}, 3.f, 0},
    };
    // For the need of 2.5, two jellies are still short of it, so the third is counted as well and
    // the result is 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto params = Jellies(c.jellies);
        int32_t count = 0;
        ElevatorJob job;
        job.InternalAgents = params;
        job.ElevatorPosition = {4.f, 8.f};
        job.ElevatorRadius = 3.f;
        job.ElevatorMinAgentCount = c.minAgentCount;
        // The job writes through this one-element span, so its result lands in the local count,
        // which must outlive Run.
        job.InternalAgentsInElevatorCount = std::span<int32_t>(&count, 1);
        job.Run();
        EXPECT_EQ(count, c.expected);
    }
}

// Four points on a row, two units apart, reaching 1.5 units.
TEST(PropellerJobTest, EachJellyTouchesTheNearestPointInReachAndTiesGoToTheLaterPoint) {
    struct Case {
        const char* name;
        std::vector<Vector2> jellies;
        std::vector<int32_t> expected;
    };
    // A jelly adds to one point at most, even with two in reach: x = 1 is one unit from points 0
    // and 1 and counts only for point 1. The last case holds jellies 3 and 2 units from their
    // nearest point, both beyond 1.5.
    const Case cases[] = {
        {"each to its nearest point", {{0.1f, 0.f}, {2.2f, 0.f}, {5.9f, 0.5f}}, {1, 1, 0, 1}},
        {"halfway between two points counts for the later", {{1.f, 0.f}, {3.f, 0.f}}, {0, 1, 1, 0}},
        {"exactly at the reach touches", {{0.f, 1.5f}}, {1, 0, 0, 0}},
        {"out of reach of every point", {{0.f, 3.f}, {-2.f, 0.f}}, {0, 0, 0, 0}},
    };
    const std::vector<Vector2> points{{0.f, 0.f}, {2.f, 0.f}, {4.f, 0.f}, {6.f, 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto params = Jellies(c.jellies);
        // One slot per point, in the order of the points, starting at zero.
        std::vector<int32_t> counts(points.size(), 0);
        PropellerJob job;
        job.InternalAgents = params;
        job.PropellerRadius = 1.5f;
        job.PropellerPoints = points;
        job.InternalAgentsInPropellerCount = counts;
        job.Run();
        EXPECT_EQ(counts, c.expected);
    }
}

TEST(PropellerJobTest, TheCatchingPointHasTheMostJelliesFromThreeOnAndTiesGoToTheLaterPoint) {
    struct Case {
        const char* name;
        std::vector<int32_t> counts;
        int expected;
    };
    // The 3 passed below is the least count a single point needs. Counts are not summed: {2, 2, 1,
    // 2} makes seven jellies, yet no point has three, so the answer is -1.
    const Case cases[] = {
        {"the most jellies", {3, 7, 4, 0}, 1},
        {"a tie goes to the later point", {5, 0, 5, 2}, 2},
        {"fewer than three touch no point", {2, 2, 1, 2}, -1},
        {"exactly three", {0, 0, 0, 3}, 3},
        {"no points", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PropellerJob::SelectedPoint(c.counts, 3), c.expected);
    }
}

}  // namespace
