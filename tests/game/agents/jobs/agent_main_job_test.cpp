#include "game/agents/jobs/agent_main_job.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

using namespace Game;
using Engine::Vector2;

// The shipped tuning of the jelly settings asset.
AgentMainJobSettings Tuning() {
    static const AgentMainJobSettings settings =
        AgentSettings::Load(Engine::Resources()).value().agentMainJobSettings;
    return settings;
}

bool SameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Random scenes of touching blobs: the grid must reproduce the plain loop bit for bit.
TEST(AgentMainJobTest, TheGridGivesTheSameVelocitiesMergesAndCentresAsThePlainLoop) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    for (int scene = 0; scene < 30; ++scene) {
        const int groups = 2 + scene % 9;
        std::vector<std::vector<InternalAgentParams>> internals(groups);
        std::vector<ExternalAgentParams> all;
        std::vector<int> ids(groups), levels(groups), colours(groups);
        for (int g = 0; g < groups; ++g) {
            ids[g] = int(rng() % 10000);
            levels[g] = int(rng() % 2);
            colours[g] = levels[g] == 0 ? int(rng() % 2) : -1;
            Vector2 centre{unit(rng) * 12.f - 6.f, unit(rng) * 16.f - 8.f};
            int n = 1 + int(rng() % 40);
            for (int i = 0; i < n; ++i) {
                InternalAgentParams a;
                a.Position = centre + Vector2{unit(rng) * 3.f, unit(rng) * 3.f};
                if (i % 7 == 3)
                    a.Position = internals[g].empty() ? a.Position : internals[g][0].Position;
                a.Velocity = {unit(rng) * 4.f - 2.f, unit(rng) * 4.f - 2.f};
                a.IsSelected = int(rng() % 2);
                internals[g].push_back(a);
                all.push_back({levels[g], colours[g], ids[g], a.Position});
            }
        }
        // Ids must be unique among the live groups.
        std::sort(ids.begin(), ids.end());
        if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) continue;
        for (auto& e : all) e.Id = ids[0];
        {
            size_t at = 0;
            for (int g = 0; g < groups; ++g)
                for (size_t i = 0; i < internals[g].size(); ++i, ++at) {
                    all[at].Id = ids[g];
                    all[at].LevelingIndex = levels[g];
                    all[at].ColoringIndex = colours[g];
                }
        }
        ExternalGrid externalGrid;
        externalGrid.Build(all, AgentMainJob::ExternalRange(Tuning()));
        for (int g = 0; g < groups; ++g) {
            const std::vector<ExternalAgentParams>& externals = all;
            auto plainAgents = internals[g], gridAgents = internals[g];
            std::vector<Vector2> plainCentres(groups), gridCentres(groups);
            std::vector<int32_t> plainMerge(groups, -1), gridMerge(groups, -1);
            auto make = [&](std::vector<InternalAgentParams>& agents, std::vector<Vector2>& centres,
                            std::vector<int32_t>& merge) {
                AgentMainJob job;
                job.DeltaTime = 1.f / 60.f;
                job.Settings = Tuning();
                job.GroupIndex = g;
                job.GroupId = ids[g];
                job.GroupLevelingIndex = levels[g];
                job.GroupColoringIndex = colours[g];
                job.GroupIsActivated = scene % 3 != 0;
                job.GroupHasInput = g == 0 && scene % 2 == 0;
                job.InputTargetPosition = {unit(rng) * 6.f, unit(rng) * 6.f};
                job.GroupCenters = centres;
                job.InternalAgents = agents;
                job.ExternalAgents = externals;
                job.MergeGroups = merge;
                return job;
            };
            AgentMainJob plain = make(plainAgents, plainCentres, plainMerge);
            AgentMainJob grid = make(gridAgents, gridCentres, gridMerge);
            grid.InputTargetPosition = plain.InputTargetPosition;
            plain.Run();
            AgentJobScratch scratch;
            grid.Run(externalGrid, scratch);
            for (size_t i = 0; i < plainAgents.size(); ++i) {
                ASSERT_TRUE(SameBits(plainAgents[i].Velocity.x, gridAgents[i].Velocity.x))
                    << "scene " << scene << " group " << g << " jelly " << i;
                ASSERT_TRUE(SameBits(plainAgents[i].Velocity.y, gridAgents[i].Velocity.y));
            }
            EXPECT_EQ(plainMerge, gridMerge);
            EXPECT_TRUE(SameBits(plainCentres[g].x, gridCentres[g].x));
            EXPECT_TRUE(SameBits(plainCentres[g].y, gridCentres[g].y));
        }
    }
}

// Two equal groups side by side: the lower id names the higher as its partner, the last one in
// range wins, and an unequal or farther group is ignored.
TEST(AgentMainJobTest, MergePartnersAreEqualGroupsInRangeWithAHigherId) {
    std::vector<InternalAgentParams> agents(1);
    agents[0].Position = {0.f, 0.f};
    struct Case {
        ExternalAgentParams other;
        int32_t expected;
    };
    const float in = Tuning().mergeRange * 0.95f, out = Tuning().mergeRange * 1.05f;
    const Case cases[] = {
        {{0, 1, 9, {in, 0.f}}, 9},    // equal, in range, higher id
        {{0, 1, 3, {in, 0.f}}, -1},   // lower id: the other group names us
        {{0, 2, 9, {in, 0.f}}, -1},   // another colour
        {{1, 1, 9, {in, 0.f}}, -1},   // another level
        {{0, 1, 9, {out, 0.f}}, -1},  // out of merge range
    };
    for (const Case& c : cases) {
        std::vector<ExternalAgentParams> externals{c.other};
        std::vector<Vector2> centres(1);
        std::vector<int32_t> merge(1, -1);
        AgentMainJob job;
        job.Settings = Tuning();
        job.GroupId = 5;
        job.GroupColoringIndex = 1;
        job.GroupCenters = centres;
        job.InternalAgents = agents;
        job.ExternalAgents = externals;
        job.MergeGroups = merge;
        job.Run();
        EXPECT_EQ(merge[0], c.expected) << c.other.Id << " " << c.other.Position.x;
    }
}

// A lone falling jelly speeds up by gravity each frame until the terminal speed.
TEST(AgentMainJobTest, ALoneGroupFallsWithGravityToItsLimit) {
    std::vector<InternalAgentParams> agents(1);
    std::vector<Vector2> centres(1);
    std::vector<int32_t> merge(1, -1);
    AgentMainJob job;
    job.DeltaTime = 1.f;  // blend fully to the target each step
    job.Settings = Tuning();
    job.Settings.groupNoInputLerpValue = 1.f;
    job.Settings.noInputVelocityLimit = 100.f;
    job.GroupCenters = centres;
    job.InternalAgents = agents;
    job.MergeGroups = merge;
    float previous = 0.f;
    for (int frame = 0; frame < 30; ++frame) {
        job.Run();
        float vy = agents[0].Velocity.y;
        EXPECT_FLOAT_EQ(vy, std::max(previous + job.Settings.gravity, job.Settings.gravityLimit));
        previous = vy;
    }
    EXPECT_FLOAT_EQ(previous, job.Settings.gravityLimit);
}

}  // namespace
