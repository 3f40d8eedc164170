/*
 * Puts the count label on a canvas of its own in the booted game and follows it from a tray with
 * room, through a full one, to the pulse that answers a refused purchase. The real managers supply
 * the count and the limit.
 */
#include "game/agents/ui/agent_count_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/agents/agent_group_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/events/game_events.h"
#include "platform/ui/ui.h"
#include "support/headless_game.h"

namespace {

TEST(AgentCountTextTest, ShowsCountAgainstLimitColoursAFullAreaAndPulsesWhenNothingFits) {
    HeadlessGame game;
    game.Boot();
    ASSERT_TRUE(game.StepUntil([&] { return game.InGameScene(); }));
    game.Step();
    auto& rt = game.runtime();
    auto& canvas = rt.CreateObject("HUD");
    canvas.AddComponent<Engine::UI::Canvas>();
    auto& label = Engine::UI::CreateUIObject(rt, "Count", &canvas).gameObject();
    auto& text = label.AddComponent<Engine::UI::Text>();
    auto& count = label.AddComponent<Game::AgentCountText>();
    // The target text has to be set before Refresh, which writes the count and colour into it.
    count.agentCountText = &text;
    count.Refresh();

    const int limit = Game::AreaExpandingManager::Instance()->GetAgentCountLimit();
    EXPECT_EQ(text.text, "20/" + std::to_string(limit));
    EXPECT_EQ(text.color, count.agentCountNormalColor);

    auto* manager = Game::AgentGroupManager::Instance();
    // Merging would change the groups while the loop below fills the tray.
    manager->StopMerge();
    // Gifts of level-0 groups until no other group has room: the tray is full before its count
    // reaches the limit when the last places are fewer than a group.
    while (manager->HasRoomToShow(20)) manager->CreateMultipleAgentGroup(0, 1);
    EXPECT_FALSE(manager->CanAddAgentGroup());
    // Refresh is not called again after the groups are added, so this also proves that the label
    // follows the count by itself.
    EXPECT_EQ(text.text, std::to_string(manager->AgentCount()) + "/" + std::to_string(limit));
    EXPECT_EQ(text.color, count.agentCountFullColor);

    Game::Events::GameEvents::OnAreaFullCantBuy.Invoke();
    float peak = 0.f;
    // The pulse ends where it began, at scale 1, so the largest scale has to be caught frame by
    // frame over this half second.
    for (int i = 0; i < 30; ++i) {
        game.Step();
        peak = std::max(peak, label.transform().localScale.x);
    }
    EXPECT_GT(peak, 1.05f);
    EXPECT_FLOAT_EQ(label.transform().localScale.x, 1.f);
}

}  // namespace
