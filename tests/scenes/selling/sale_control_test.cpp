/*
 * Checks when a group in the sell area is sold and when it is not: while held by a finger, when
 * two groups are ready at once, right after a merge, with selling switched off, and with too few
 * jellies inside. Groups are created through the manager, then moved by input or placed by hand,
 * and the game is stepped a frame at a time. Sales are counted by a listener on the event raised
 * before a sale. The frame counts matter, because a sale takes place within a step and the rules
 * are about which step.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/pooling/pooling_system.h"
#include "game/agents/agent.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/dev/creative_menu.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/money/money_system.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/economy/selling/sell_area_tip.h"
#include "game/events/game_events.h"
#include "game/ui/floating_texts/information_text.h"
#include "platform/input/input.h"
#include "sale_scene.h"

namespace {

using Game::AgentGroup;
using Game::AgentGroupManager;
using Game::SellAreaManager;
using namespace SaleScene;

// Counts the sales that begin.
class SaleCounter {
public:
    SaleCounter() {
        // The event is static and outlives the counter, so the destructor has to remove the
        // listener, or a later sale would call into a dead object.
        Game::Events::GameEvents::OnAgentGroupBeforeSold.AddListener(this, &SaleCounter::On);
    }
    ~SaleCounter() {
        Game::Events::GameEvents::OnAgentGroupBeforeSold.RemoveListener(this, &SaleCounter::On);
    }
    int sales = 0;

private:
    void On() { ++sales; }
};

int ActiveInformationTexts() {
    // Pooled copies at rest are found by the search as well and add nothing, so the result is the
    // number of texts on screen.
    int active = 0;
    for (auto* text :
         Engine::Runtime::Current().FindObjectsOfType<Kelvra::Helpers::InformationText>(true))
        active += text->gameObject().activeInHierarchy() ? 1 : 0;
    return active;
}

TEST(SaleControlTest, AHeldGroupInTheCircleOnlyShowsTheTipAndIsSoldWhenLetGo) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    auto* manager = AgentGroupManager::Instance();
    auto* sellArea = SellAreaManager::Instance();
    ASSERT_NE(sellArea, nullptr);
    manager->CreateMultipleAgentGroup(1, 1);
    AgentGroup* group = manager->GetGroup(1, -1);
    ASSERT_NE(group, nullptr);
    // It falls on the right, away from the circle: a group landing in it is sold at once.
    const float shift = Game::AreaExpandingManager::Instance()->PlayAreaBounds().max().x - 3.f -
                        group->InternalAgents()[0]->transform().GetPosition().x;
    // Every jelly moves by the same amount, so the group keeps its shape; the first one ends up 3
    // units inside the right edge of the play area.
    for (Game::Agent* a : group->InternalAgents()) {
        Engine::Vector3 p = a->transform().GetPosition();
        a->transform().SetPosition({p.x + shift, p.y, 0.f});
    }
    ASSERT_TRUE(game.StepUntil([&] { return group->IsActivated; }));
    game.Step(60);
    // Kept because the group may be destroyed by the sale; afterwards it is looked up by this
    // number, not through the pointer.
    const int id = group->Id;

    auto& input = Engine::Input::Service(game.runtime());
    input.Queue({Engine::PointerAction::Down, ScreenOf(group->GroupCenter)});
    game.Step();
    ASSERT_TRUE(group->HasInput);
    const Engine::Vector2 target = sellArea->SellAreaPosition();
    SaleCounter counter;
    bool arrived = false;
    // The finger is reported at the target in each frame while the group follows; 240 frames give
    // it up to four seconds to get there.
    for (int frame = 0; frame < 240 && !arrived; ++frame) {
        input.Queue({Engine::PointerAction::Move, ScreenOf(target)});
        game.Step();
        ASSERT_EQ(manager->GetGroupWithId(id), group) << "a held group is never sold";
        // Two more than the minimum, so with a minimum of 3 the wait ends at 5 inside and the
        // group is well past the point where it could be sold.
        arrived = InsideCircle(*group) >= sellArea->MinAgentCount() + 2;
    }
    ASSERT_TRUE(arrived) << "the drag brings the group into the circle";
    game.Step(5);
    EXPECT_EQ(manager->GetGroupWithId(id), group) << "held: not sold";
    EXPECT_EQ(counter.sales, 0);
    EXPECT_TRUE(Game::SellAreaTip::Instance()->IsShown());
    EXPECT_EQ(Game::SellAreaTip::Instance()->moneyCountText->text, "$44");

    // Cleared, and the money noted, just before letting go, so that the one transaction and the
    // gain of 44 belong to this sale.
    ClearAnalytics(game);
    const double money = Game::MoneySystem::LevelCurrentMoney();
    input.Queue({Engine::PointerAction::Up, ScreenOf(target)});
    game.Step(2);  // the frame that lets go, then the first one without the finger
    EXPECT_EQ(manager->GetGroupWithId(id), nullptr) << "sold once let go";
    EXPECT_EQ(counter.sales, 1);
    EXPECT_FALSE(Game::SellAreaTip::Instance()->IsShown());
    EXPECT_NEAR(Game::MoneySystem::LevelCurrentMoney(), money + 44.0, 1e-3);
    auto sales = Calls(game, "transaction", "money");
    ASSERT_EQ(sales.size(), 1u);
    // The name counts levels from one: the group was created with leveling index 1 and is reported
    // as level 2.
    EXPECT_EQ(sales[0]["source"], "sold_slime_level_2");
    EXPECT_EQ(sales[0]["amount"], 44);
    EXPECT_EQ(ActiveInformationTexts(), 1) << "the income text came from its pool";

    // 65 frames are about 1.08 s, a little past the text's one second.
    game.Step(65);
    EXPECT_EQ(ActiveInformationTexts(), 0) << "and went back after its second";
}

// Two level-1 groups laid out by hand in a sell area that covers the whole play area.
struct PairCase {
    const char* name;
    // The columns stand 1 apart, so -0.5 continues the first group's spacing and the two touch,
    // while 1.5 leaves a gap of 3.
    float secondColumn;  // x of the second group's first column; the first fills -3.5 .. -1.5
    bool creativeStop;   // creative mode with selling switched off
    int soldInFirstFrame, soldInSecondFrame;
};
// GoogleTest finds this by its name and prints the case's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

class SalePairTest : public testing::TestWithParam<PairCase> {};

TEST_P(SalePairTest, AtMostOneSalePerFrameAndNoneOfAGroupMergedInThatFrame) {
    const PairCase& c = GetParam();
    // The creative menu is enabled only for the case that goes on to use it.
    HeadlessGame game(1, c.creativeStop ? R"({"creative_menu_params":{"enabled":true}})" : "{}");
    ASSERT_TRUE(game.StartLevel());
    auto* manager = AgentGroupManager::Instance();
    manager->Groups()[0]->DestroyGroup();  // the level's first group is in the way
    // Lets the removal finish, so that the list taken below holds exactly the two new groups.
    game.Step();
    auto* sellArea = SellAreaManager::Instance();
    sellArea->sellAreaRadius = 100.f;
    // No expansion happens here, so the handler is called by hand after the radius has been
    // changed.
    sellArea->OnAreaExpanded();
    if (c.creativeStop) Game::CreativeMenu::Instance()->SetCanSellJellies(false);

    manager->CreateMultipleAgentGroup(1, 2);
    auto groups = manager->Groups();
    ASSERT_EQ(groups.size(), 2u);
    Arrange(*groups[0], -3.5f, 0.5f, 3);
    Arrange(*groups[1], c.secondColumn, 0.5f, 3);

    // Created only once both groups are in place, so it counts from the first of the two frames
    // under test.
    SaleCounter counter;
    game.Step();
    EXPECT_EQ(counter.sales, c.soldInFirstFrame);
    game.Step();
    // The counter keeps running, so the expected number is the sum: 0 + 1 for the merged pair, 1 +
    // 1 for the pair apart.
    EXPECT_EQ(counter.sales, c.soldInFirstFrame + c.soldInSecondFrame);
    if (c.creativeStop) {
        Game::CreativeMenu::Instance()->SetCanSellJellies(true);
        game.Step();
        // Both groups are still waiting in the area, yet a single frame sells just one of them.
        EXPECT_EQ(counter.sales, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SalePairTest,
                         testing::Values(
                             // Apart: both stand in the area, one is sold each frame.
                             PairCase{"ApartOneSaleEachFrame", 1.5f, false, 1, 1},
                             // Touching: they merge first, which keeps both out of that frame's
                             // sale; the merged group is sold in the next frame.
                             PairCase{"MergedGroupsWaitForTheNextFrame", -0.5f, false, 0, 1},
                             // Creative mode can stop selling; switching it back on sells again.
                             PairCase{"CreativeModeStopsSelling", 1.5f, true, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaleControlTest, TwoJelliesInsideAreNotEnoughWhenThreeAreNeeded) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    auto* manager = AgentGroupManager::Instance();
    auto* sellArea = SellAreaManager::Instance();
    // The placement below relies on this number: two inside must be one too few, and the third
    // must tip it.
    ASSERT_EQ(sellArea->MinAgentCount(), 3);
    manager->CreateMultipleAgentGroup(1, 1);
    AgentGroup* group = manager->GetGroup(1, -1);
    ASSERT_NE(group, nullptr);
    // All but two far from the circle, on the other side of the tray.
    Arrange(*group, 1.f, 1.f, 3);
    const Engine::Vector2 centre = sellArea->SellAreaPosition();
    // Half a unit to either side of the centre, so both are clearly inside without lying on top of
    // each other.
    group->InternalAgents()[0]->transform().SetPosition({centre.x - 0.5f, centre.y, 0.f});
    group->InternalAgents()[1]->transform().SetPosition({centre.x + 0.5f, centre.y, 0.f});

    SaleCounter counter;
    // A single frame, so the jellies are counted close to where they were put, before they can
    // drift far.
    game.Step();
    EXPECT_EQ(InsideCircle(*group), 2);
    EXPECT_EQ(counter.sales, 0);
    EXPECT_NE(manager->GetGroupWithId(group->Id), nullptr);

    // The third jelly goes 0.9 below the centre, still inside the circle; that makes three, and
    // the next frame sells the group although its other jellies are still outside.
    group->InternalAgents()[2]->transform().SetPosition({centre.x, centre.y - 0.9f, 0.f});
    game.Step();
    EXPECT_EQ(counter.sales, 1);
}

}  // namespace
