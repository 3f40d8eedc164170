#pragma once

#include <cstdint>
#include <string>

#include "core/remote/major_upgrade_remote_params.h"
#include "game/major_upgrades/major_upgrade_config.h"

// The non-template steps of buying an upgrade, kept out of the upgrade template's header.
namespace Game::MajorUpgrades {

// The remote parameters of the configuration, or its defaults. A ladder without entries cannot
// be shown or bought: it is logged and the upgrade reads as switched off.
KelvraCore::Remote::MajorUpgradeRemoteParams ReadRemoteParams(const MajorUpgradeConfig& config);

// Spends the money when the level holds at least the cost; false otherwise.
bool PayUnlock(double cost, const std::string& source);
// Spends the diamonds when there are at least that many; false otherwise.
bool PayUpgrade(int64_t price, const std::string& source);

// The notifications of a purchase: the game event, the analytics call and, for an unlock, the
// group manager's check that the play area is not stuck.
void AnnounceUnlocked(MajorUpgradeKey key);
void AnnounceUpgraded(MajorUpgradeKey key, int level, int price);

// ToStringWithOneDecimalIfHas of the value.
std::string ValueNumber(float value);

}  // namespace Game::MajorUpgrades
