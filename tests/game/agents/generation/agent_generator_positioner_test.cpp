/*
 * Checks the spawn formations for groups of 1 to 60 jellies: one positioner serves every count in
 * turn, and the positions it returns are measured against their bounds, the origin and each other.
 */
#include "game/agents/generation/agent_generator_positioner.h"

#include <gtest/gtest.h>

namespace {

using Game::AgentGeneratorPositioner;

TEST(AgentGeneratorPositionerTest, FormationsAreCompactNearlyFreeOfOverlapAndInsideTheirBounds) {
    AgentGeneratorPositioner positioner(1.f);
    for (int count : {1, 2, 20, 30, 60}) {
        const auto& data = positioner.GetSpawnPositions(count);
        ASSERT_EQ(int(data.SpawnPositions.size()), count);
        float closest = 1e9f, farthest = 0.f;
        for (int a = 0; a < count; ++a) {
            const auto& p = data.SpawnPositions[a];
            EXPECT_FLOAT_EQ(p.z, 0.f);
            // The half unit on either side makes the whole body of a jelly fit the bounds, not
            // just its centre; 1e-5 absorbs float rounding.
            EXPECT_GE(p.x - 0.5f, data.SpawnBounds.min.x - 1e-5f);
            EXPECT_LE(p.x + 0.5f, data.SpawnBounds.max.x + 1e-5f);
            EXPECT_GE(p.y - 0.5f, data.SpawnBounds.min.y - 1e-5f);
            EXPECT_LE(p.y + 0.5f, data.SpawnBounds.max.y + 1e-5f);
            farthest = std::max(farthest, p.Magnitude());
            for (int b = a + 1; b < count; ++b)
                closest = std::min(closest, Engine::Vector3::Distance(p, data.SpawnPositions[b]));
        }
        if (count > 1) {
            EXPECT_GT(closest, 0.9f) << count;  // neighbours barely touch
        }
        // A disc: the farthest jelly is about as far as a packed disc of that many would reach.
        EXPECT_LT(farthest, 0.75f * std::sqrt(float(count)) + 0.5f) << count;
    }
    // Compares addresses, not contents: the second request for 20 must return the same object.
    EXPECT_EQ(&positioner.GetSpawnPositions(20), &positioner.GetSpawnPositions(20));  // kept
}

}  // namespace
