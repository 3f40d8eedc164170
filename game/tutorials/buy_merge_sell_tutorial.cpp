/*
 * Walks the player through buying, merging and selling as a small state machine. Begin shows the
 * step held in _state, and a step that lacks its groups sets the state one back and calls Begin
 * again. Each shown step subscribes End to one game event; End tidies up, moves the state one
 * forward and calls Begin. A sale leads to Completed, where Complete reports to the manager.
 */
#include "game/tutorials/buy_merge_sell_tutorial.h"

#include <fmt/format.h>

#include "core/extensions/debug_log_extensions.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/economy/buttons/add_jelly_button.h"
#include "game/events/game_events.h"
#include "game/tutorials/tutorial_manager.h"
#include "game/tutorials/two_point_tutorial_hand.h"

namespace Game::TutorialSystem {

namespace DevLog = KelvraCore::Extensions::DebugLogExtensions;
using Events::GameEvents;

void BuyMergeSellTutorial::Init() {
    if (!Manager().IsTutorialCompleted(TUTORIAL_SAVE_KEY)) Manager().AddToQueue(*this);
}

void BuyMergeSellTutorial::Activate() {
    DevLog::Log("Activated", _logColor);
    StepOff();
    // Starting at Sell (3) makes Begin search backwards: with no group to sell it tries Merge (2),
    // and with no pair it settles on Buy (1), which needs no groups and so ends the search.
    _state = TutorialState::Sell;
    Begin();
}

void BuyMergeSellTutorial::Begin() {
    switch (_state) {
        case TutorialState::Buy:
            BuyStepOn();
            break;
        case TutorialState::Merge:
            MergeStepOn();
            break;
        case TutorialState::Sell:
            SellStepOn();
            break;
        case TutorialState::Completed:
            Complete();
            break;
        case TutorialState::None:
            break;
    }
}

void BuyMergeSellTutorial::SellStepOn() {
    auto* groups = AgentGroupManager::Instance();
    AgentGroup* group = groups ? groups->GetAgentGroupForSellTutorial() : nullptr;
    DevLog::Log(fmt::format("SellTutorial: {0}", group ? "True" : "False"), _logColor);
    if (!group) {
        _state = TutorialState::Merge;
        Begin();
        return;
    }
    if (auto* hand = CreateHand()) hand->Activate(*group, SellAreaPosition());
    // End does not look at which group was sold, so any sale finishes the step. It is subscribed
    // even when no hand could be made.
    GameEvents::OnAgentGroupBeforeSold.AddListener(this, &BuyMergeSellTutorial::End);
}

void BuyMergeSellTutorial::MergeStepOn() {
    auto* groups = AgentGroupManager::Instance();
    const auto pair =
        groups ? groups->GetAgentGroupsForMergeTutorial() : std::vector<AgentGroup*>{};
    DevLog::Log(fmt::format("MergeTutorial: {0}", pair.size() >= 2 ? "True" : "False"), _logColor);
    // Without a group manager the list is empty, which counts as having no pair.
    if (pair.size() < 2) {
        _state = TutorialState::Buy;
        Begin();
        return;
    }
    if (auto* hand = CreateHand()) hand->Activate(*pair[0], *pair[1]);
    GameEvents::OnAgentGroupsMerged.AddListener(this, &BuyMergeSellTutorial::End);
}

void BuyMergeSellTutorial::BuyStepOn() {
    auto* button = AddJellyButton::Instance();
    DevLog::Log(fmt::format("BuyTutorial: {0}", button ? "True" : "False"), _logColor);
    if (button) button->SetTutorial(true);
    GameEvents::OnAgentGroupPurchased.AddListener(this, &BuyMergeSellTutorial::End);
}

void BuyMergeSellTutorial::StepOff() {
    RemoveHand();
    // The highlight is cleared only if Buy is still the current step, so StepOff must run before
    // End changes _state.
    if (_state == TutorialState::Buy)
        if (auto* button = AddJellyButton::Instance()) button->SetTutorial(false);
    RemoveAllListeners();
}

// At most one of these is subscribed at a time; removing all three saves the callers from working
// out which.
void BuyMergeSellTutorial::RemoveAllListeners() {
    GameEvents::OnAgentGroupPurchased.RemoveListener(this, &BuyMergeSellTutorial::End);
    GameEvents::OnAgentGroupsMerged.RemoveListener(this, &BuyMergeSellTutorial::End);
    GameEvents::OnAgentGroupBeforeSold.RemoveListener(this, &BuyMergeSellTutorial::End);
}

void BuyMergeSellTutorial::End() {
    StepOff();
    switch (_state) {
        case TutorialState::Buy:
            _state = TutorialState::Merge;
            break;
        case TutorialState::Merge:
            _state = TutorialState::Sell;
            break;
        case TutorialState::Sell:
            _state = TutorialState::Completed;
            break;
        default:
            break;
    }
    // After a purchase this tries Merge, and without a pair it drops to Buy again, switching the
    // highlight back on.
    Begin();
}

void BuyMergeSellTutorial::Complete() {
    DevLog::Log("Completed", _logColor);
    RemoveAllListeners();
    Manager().TutorialEnd(TUTORIAL_SAVE_KEY);
}

}  // namespace Game::TutorialSystem
