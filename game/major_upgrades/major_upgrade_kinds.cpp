/*
 * Adds the saved on/off switch of the auto-buy upgrade and the starting value of the critical sale
 * multiplier to what the shared template does.
 */
#include "game/major_upgrades/major_upgrade_kinds.h"

#include <algorithm>

#include "core/prefs/save_prefs.h"

namespace Game::MajorUpgrades {

using KelvraCore::Prefs::SavePrefs;

// The template's Start connects the buy buttons and sets the texts, so it has to be called here
// too.
void MajorUpgradeAddJellyAutoBuy::Start() {
    MajorUpgradeKind::Start();
    if (majorUpgradeItem)
        majorUpgradeItem->OnToggleClicked.AddListener(this,
                                                      &MajorUpgradeAddJellyAutoBuy::ToggleClicked);
}

void MajorUpgradeAddJellyAutoBuy::InstanceDestroy() {
    MajorUpgradeKind::InstanceDestroy();
    if (majorUpgradeItem)
        majorUpgradeItem->OnToggleClicked.RemoveListener(
            this, &MajorUpgradeAddJellyAutoBuy::ToggleClicked);
}

// Without a stored choice the switch is on. SetToggle raises no click event, so loading does not
// write the value back.
void MajorUpgradeAddJellyAutoBuy::InitCompleted() {
    _isToggleEnabled = SavePrefs::GetBool(SAVE_KEY, true);
    if (majorUpgradeItem) majorUpgradeItem->SetToggle(_isToggleEnabled);
}

void MajorUpgradeAddJellyAutoBuy::ToggleClicked(bool value) {
    _isToggleEnabled = value;
    SavePrefs::SetBool(SAVE_KEY, value);
}

// Raises an unset multiplier to the first level's value but keeps a higher one: 0 with a first
// value of 2 becomes 2, while 3 stays 3.
void MajorUpgradeCriticalSellMultiplier::InitCompleted() {
    _multiplier = std::max(_multiplier, UpgradeFirstValue());
}

}  // namespace Game::MajorUpgrades
