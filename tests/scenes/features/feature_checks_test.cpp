#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/feature_hooks.h"
#include "game/agents/jobs/agent_job_controller.h"
#include "support/headless_game.h"

namespace {

using Engine::Vector2;
using Game::AgentGroup;
using Game::AgentGroupManager;

// An elevator that records the groups handed to it and keeps them in play.
class RecordingElevator final : public Game::ElevatorHook {
public:
    bool active = true;
    int wishLevel = 1, wishColour = 0;
    Vector2 collectPoint{0.f, 4.f};
    std::vector<int> collected;  // group ids

    bool IsElevatorActive() const override { return active; }
    int CurrentWishLevelingIndex() const override { return wishLevel; }
    int CurrentWishColoringIndex() const override { return wishColour; }
    Vector2 GetCollectPoint() const override { return collectPoint; }
    void Collect(AgentGroup& group) override { collected.push_back(group.Id); }
};

// A propeller whose points are placed by the test each frame, recording what it catches.
class RecordingPropeller final : public Game::PropellerHook {
public:
    bool activated = true;
    std::vector<Vector2> points;
    float radius = 3.f;
    std::vector<std::pair<int, int>> results;  // group id, point

    bool IsPropellerActivated() const override { return activated; }
    void GetPointValues(std::vector<Vector2>& out, float& r) const override {
        out = points;
        r = radius;
    }
    void SetResults(AgentGroup& group, int selectedIndex) override {
        results.emplace_back(group.Id, selectedIndex);
    }
};

// The jellies' average position.
Vector2 MiddleOf(AgentGroup& group) {
    Vector2 sum;
    for (Game::Agent* agent : group.InternalAgents())
        sum = sum + agent->transform().GetPosition().XY();
    return sum / float(group.InternalAgents().size());
}

// Puts a settled group in columns one unit apart from (x0, 1) upwards, held by the player and
// pulled towards the elevator, or left alone.
void Place(AgentGroup& group, float x0, bool held, Vector2 target) {
    int i = 0;
    for (Game::Agent* agent : group.InternalAgents()) {
        agent->transform().SetPosition({x0 + float(i % 3), 1.f + float(i / 3), 0.f});
        ++i;
    }
    group.IsActivated = true;
    group.HasInput = held;
    group.TargetPosition = {target.x, target.y, 0.f};
}

class FeatureChecksTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.StartLevel());
        controller = game.runtime().FindObjectOfType<Game::AgentJobController>();
        ASSERT_NE(controller, nullptr);
        manager = AgentGroupManager::Instance();
        manager->DestroyAll();
        game.Step();
        controller->HookElevator(elevator, hooksLife);
        controller->HookPropeller(propeller, hooksLife);
    }
    void TearDown() override {
        if (controller) {
            controller->UnhookElevator();
            controller->UnhookPropeller();
        }
    }
    // n new groups of the level, still where they were spawned.
    std::vector<AgentGroup*> NewGroups(int levelingIndex, int n) {
        std::vector<AgentGroup*> before = manager->Groups();
        manager->CreateMultipleAgentGroup(levelingIndex, n);
        std::vector<AgentGroup*> added;
        for (AgentGroup* g : manager->Groups())
            if (std::find(before.begin(), before.end(), g) == before.end()) added.push_back(g);
        return added;
    }

    HeadlessGame game;
    Game::AgentJobController* controller = nullptr;
    AgentGroupManager* manager = nullptr;
    RecordingElevator elevator;
    RecordingPropeller propeller;
    // The hooks here are plain objects; this stands in for a hook component's life token.
    Engine::LifeTokenPtr hooksLife = std::make_shared<int>(0);
};

// Two groups of the wished look, three columns each, either side of the collect point (0, 4):
// the inner columns are within its reach of 3 and the groups stay out of merging range.
TEST_F(FeatureChecksTest, TheElevatorTakesAHeldGroupOfItsWishOncePerFrame) {
    struct Case {
        const char* name;
        bool held, active, gameOver;
        int wishColourOffset;
        size_t candidates;
    };
    const Case cases[] = {
        {"both held: the first is taken", true, true, false, 0, 2},
        {"not held", false, true, false, 0, 0},
        {"another colour wished", true, true, false, 1, 0},
        {"the elevator is not running", true, false, false, 0, 0},
        {"the level is over", true, true, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->DestroyAll();
        game.Step();
        auto groups = NewGroups(1, 2);
        ASSERT_EQ(groups.size(), 2u);
        Place(*groups[0], -3.5f, c.held, elevator.collectPoint);
        Place(*groups[1], 1.5f, c.held, elevator.collectPoint);
        elevator.active = c.active;
        elevator.wishColour = groups[0]->ColoringIndex + c.wishColourOffset;
        elevator.collected.clear();
        if (c.gameOver) controller->OnLevelCompleted();

        game.Step();
        EXPECT_EQ(controller->ElevatorCandidates().size(), c.candidates);
        if (c.candidates > 0) {
            EXPECT_EQ(elevator.collected,
                      std::vector<int>{controller->ElevatorCandidates()[0]->Id});
        } else {
            EXPECT_TRUE(elevator.collected.empty());
        }
        if (c.gameOver) break;  // stays over until the scene reloads
    }
}

TEST_F(FeatureChecksTest, AGroupMergingInTheFrameIsLeftToTheMerge) {
    auto groups = NewGroups(1, 2);
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups[0]->ColoringIndex, groups[1]->ColoringIndex);
    // Side by side at the collect point: within merging range of each other.
    Place(*groups[0], -2.f, true, elevator.collectPoint);
    Place(*groups[1], 0.5f, true, elevator.collectPoint);
    elevator.wishColour = groups[0]->ColoringIndex;
    const int before = manager->groupCount;

    game.Step();
    ASSERT_EQ(controller->ElevatorCandidates().size(), 2u);
    EXPECT_TRUE(elevator.collected.empty());
    EXPECT_EQ(manager->groupCount, before - 1) << "the two groups merged";
}

// A new level-0 group falls from the spawn area; the points are laid out around its jellies.
TEST_F(FeatureChecksTest, TheNearestPropellerPointCatchesAFallingBasicGroup) {
    struct Case {
        const char* name;
        int levelingIndex;
        bool usePropeller, activated, held;
        int expectedPoint;  // -1: not caught
    };
    const Case cases[] = {
        {"two points on the group: the later wins", 0, true, false, false, 2},
        {"a group that may not use the propeller", 0, false, false, false, -1},
        {"a group that has landed", 0, true, true, false, -1},
        {"a held group", 0, true, false, true, -1},
        {"a group above the basic level", 1, true, false, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->DestroyAll();
        game.Step();
        auto groups = NewGroups(c.levelingIndex, 1);
        ASSERT_EQ(groups.size(), 1u);
        AgentGroup& g = *groups[0];
        ASSERT_FALSE(g.IsActivated) << "still falling";
        if (!c.usePropeller) g.DontUsePropeller();
        g.IsActivated = c.activated;
        g.HasInput = c.held;
        const Vector2 middle = MiddleOf(g);
        propeller.points = {middle + Vector2{20.f, 0.f}, middle, middle,
                            middle + Vector2{0.f, 20.f}};
        propeller.results.clear();

        game.Step();
        if (c.expectedPoint < 0) {
            EXPECT_TRUE(propeller.results.empty());
        } else {
            EXPECT_EQ(propeller.results,
                      (std::vector<std::pair<int, int>>{{g.Id, c.expectedPoint}}));
        }
    }
}

TEST_F(FeatureChecksTest, WithoutAnElevatorOrAPropellerNothingIsCheckedForThem) {
    // Unhooked, or gone without unhooking: either way the controller no longer asks them.
    for (const bool hookGone : {false, true}) {
        SCOPED_TRACE(hookGone ? "hook gone" : "unhooked");
        if (hookGone) {
            controller->HookElevator(elevator, hooksLife);
            controller->HookPropeller(propeller, hooksLife);
            hooksLife.reset();
        } else {
            controller->UnhookElevator();
            controller->UnhookPropeller();
        }
        manager->DestroyAll();
        game.Step();
        // A held group of the wished look at the collect point, a falling one on a propeller point:
        // with the hooks present both would be taken.
        auto held = NewGroups(1, 1);
        Place(*held[0], -3.5f, true, elevator.collectPoint);
        elevator.wishColour = held[0]->ColoringIndex;
        auto falling = NewGroups(0, 1);
        propeller.points = {MiddleOf(*falling[0])};
        game.Step();
        EXPECT_TRUE(controller->ElevatorCandidates().empty());
        EXPECT_TRUE(controller->PropellerCandidates().empty());
        EXPECT_TRUE(elevator.collected.empty());
        EXPECT_TRUE(propeller.results.empty());
    }
}

}  // namespace
