/*
 * Guides a group into the elevator during a ride, driven by ride, purchase, merge and collection
 * events. WaitForElevator queues the lesson once a ride is on, and Activate starts at ToElevator,
 * which drops to Buy while no group matches the wish. End moves from Buy to ToElevator, or from
 * ToElevator to Completed. A ride that stops while the lesson is on show triggers Cancel, which
 * returns to waiting.
 */
#include "game/tutorials/elevator_feature_tutorial.h"

#include <fmt/format.h>

#include "core/extensions/debug_log_extensions.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/feature_hooks.h"
#include "game/economy/buttons/add_jelly_button.h"
#include "game/events/game_events.h"
#include "game/features/features_events.h"
#include "game/tutorials/tutorial_manager.h"
#include "game/tutorials/two_point_tutorial_hand.h"

namespace Game::TutorialSystem {

namespace DevLog = KelvraCore::Extensions::DebugLogExtensions;
using Events::GameEvents;
using Features::FeaturesEvents;

bool ElevatorFeatureTutorial::IsElevatorActive() const {
    const ElevatorHook* hook = elevator ? elevator() : nullptr;
    return hook && hook->IsElevatorActive();
}

void ElevatorFeatureTutorial::Init() {
    if (!Manager().IsTutorialCompleted(TUTORIAL_SAVE_KEY)) WaitForElevator();
}

void ElevatorFeatureTutorial::WaitForElevator() {
    _state = TutorialState::None;
    // The elevator is asked first because a ride already under way may have sent its event before
    // this lesson began to listen.
    if (IsElevatorActive()) {
        OnElevatorActivated();
        return;
    }
    FeaturesEvents::OnElevatorActivated.AddListener(this,
                                                    &ElevatorFeatureTutorial::OnElevatorActivated);
}

void ElevatorFeatureTutorial::OnElevatorActivated() {
    FeaturesEvents::OnElevatorActivated.RemoveListener(
        this, &ElevatorFeatureTutorial::OnElevatorActivated);
    Manager().AddToQueue(*this);
}

void ElevatorFeatureTutorial::Activate() {
    // Nothing here listens for the ride's end while the lesson is queued, so the ride may be over
    // when the turn comes. The turn is then passed on and the lesson waits for another ride.
    if (!IsElevatorActive()) {
        DevLog::Log("Canceled", _logColor);
        Manager().NextControl();
        WaitForElevator();
        return;
    }
    DevLog::Log("Activated", _logColor);
    // End leaves this listener in place, so a ride ending during either step cancels the lesson.
    FeaturesEvents::OnElevatorDeactivated.AddListener(this, &ElevatorFeatureTutorial::Cancel);
    _state = TutorialState::ToElevator;
    Begin();
}

void ElevatorFeatureTutorial::Begin() {
    switch (_state) {
        case TutorialState::Buy:
            BuyStepOn();
            break;
        case TutorialState::ToElevator:
            ToElevatorStepOn();
            break;
        case TutorialState::Completed:
            Complete();
            break;
        case TutorialState::None:
            break;
    }
}

void ElevatorFeatureTutorial::ToElevatorStepOn() {
    const ElevatorHook* hook = elevator ? elevator() : nullptr;
    auto* groups = AgentGroupManager::Instance();
    // A group is looked up only when hook is set, so a non-null group also means hook can be used
    // below.
    AgentGroup* group = hook && groups ? groups->GetGroup(hook->CurrentWishLevelingIndex(),
                                                          hook->CurrentWishColoringIndex())
                                       : nullptr;
    DevLog::Log(fmt::format("ToElevatorTutorial: {0}", group ? "True" : "False"), _logColor);
    if (!group) {
        _state = TutorialState::Buy;
        Begin();
        return;
    }
    if (auto* hand = CreateHand()) {
        // The callback keeps its own copy of elevator and the last collect point it read. If that
        // point was (2, 5) and the elevator then returns null, it still gives (2, 5).
        auto source = elevator;
        hand->Activate(*group, [source, last = hook->GetCollectPoint()]() mutable {
            if (const ElevatorHook* h = source ? source() : nullptr) last = h->GetCollectPoint();
            return last;
        });
    }
    FeaturesEvents::OnElevatorCollectedJelly.AddListener(this, &ElevatorFeatureTutorial::End);
}

void ElevatorFeatureTutorial::BuyStepOn() {
    const ElevatorHook* hook = elevator ? elevator() : nullptr;
    if (auto* button = AddJellyButton::Instance())
        button->SetTutorial(true, hook ? hook->CurrentWishColoringIndex() : -1);
    GameEvents::OnAgentGroupPurchased.AddListener(this, &ElevatorFeatureTutorial::End);
    // A merge counts as well as a purchase, since either can change which groups there are to
    // find.
    GameEvents::OnAgentGroupsMerged.AddListener(this, &ElevatorFeatureTutorial::End);
}

void ElevatorFeatureTutorial::BuyStepOff() {
    if (auto* button = AddJellyButton::Instance()) button->SetTutorial(false, -1);
    GameEvents::OnAgentGroupPurchased.RemoveListener(this, &ElevatorFeatureTutorial::End);
    GameEvents::OnAgentGroupsMerged.RemoveListener(this, &ElevatorFeatureTutorial::End);
}

// For example, a purchase in Buy (1) clears the highlight and sets ToElevator (2). If GetGroup
// still finds nothing, the state drops to 1 and the button is highlighted again with the colour
// wished at that moment.
void ElevatorFeatureTutorial::End() {
    if (_state == TutorialState::ToElevator) {
        RemoveHand();
        FeaturesEvents::OnElevatorCollectedJelly.RemoveListener(this,
                                                                &ElevatorFeatureTutorial::End);
        _state = TutorialState::Completed;
    } else if (_state == TutorialState::Buy) {
        BuyStepOff();
        _state = TutorialState::ToElevator;
    }
    Begin();
}

void ElevatorFeatureTutorial::Complete() {
    DevLog::Log("Completed", _logColor);
    // This also drops the deactivation listener. Left in place, it would let the end of the ride
    // call Cancel and give away a turn this lesson no longer holds.
    RemoveAllListeners();
    Manager().TutorialEnd(TUTORIAL_SAVE_KEY);
}

// Passes the turn on with NextControl rather than TutorialEnd, so the lesson is not recorded as
// completed and can come back on another ride.
void ElevatorFeatureTutorial::Cancel() {
    DevLog::Log("Canceled", _logColor);
    RemoveAllListeners();
    Manager().NextControl();
    if (auto* button = AddJellyButton::Instance()) button->SetTutorial(false, -1);
    RemoveHand();
    WaitForElevator();
}

void ElevatorFeatureTutorial::RemoveAllListeners() {
    FeaturesEvents::OnElevatorActivated.RemoveListener(
        this, &ElevatorFeatureTutorial::OnElevatorActivated);
    FeaturesEvents::OnElevatorDeactivated.RemoveListener(this, &ElevatorFeatureTutorial::Cancel);
    FeaturesEvents::OnElevatorCollectedJelly.RemoveListener(this, &ElevatorFeatureTutorial::End);
    GameEvents::OnAgentGroupPurchased.RemoveListener(this, &ElevatorFeatureTutorial::End);
    GameEvents::OnAgentGroupsMerged.RemoveListener(this, &ElevatorFeatureTutorial::End);
}

}  // namespace Game::TutorialSystem
