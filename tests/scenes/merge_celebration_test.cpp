/*
 * Merges groups directly through the manager and checks what follows: one event naming the keeper,
 * one burst and one line of text for each merge. The fixture listens to the merge event and
 * collects the keepers, while the effects are found by searching the running game. The effects
 * appear within the merge call itself, so they are checked before a frame is stepped. Stepping
 * then shows the jellies popping and the effects going away.
 */
#include "game/agents/visuals/merge_celebration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/event_handler.h"
#include "game/agents/agent.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/agents/visuals/jelly_visual.h"
#include "game/agents/visuals/merge_burst.h"
#include "game/events/agent_events.h"
#include "game/ui/floating_texts/merge_text.h"
#include "support/headless_game.h"

namespace {

using Game::AgentGroup;
using Game::AgentGroupManager;
using Game::Events::AgentEvents;
using Game::Visuals::MergeBurst;
using Kelvra::Helpers::MergeText;

class MergeCelebrationTest : public testing::Test {
protected:
    // The listener is added only after the level has started, so keepers_ holds just the merges
    // made by the test.
    void SetUp() override {
        ASSERT_TRUE(game_.StartLevel());
        manager_ = AgentGroupManager::Instance();
        AgentEvents::OnAgentGroupMergedInto.AddListener(listener_);
    }
    // The listener's closure holds this fixture, so it must be gone from the static event before
    // the fixture is destroyed.
    void TearDown() override { AgentEvents::OnAgentGroupMergedInto.RemoveListener(listener_); }

    AgentGroup& NewLevelZeroGroup() {
        Engine::Vector3 centre;
        return manager_->CreateColoringGroup(0, centre);
    }
    std::vector<MergeBurst*> Bursts() { return game_.runtime().FindObjectsOfType<MergeBurst>(); }
    // Sorted because the order in which the objects are found is not part of what is tested. A
    // line without a text object counts as an empty string.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (MergeText* t : game_.runtime().FindObjectsOfType<MergeText>())
            lines.push_back(t->text ? t->text->text : "");
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    static std::string NameOf(int level) {
        return Game::AgentLevelingManager::Instance()->GetNameOfLevel(level);
    }

    HeadlessGame game_;
    AgentGroupManager* manager_ = nullptr;
    std::vector<AgentGroup*> keepers_;
    KelvraCore::EventSystem::Callback<AgentGroup*> listener_ =
        KelvraCore::EventSystem::Callback<AgentGroup*>::Closure(
            [this](AgentGroup* keeper) { keepers_.push_back(keeper); });
};

TEST_F(MergeCelebrationTest, AMergeNamesItsKeeperOnceAndCelebratesItOnceThenCleansUp) {
    AgentGroup& first = *manager_->Groups()[0];
    AgentGroup& bought = NewLevelZeroGroup();
    // Asked before the merge as well, so that the later 1 is known to come from the merge.
    EXPECT_EQ(Game::Visuals::MergeCelebration::Instance()->HighestLevelingIndex(), 0);
    manager_->MergeGroups(first, bought);  // nobody drags: the second group keeps the jellies

    ASSERT_EQ(keepers_.size(), 1u);
    EXPECT_EQ(keepers_[0], &bought);
    EXPECT_EQ(keepers_[0]->LevelingIndex, 1);
    EXPECT_EQ(keepers_[0]->AgentCount(), 30);  // already trimmed when told
    ASSERT_EQ(Bursts().size(), 1u);
    EXPECT_TRUE(Bursts()[0]->IsPlaying());
    EXPECT_GT(Bursts()[0]->ShownPieces(), 0);
    // The first level-1 jelly of this level is news.
    EXPECT_EQ(Lines(), std::vector<std::string>{"New: " + NameOf(1) + "!"});
    EXPECT_EQ(Game::Visuals::MergeCelebration::Instance()->HighestLevelingIndex(), 1);

    // The jellies pop in a ripple: some at once, all within a quarter second.
    game_.Step(20);
    int popping = 0;
    for (Game::Agent* jelly : bought.InternalAgents())
        popping += jelly->GetComponent<Game::Visuals::JellyVisual>()->State().atRest ? 0 : 1;
    EXPECT_EQ(popping, bought.AgentCount());

    // Both effects go back to their pools once played; nothing else is made.
    ASSERT_TRUE(game_.StepUntil([&] { return Bursts().empty() && Lines().empty(); }, 180));
    EXPECT_EQ(keepers_.size(), 1u);
}

TEST_F(MergeCelebrationTest, AMergeToALevelAlreadyMadeGetsThePlainLine) {
    AgentGroup& first = *manager_->Groups()[0];
    // The second argument becomes the keeper, as nobody drags. It also makes level 1 known, so the
    // next merge is no longer news.
    manager_->MergeGroups(first, NewLevelZeroGroup());
    AgentGroup& a = NewLevelZeroGroup();
    AgentGroup& b = NewLevelZeroGroup();
    manager_->MergeGroups(a, b);
    ASSERT_EQ(keepers_.size(), 2u);
    EXPECT_EQ(keepers_[1], &b);
    // No frame is stepped between the merges, so the first burst is still there beside the second.
    EXPECT_EQ(Bursts().size(), 2u);
    // Lines() sorts by character, so this order holds as long as the level's name comes after
    // "New: ". A renamed level may need the two swapped.
    const std::vector<std::string> expected{"New: " + NameOf(1) + "!", NameOf(1)};  // sorted
    EXPECT_EQ(Lines(), expected);
}

}  // namespace
