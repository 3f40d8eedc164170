// How jellies move in the real game scene with the shipped jelly settings: a crowd dropped into
// the tray group by group settles into compact groups that keep apart and do not sit inside each
// other, a bought group lands at once, a dragged group follows the finger in one piece and rests
// soon after release, and groups pushed together rest within merge range of each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/metrics/crowd_metrics.h"
#include "game/agents/settings/agent_settings.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/selling/sell_area_manager.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "support/headless_game.h"

namespace {

using Engine::Vector2;
using Game::AgentGroup;
using Game::AgentGroupManager;

constexpr int FPS = 60;

const Game::AgentSettings& Settings() {
    const Game::AgentSettings* settings = Game::AgentSettings::Get();
    EXPECT_NE(settings, nullptr);
    static const Game::AgentSettings none;
    return settings ? *settings : none;
}

Vector2 ScreenOf(Vector2 world) {
    Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(Engine::Vector3(world));
    return {p.x, p.y};
}

std::vector<Vector2> PositionsOf(AgentGroup& group) {
    std::vector<Vector2> out;
    for (Game::Agent* a : group.InternalAgents()) out.push_back(a->transform().GetPosition().XY());
    return out;
}

// Moves the whole group so that its centre is at `centre`, keeping its shape.
void PlaceGroup(AgentGroup& group, Vector2 centre) {
    std::vector<Vector2> ps = PositionsOf(group);
    Vector2 mean;
    for (Vector2 p : ps) mean = mean + p;
    mean = mean * (1.f / float(ps.size()));
    for (Game::Agent* a : group.InternalAgents()) {
        Vector2 p = a->transform().GetPosition().XY() - mean + centre;
        a->transform().SetPosition({p.x, p.y, 0.f});
    }
}

float ClosestDistance(AgentGroup& a, AgentGroup& b) {
    float best = 1e9f;
    for (Vector2 p : PositionsOf(a))
        for (Vector2 q : PositionsOf(b)) best = std::min(best, Vector2::Distance(p, q));
    return best;
}

// The fastest jelly of the play area over the next frame, in units per second.
float FastestOverOneFrame(HeadlessGame& game) {
    std::vector<Game::CrowdJelly> before = Game::CrowdOf(*AgentGroupManager::Instance());
    game.Step();
    std::vector<Game::CrowdJelly> after = Game::CrowdOf(*AgentGroupManager::Instance());
    float fastest = 0.f;
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
        fastest = std::max(fastest,
                           Vector2::Distance(before[i].position, after[i].position) * float(FPS));
    return fastest;
}

// Steps until every jelly moves slower than `speed`; returns the frames it took, or -1.
int FramesUntilAtRest(HeadlessGame& game, int maxFrames, float speed = 0.5f) {
    for (int frame = 1; frame <= maxFrames; ++frame) {
        float f = FastestOverOneFrame(game);
        if (getenv("TRACE")) printf("%d:%.2f ", frame, f);
        if (f < speed) {
            if (getenv("TRACE")) printf("\n");
            return frame;
        }
    }
    return -1;
}

struct CrowdCase {
    const char* name;
    std::vector<int> levels;  // dropped one after another at the spawn rate
};

void PrintTo(const CrowdCase& c, std::ostream* os) {
    *os << c.name;
}

class CrowdSettleTest : public ::testing::TestWithParam<CrowdCase> {};

// The full tray of a late game: groups of several levels dropped one by one at the rate a
// player can buy them, merges and sales off so nothing leaves.
TEST_P(CrowdSettleTest, DroppedGroupsSettleCompactApartAndWithoutSittingInsideEachOther) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    auto* manager = AgentGroupManager::Instance();
    Game::AreaExpandingManager::Instance()->SetToMaxAreaExpand();
    manager->StopMerge();
    Game::SellAreaManager::Instance()->StopSell();
    for (int level : GetParam().levels) {
        manager->CreateMultipleAgentGroup(level, 1);
        game.Step(FPS / 2);
    }
    game.Step(8 * FPS);

    auto crowd = Game::CrowdOf(*manager);
    Game::CrowdMetrics m = Game::MeasureCrowd(crowd, Settings().colliderSize);
    ASSERT_GT(m.touchingPairs, 0u);
    EXPECT_GE(m.cohesion, 0.85) << "groups mix with their neighbours";
    EXPECT_LT(m.overlapMean, 0.05) << "jellies sit inside each other";
    EXPECT_LT(m.overlapMax, 0.2);
    // A relaxed pile: no jelly squeezed among more neighbours than a hexagonal packing has.
    EXPECT_LT(2.0 * double(m.touchingPairs) / double(m.jellies), 6.0);
}

INSTANTIATE_TEST_SUITE_P(
    Trays, CrowdSettleTest,
    ::testing::Values(CrowdCase{"LevelZeroGroups", std::vector<int>(18, 0)},
                      CrowdCase{"MixedLevels", {1, 2, 4, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CrowdBehaviourTest, ABoughtGroupDropsAtOnceAndComesToRest) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel(FPS));
    auto* manager = AgentGroupManager::Instance();
    manager->StopMerge();
    manager->PurchaseAgentGroup();
    ASSERT_EQ(manager->groupCount, 2);
    AgentGroup* bought = manager->Groups()[1];
    auto centre = [&] {
        Vector2 sum;
        for (Vector2 p : PositionsOf(*bought)) sum = sum + p;
        return sum * (1.f / float(bought->AgentCount()));
    };
    const Vector2 spawn = centre();
    game.Step(FPS / 2);
    // Dropped, not sinking: it reaches the floor or the other group within half a second.
    EXPECT_LT(centre().y, spawn.y - 2.f) << "the group sinks slowly";
    int frames = FPS / 2;
    for (Vector2 last = centre(); frames < 4 * FPS; ++frames) {
        game.Step();
        const Vector2 now = centre();
        const bool resting = Vector2::Distance(now, last) * float(FPS) < 0.3f;
        last = now;
        if (resting) break;
    }
    // Landing on the other group it may slide off its side before it rests.
    EXPECT_LT(frames, 3 * FPS);
    // Landed low it counts as settled at once; resting on the other group, once it has rested.
    game.Step(int(AgentGroup::kRestDuration * float(FPS)) + 2);
    EXPECT_TRUE(bought->IsActivated);
    EXPECT_GT(ClosestDistance(*manager->Groups()[0], *bought), Settings().colliderSize * 0.9f);
}

TEST(CrowdBehaviourTest, ADraggedGroupFollowsTheFingerInOnePieceAndRestsSoonAfterRelease) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel(FPS));
    AgentGroup* group = AgentGroupManager::Instance()->Groups()[0];
    auto spread = [&] {
        float far = 0.f;
        for (Vector2 p : PositionsOf(*group))
            far = std::max(far, Vector2::Distance(p, group->GroupCenter));
        return far;
    };
    const float restingSpread = spread();
    const Vector2 start = group->GroupCenter;
    auto& input = Engine::Input::Service(game.runtime());
    input.Queue({Engine::PointerAction::Down, ScreenOf(start)});
    game.Step();
    ASSERT_TRUE(group->HasInput);
    const Vector2 target = start + Vector2{2.f, 3.f};
    for (int frame = 0; frame < FPS / 2; ++frame) {
        input.Queue({Engine::PointerAction::Move, ScreenOf(target)});
        game.Step();
    }
    EXPECT_LT(Vector2::Distance(group->GroupCenter, target), 1.f) << "half a second behind";
    EXPECT_LT(spread(), restingSpread * 1.5f) << "the group stretched while dragged";

    input.Queue({Engine::PointerAction::Up, ScreenOf(target)});
    game.Step();
    ASSERT_FALSE(group->HasInput);
    const int frames = FramesUntilAtRest(game, 3 * FPS);
    ASSERT_GT(frames, 0) << "still moving after three seconds";
    EXPECT_LT(frames, FPS * 9 / 10);
    EXPECT_LT(spread(), restingSpread * 1.3f) << "the group did not gather after release";
}

// Two groups shoved against each other and let go come to rest apart, but close enough that
// equal groups there would merge.
TEST(CrowdBehaviourTest, GroupsPushedTogetherRestApartButWithinMergeRange) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel(FPS));
    auto* manager = AgentGroupManager::Instance();
    manager->StopMerge();
    AgentGroup* resting = manager->Groups()[0];
    Engine::Vector3 centre;
    AgentGroup& other = manager->CreateColoringGroup(resting->ColoringIndex + 1, centre);
    const auto& bounds = Game::AreaExpandingManager::Instance()->PlayAreaBounds();
    PlaceGroup(*resting, {bounds.min().x + 2.6f, bounds.min().y + 2.6f});
    PlaceGroup(other, {bounds.max().x - 2.6f, bounds.min().y + 2.6f});
    game.Step(FPS);
    ASSERT_TRUE(other.IsActivated);

    auto& input = Engine::Input::Service(game.runtime());
    input.Queue({Engine::PointerAction::Down, ScreenOf(other.GroupCenter)});
    game.Step();
    ASSERT_TRUE(other.HasInput);
    for (int frame = 0; frame < FPS; ++frame) {
        input.Queue({Engine::PointerAction::Move, ScreenOf(resting->GroupCenter)});
        game.Step();
    }
    input.Queue({Engine::PointerAction::Up, ScreenOf(resting->GroupCenter)});
    game.Step(3 * FPS);

    const float gap = ClosestDistance(*resting, other);
    EXPECT_GT(gap, Settings().colliderSize * 0.95f) << "the groups sit inside each other";
    EXPECT_LE(gap, Settings().agentMainJobSettings.mergeRange) << "equal groups would never merge";
    Game::CrowdMetrics m = Game::MeasureCrowd(Game::CrowdOf(*manager), Settings().colliderSize);
    EXPECT_GE(m.cohesion, 0.9);
}

}  // namespace
