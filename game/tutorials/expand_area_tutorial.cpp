/*
 * Watches the game timer for the moment when the tray is crowded and the area can grow, then
 * highlights the expand button. OnTick tests Condition and queues the lesson, Activate tests it
 * again and changes both buttons, and OnAreaExpanded restores them and reports completion. Once
 * shown, the lesson no longer checks the condition and waits for the expansion alone.
 */
#include "game/tutorials/expand_area_tutorial.h"

#include "core/extensions/debug_log_extensions.h"
#include "game/agents/agent_group_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/buttons/add_jelly_button.h"
#include "game/economy/buttons/area_expand_button.h"
#include "game/events/game_events.h"
#include "game/offers/timer/game_timer_events.h"
#include "game/tutorials/tutorial_manager.h"

namespace Game::TutorialSystem {

namespace DevLog = KelvraCore::Extensions::DebugLogExtensions;
using Events::GameEvents;
using Timer::GameTimerEvents;

bool ExpandAreaTutorial::Condition() {
    const auto* area = AreaExpandingManager::Instance();
    const auto* groups = AgentGroupManager::Instance();
    // Both tests must pass together: a crowd ratio of 0.85 fails while the area cannot expand, and
    // 0.75 fails even when it can.
    return area && groups && area->CanExpandArea() && groups->GetAgentCrowdRatio() >= CROWD_RATIO;
}

void ExpandAreaTutorial::Init() {
    if (Manager().IsTutorialCompleted(TUTORIAL_SAVE_KEY)) return;
    const auto* area = AreaExpandingManager::Instance();
    if (area && area->IsMaxLevel()) {
        DevLog::Log("Completed", _logColor);
        Manager().TutorialEnd(TUTORIAL_SAVE_KEY);
        return;
    }
    ListenToTicks();
}

void ExpandAreaTutorial::ListenToTicks() {
    GameTimerEvents::OnTick.AddListener(this, &ExpandAreaTutorial::OnTick);
}

void ExpandAreaTutorial::OnTick() {
    if (!Condition()) return;
    // Listening stops before queueing, since each further tick with the condition met would ask
    // for another place in the line.
    GameTimerEvents::OnTick.RemoveListener(this, &ExpandAreaTutorial::OnTick);
    Manager().AddToQueue(*this);
}

void ExpandAreaTutorial::Activate() {
    // The condition may have lapsed while the lesson waited in line; it then gives up the turn and
    // goes back to watching ticks.
    if (!Condition()) {
        DevLog::Log("Canceled", _logColor);
        Manager().NextControl();
        ListenToTicks();
        return;
    }
    DevLog::Log("Activated", _logColor);
    _isShown = true;
    if (auto* expand = AreaExpandButton::Instance()) expand->SetTutorial(true);
    if (auto* add = AddJellyButton::Instance()) add->DisableButton();
    GameEvents::OnAreaExpanded.AddListener(this, &ExpandAreaTutorial::OnAreaExpanded);
}

void ExpandAreaTutorial::OnAreaExpanded() {
    DevLog::Log("Completed", _logColor);
    GameEvents::OnAreaExpanded.RemoveListener(this, &ExpandAreaTutorial::OnAreaExpanded);
    _isShown = false;
    // Both buttons are restored before TutorialEnd, because the tutorial activated next may
    // highlight the add button itself.
    if (auto* expand = AreaExpandButton::Instance()) expand->SetTutorial(false);
    if (auto* add = AddJellyButton::Instance()) add->EnableButton();
    Manager().TutorialEnd(TUTORIAL_SAVE_KEY);
}

void ExpandAreaTutorial::RemoveAllListeners() {
    GameTimerEvents::OnTick.RemoveListener(this, &ExpandAreaTutorial::OnTick);
    GameEvents::OnAreaExpanded.RemoveListener(this, &ExpandAreaTutorial::OnAreaExpanded);
}

}  // namespace Game::TutorialSystem
