#include "game/agents/jobs/agent_main_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "game/agents/jobs/sell_job.h"
#include "platform/jobs/job_system.h"
#include "platform/jobs/parallel_for.h"

namespace {

using namespace Game;
using Engine::Vector2;

// The shipped tuning of the jelly settings asset.
AgentMainJobSettings Tuning() {
    static const AgentMainJobSettings settings =
        AgentSettings::Load(Engine::Resources()).value().agentMainJobSettings;
    return settings;
}

// One frame of every group's main job, as the controller runs it: a shared list of all jellies,
// one merge table and one table of centres.
struct Frame {
    std::vector<int32_t> ids, levels, colours;
    std::vector<bool> activated, dragged;
    std::vector<Vector2> targets;
    std::vector<std::vector<InternalAgentParams>> internals;
    std::vector<ExternalAgentParams> all;
    std::vector<Vector2> centres;
    std::vector<int32_t> merge;
};

// Blobs of touching jellies of two levels and two colours, so that merge partners abound; some
// jellies sit on top of each other. Every tenth scene carries a broken jelly (not a number, very
// far away, infinite) as a physics blow-up would leave it.
Frame RandomFrame(std::mt19937& rng, int scene) {
    std::uniform_real_distribution<float> unit(0.f, 1.f);
    Frame f;
    const int groups = 2 + scene % 9;
    std::vector<int32_t> ids;
    while (int(ids.size()) < groups) {
        int32_t id = int32_t(rng() % 10000);
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    for (int g = 0; g < groups; ++g) {
        const int32_t level = int32_t(rng() % 2), colour = level == 0 ? int32_t(rng() % 2) : -1;
        f.ids.push_back(ids[size_t(g)]);
        f.levels.push_back(level);
        f.colours.push_back(colour);
        f.activated.push_back(rng() % 3 != 0);
        f.dragged.push_back(rng() % 4 == 0);
        f.targets.push_back({unit(rng) * 6.f, unit(rng) * 6.f});
        Vector2 centre{unit(rng) * 12.f - 6.f, unit(rng) * 16.f - 8.f};
        std::vector<InternalAgentParams> agents;
        const int n = 1 + int(rng() % 40);
        for (int i = 0; i < n; ++i) {
            InternalAgentParams a;
            a.Position = i % 7 == 3 ? agents[0].Position
                                    : centre + Vector2{unit(rng) * 3.f, unit(rng) * 3.f};
            a.Velocity = {unit(rng) * 4.f - 2.f, unit(rng) * 4.f - 2.f};
            a.IsSelected = int32_t(rng() % 2);
            agents.push_back(a);
        }
        f.internals.push_back(agents);
    }
    if (scene % 10 == 7) f.internals[0].back().Position.x = std::nanf("");
    if (scene % 10 == 8) f.internals[0].back().Position = {1e6f, -3e5f};
    if (scene % 10 == 9) f.internals[1].front().Position.y = INFINITY;
    for (int g = 0; g < groups; ++g)
        for (const auto& a : f.internals[size_t(g)])
            f.all.push_back(
                {f.levels[size_t(g)], f.colours[size_t(g)], f.ids[size_t(g)], a.Position});
    f.centres.assign(size_t(groups), {});
    f.merge.assign(size_t(groups), -1);
    return f;
}

enum class Way { Plain, Grid, GridAllThreads };

void RunFrame(Frame& f, const AgentMainJobSettings& settings, Way way) {
    ExternalGrid grid;
    grid.Build(f.all, AgentMainJob::ExternalRange(settings));
    auto job = [&](size_t g) {
        AgentMainJob j;
        j.DeltaTime = 1.f / 60.f;
        j.Settings = settings;
        j.GroupIndex = int32_t(g);
        j.GroupId = f.ids[g];
        j.GroupLevelingIndex = f.levels[g];
        j.GroupColoringIndex = f.colours[g];
        j.GroupIsActivated = f.activated[g];
        j.GroupHasInput = f.dragged[g];
        j.InputTargetPosition = f.targets[g];
        j.GroupCenters = f.centres;
        j.InternalAgents = f.internals[g];
        j.ExternalAgents = f.all;
        j.MergeGroups = f.merge;
        if (way == Way::Plain) {
            j.Run();
        } else {
            thread_local AgentJobScratch scratch;
            j.Run(grid, scratch);
        }
    };
    Engine::Jobs::JobSystem threads(way == Way::GridAllThreads ? 0 : 1);
    Engine::Jobs::ParallelFor(0, f.ids.size(), 1, job);
}

// The groups the sale check would pick after the jobs, from the jobs' own buffers: a sell area
// over the middle of the scene, three jellies inside needed. A dragged group is not sold; its
// distance to the area feeds the income tip instead.
struct SaleView {
    std::vector<int32_t> candidates;
    std::vector<uint32_t> tipDistances;  // the bits, so that not-a-number compares too
    bool operator==(const SaleView&) const = default;
};

SaleView Sales(Frame& f) {
    SaleView view;
    const Vector2 area{0.f, 0.f};
    for (size_t g = 0; g < f.ids.size(); ++g) {
        if (f.dragged[g]) {
            view.tipDistances.push_back(std::bit_cast<uint32_t>((f.centres[g] - area).Magnitude()));
            continue;
        }
        int32_t count = 0;
        SellJob sell;
        sell.InternalAgents = f.internals[g];
        sell.SellAreaPosition = area;
        sell.SellAreaRadius = 4.f;
        sell.SellAreaMinAgentCount = 3;
        sell.InternalAgentsInSellAreaCount = std::span<int32_t>(&count, 1);
        sell.Run();
        if (count >= 3) view.candidates.push_back(f.ids[g]);
    }
    return view;
}

bool SameBits(Vector2 a, Vector2 b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Whole frames of random scenes: the grid, on one thread or on all, gives the plain loop's
// velocities, centres, merge partners and sale picks bit for bit, and leaves positions alone.
TEST(AgentMainJobTest, TheGridGivesThePlainLoopsFrameBitForBit) {
    AgentMainJobSettings broken = Tuning();
    broken.externalPushRange = std::nanf("");
    broken.internalPullRange = broken.internalPushRange;  // a pull of 0 / 0
    std::mt19937 rng(7);
    for (int scene = 0; scene < 40; ++scene) {
        const AgentMainJobSettings& settings = scene % 13 == 5 ? broken : Tuning();
        const Frame start = RandomFrame(rng, scene);
        Frame plain = start;
        RunFrame(plain, settings, Way::Plain);
        const SaleView plainSales = Sales(plain);
        for (Way way : {Way::Grid, Way::GridAllThreads}) {
            Frame fast = start;
            RunFrame(fast, settings, way);
            const auto where = [&](size_t g, size_t i) {
                return "scene " + std::to_string(scene) + " way " + std::to_string(int(way)) +
                       " group " + std::to_string(g) + " jelly " + std::to_string(i);
            };
            for (size_t g = 0; g < start.ids.size(); ++g) {
                for (size_t i = 0; i < start.internals[g].size(); ++i) {
                    ASSERT_TRUE(
                        SameBits(plain.internals[g][i].Velocity, fast.internals[g][i].Velocity))
                        << where(g, i);
                    ASSERT_TRUE(
                        SameBits(start.internals[g][i].Position, fast.internals[g][i].Position))
                        << where(g, i);
                }
                ASSERT_TRUE(SameBits(plain.centres[g], fast.centres[g])) << where(g, 0);
            }
            EXPECT_EQ(plain.merge, fast.merge) << where(0, 0);
            EXPECT_TRUE(Sales(fast) == plainSales) << where(0, 0);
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
