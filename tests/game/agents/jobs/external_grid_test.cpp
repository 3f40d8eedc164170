#include "game/agents/jobs/external_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Engine::Vector2;
using Game::ExternalAgentParams;
using Game::ExternalGrid;

// Jellies right at the edge of the range, in every direction and at every offset to the cell
// lines, with the distance rounded either way: every one whose float distance counts (as the
// plain loop computes it) is found, none of the asking group, and in ascending index order.
TEST(ExternalGridTest, FindsEveryJellyWithinRangeRightUpToItsEdge) {
    const float range = 1.2f;
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    for (int round = 0; round < 200; ++round) {
        std::vector<ExternalAgentParams> agents;
        const Vector2 p{unit(rng) * 40.f - 20.f, unit(rng) * 40.f - 20.f};
        agents.push_back({0, 0, 1, p});  // the asking jelly itself
        for (int i = 0; i < 64; ++i) {
            const float angle = unit(rng) * 6.2831853f;
            const float nudge = (int(rng() % 5) - 2) * 1e-7f;
            const float d = range * (1.f + nudge);
            agents.push_back(
                {0, 0, 2 + i % 3, p + Vector2{std::cos(angle) * d, std::sin(angle) * d}});
        }
        // Far ones keep the grid wide, so the cells are small against it.
        agents.push_back({0, 0, 9, {-60.f, -60.f}});
        agents.push_back({0, 0, 9, {60.f, 60.f}});

        ExternalGrid grid;
        grid.Build(agents, range);
        std::vector<ExternalGrid::Near> buffer;
        std::vector<int32_t> found;
        for (const auto& n : grid.CollectNear(p, 1, buffer)) found.push_back(n.index);

        std::vector<int32_t> expected;
        for (size_t i = 0; i < agents.size(); ++i) {
            const Vector2 w = p - agents[i].Position;
            if (agents[i].Id != 1 && std::sqrt(w.x * w.x + w.y * w.y) <= range)
                expected.push_back(int32_t(i));
        }
        // Extra far ones may come along; every expected one must, in order.
        std::vector<int32_t> kept;
        for (int32_t index : found) {
            ASSERT_NE(agents[size_t(index)].Id, 1);
            const Vector2 w = p - agents[size_t(index)].Position;
            if (std::sqrt(w.x * w.x + w.y * w.y) <= range) kept.push_back(index);
        }
        ASSERT_TRUE(std::is_sorted(found.begin(), found.end())) << "round " << round;
        ASSERT_EQ(kept, expected) << "round " << round;
    }
}

// The same straight along the axes, the asking jelly swept across many cell lines: a neighbour
// exactly one range away in x or y, rounded either way, is never lost to rounding.
TEST(ExternalGridTest, FindsNeighboursOneRangeAwayAcrossCellLines) {
    const float range = 1.2f;
    std::vector<ExternalAgentParams> agents{{0, 0, 9, {0.f, 0.f}}, {0, 0, 9, {30.f, 30.f}}};
    for (int i = 0; i < 4000; ++i) {
        const float x = 3.f + float(i) * 0.0061f, y = 3.f + float(i % 97) * 0.2473f;
        for (float d : {range, std::nextafter(range, 0.f), std::nextafter(range, 2.f)}) {
            agents.push_back({0, 0, 2, {x + d, y}});
            agents.push_back({0, 0, 2, {x, y - d}});
        }
    }
    ExternalGrid grid;
    grid.Build(agents, range);
    std::vector<ExternalGrid::Near> buffer;
    for (int i = 0; i < 4000; ++i) {
        const Vector2 p{3.f + float(i) * 0.0061f, 3.f + float(i % 97) * 0.2473f};
        size_t expected = 0, kept = 0;
        for (const auto& a : agents) {
            const Vector2 w = p - a.Position;
            if (std::sqrt(w.x * w.x + w.y * w.y) <= range) ++expected;
        }
        for (const auto& n : grid.CollectNear(p, 1, buffer))
            if (std::sqrt(n.squaredDistance) <= range) ++kept;
        ASSERT_EQ(kept, expected) << p.x << " " << p.y;
    }
}

// Positions the grid cannot bound (not a number, infinite) or a range it cannot use: it falls
// back to looking at everyone, in order, and leaves out only jellies that are surely too far.
TEST(ExternalGridTest, UnboundedPositionsOrRangeFallBackToEveryone) {
    const ExternalAgentParams self{0, 0, 1, {0.f, 0.f}}, far{0, 0, 2, {50.f, 0.f}},
        broken{0, 0, 2, {std::nanf(""), 1.f}}, endless{0, 0, 3, {0.5f, INFINITY}},
        near{0, 0, 3, {0.2f, 0.1f}};
    struct Case {
        std::vector<ExternalAgentParams> agents;
        float range;
        std::vector<int32_t> expected;
    };
    const Case cases[] = {
        {{self, far, broken, endless, near}, 1.2f, {2, 4}},  // the broken one may count
        {{self, far, near}, std::nanf(""), {1, 2}},          // no range: everyone counts
        {{self, far, near}, 0.f, {1, 2}},
    };
    for (const Case& c : cases) {
        ExternalGrid grid;
        grid.Build(c.agents, c.range);
        std::vector<ExternalGrid::Near> buffer;
        std::vector<int32_t> found;
        for (const auto& n : grid.CollectNear({0.f, 0.f}, 1, buffer)) found.push_back(n.index);
        EXPECT_EQ(found, c.expected) << c.range;
    }
}

}  // namespace
