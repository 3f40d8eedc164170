/*
 * Carries out the steps of a purchase that do not depend on the upgrade's type: reading its
 * parameters, paying and announcing. Unlocks are paid in money and upgrades in diamonds, and both
 * payments check the balance before spending.
 */
#include "game/major_upgrades/major_upgrade_payment.h"

#include "core/extensions/numeric_extensions.h"
#include "core/remote/remote_manager.h"
#include "game/agents/agent_group_manager.h"
#include "game/analytics/morvane_events.h"
#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "game/events/game_events.h"
#include "platform/engine/log.h"

namespace Game::MajorUpgrades {

KelvraCore::Remote::MajorUpgradeRemoteParams ReadRemoteParams(const MajorUpgradeConfig& config) {
    auto params = KelvraCore::Remote::RemoteManager::GetMajorUpgradeParams(
        config.remoteConfigKey, config.defaultRemoteParams);
    // Only an enabled upgrade is checked, so one that is switched off with an empty list causes no
    // error message.
    if (params.enabled && params.upgradeCostValuePairs.empty()) {
        Engine::Log::Error("Major upgrade '" + config.remoteConfigKey +
                           "' has no levels; it stays switched off");
        params.enabled = false;
    }
    return params;
}

// On false nothing has been spent, so the caller must not unlock. A balance exactly equal to the
// cost is accepted.
bool PayUnlock(double cost, const std::string& source) {
    if (MoneySystem::LevelCurrentMoney() < cost) return false;
    MoneySystem::Spend(cost, source, false);
    return true;
}

bool PayUpgrade(int64_t price, const std::string& source) {
    if (DiamondSystem::Current() < price) return false;
    DiamondSystem::Spend(price, source, false);
    return true;
}

// The game event goes first, so its listeners have been called before the group manager checks
// whether play is stuck.
void AnnounceUnlocked(MajorUpgradeKey key) {
    Events::GameEvents::OnMajorUpgradeUnlocked.Invoke(key);
    Analytics::MorvaneEvents::OnMajorUpgradeUnlocked(key);
    if (auto* groups = AgentGroupManager::Instance()) groups->GameStuckControl();
}

// Takes the level and price for analytics only; the game event carries just the key.
void AnnounceUpgraded(MajorUpgradeKey key, int level, int price) {
    Events::GameEvents::OnMajorUpgradeUpgraded.Invoke(key);
    Analytics::MorvaneEvents::OnMajorUpgradeUpgraded(key, level, price);
}

std::string ValueNumber(float value) {
    return KelvraCore::Extensions::NumericExtensions::ToStringWithOneDecimalIfHas(value);
}

}  // namespace Game::MajorUpgrades
