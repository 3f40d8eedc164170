#pragma once

#include <string>
#include <vector>

#include "core/remote/major_upgrade_remote_params.h"
#include "game/major_upgrades/major_upgrade_key.h"

namespace Game::MajorUpgrades {

// One upgrade's configuration: its remote key and the parameters used when the remote service
// has none.
struct MajorUpgradeConfig {
    MajorUpgradeKey key = MajorUpgradeKey::AddJellyAutoBuy;
    std::string remoteConfigKey;
    KelvraCore::Remote::MajorUpgradeRemoteParams defaultRemoteParams;
};

// The game's seven upgrades, in key order.
const std::vector<MajorUpgradeConfig>& DefaultMajorUpgradeConfigs();
// The configuration of one key.
const MajorUpgradeConfig& DefaultMajorUpgradeConfig(MajorUpgradeKey key);

}  // namespace Game::MajorUpgrades
