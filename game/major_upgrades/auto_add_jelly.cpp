/*
 * Counts a timer down each frame and asks the group manager for a purchase when it runs out. The
 * auto-buy upgrade supplies the period and the conditions; upgrade events can shorten the wait,
 * and level completion stops it for good.
 */
#include "game/major_upgrades/auto_add_jelly.h"

#include <algorithm>

#include "game/agents/agent_group_manager.h"
#include "game/events/game_events.h"
#include "game/major_upgrades/major_upgrade_kinds.h"
#include "platform/engine/time.h"

namespace Game::MajorUpgrades {

using Events::GameEvents;

void AutoAddJelly::Start() {
    auto* autoBuy = MajorUpgradeAddJellyAutoBuy::Instance();
    // A level begun with the upgrade running waits a full period before its first purchase.
    if (autoBuy && autoBuy->IsActivated() && autoBuy->IsToggleEnabled())
        _timer = autoBuy->AutoBuyRate();
}

void AutoAddJelly::OnEnable() {
    GameEvents::OnMajorUpgradeUnlocked.AddListener(this, &AutoAddJelly::OnUpgradeChanged);
    GameEvents::OnMajorUpgradeUpgraded.AddListener(this, &AutoAddJelly::OnUpgradeChanged);
    GameEvents::OnLevelCompleted.AddListener(this, &AutoAddJelly::OnLevelCompleted);
}

void AutoAddJelly::OnDisable() {
    GameEvents::OnMajorUpgradeUnlocked.RemoveListener(this, &AutoAddJelly::OnUpgradeChanged);
    GameEvents::OnMajorUpgradeUpgraded.RemoveListener(this, &AutoAddJelly::OnUpgradeChanged);
    GameEvents::OnLevelCompleted.RemoveListener(this, &AutoAddJelly::OnLevelCompleted);
}

void AutoAddJelly::Update() {
    auto* autoBuy = MajorUpgradeAddJellyAutoBuy::Instance();
    if (_levelCompleted || !autoBuy || !autoBuy->IsActivated() || !autoBuy->IsToggleEnabled())
        return;
    _timer -= Engine::Time::deltaTime();
    if (_timer > 0.f) return;
    // Restarted from the full period whether or not the purchase succeeds, so a long frame buys
    // once and does not catch up.
    _timer = autoBuy->AutoBuyRate();
    if (auto* groups = AgentGroupManager::Instance()) groups->PurchaseAgentGroup();
}

void AutoAddJelly::OnUpgradeChanged(MajorUpgradeKey key) {
    if (key != MajorUpgradeKey::AddJellyAutoBuy) return;
    // The wait can shrink but not grow: 4.5 s left becomes 4 s at a 4 s rate, while 1 s left
    // stays. After a fresh unlock the timer is still 0, so the next active frame buys.
    if (auto* autoBuy = MajorUpgradeAddJellyAutoBuy::Instance())
        _timer = std::min(_timer, autoBuy->AutoBuyRate());
}

}  // namespace Game::MajorUpgrades
