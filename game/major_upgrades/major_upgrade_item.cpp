/*
 * Keeps the state of one upgrade row and pushes the whole view to the drawing callback after each
 * change. The layout setters choose the visible panels, store the price and select the watched
 * currency, then Control works out whether the buttons can be pressed. Balance events run Control
 * again, but only for the currency being watched. Clicks are passed on as events; the row itself
 * spends nothing.
 */
#include "game/major_upgrades/major_upgrade_item.h"

#include <fmt/format.h>

#include "core/extensions/numeric_extensions.h"
#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "game/events/game_events.h"

namespace Game::MajorUpgrades {

using Events::GameEvents;

void MajorUpgradeItem::OnEnable() {
    GameEvents::OnMoneyChanged.AddListener(this, &MajorUpgradeItem::OnMoneyChanged);
    GameEvents::OnDiamondChanged.AddListener(this, &MajorUpgradeItem::OnDiamondChanged);
}

// Balance changes do not reach the row through these events while it is disabled.
// MajorUpgradesManager::OpenPage calls Control on its rows, which brings them up to date again.
void MajorUpgradeItem::OnDisable() {
    GameEvents::OnMoneyChanged.RemoveListener(this, &MajorUpgradeItem::OnMoneyChanged);
    GameEvents::OnDiamondChanged.RemoveListener(this, &MajorUpgradeItem::OnDiamondChanged);
}

// Puts the row in its unbought state: only the unlock panel is visible, the level is 0 and the
// price is in money.
void MajorUpgradeItem::SetLocked(double unlockCost) {
    _view.unlockingButtonHolder = true;
    _view.valueInfoLevelingHolder = false;
    _view.valueInfoMaxedHolder = false;
    _view.upgradeButtonHolder = false;
    _view.upgradeMiniButtonHolder = false;
    _view.upgradeMaxedHolder = false;
    _view.toggleHolder = false;
    _view.levelHolder = false;
    _view.level = 0;
    _unlockCost = unlockCost;
    _view.unlockCostText =
        KelvraCore::Extensions::NumericExtensions::ShortenNumber(unlockCost, false);
    // The cost and the currency must both be set before Control, because CanPurchase compares the
    // balance of this currency with the stored cost.
    _controlState = ControlState::Money;
    Control();
}

// Shared layout of a bought upgrade that still has a next level. withToggle swaps the plain button
// for the mini button plus the switch, and the price goes into the text that belongs to the
// visible button, leaving the other text as it was.
void MajorUpgradeItem::SetLevelLayout(bool withToggle, int level, const std::string& currentValue,
                                      const std::string& nextValue, int upgradeCost) {
    _isToggleEnabled = withToggle;
    _view.upgradeMaxedHolder = false;
    _view.valueInfoMaxedHolder = false;
    _view.unlockingButtonHolder = false;
    _view.valueInfoLevelingHolder = true;
    _view.levelHolder = true;
    _view.upgradeButtonHolder = !withToggle;
    _view.upgradeMiniButtonHolder = withToggle;
    _view.toggleHolder = withToggle;
    _view.level = level;
    _view.levelText = fmt::format("Level {}", level);
    _view.valueInfoCurrentText = currentValue;
    _view.valueInfoNextLevelText = nextValue;
    (withToggle ? _view.upgradeWithToggleCostText : _view.upgradeCostText) =
        std::to_string(upgradeCost);
    // Kept as a number beside the text so that CanPurchase can compare it with the diamond
    // balance.
    _upgradeCost = upgradeCost;
    _controlState = ControlState::Diamond;
    Control();
}

void MajorUpgradeItem::SetLevel(int level, const std::string& currentValue,
                                const std::string& nextValue, int upgradeCost) {
    SetLevelLayout(false, level, currentValue, nextValue, upgradeCost);
}

void MajorUpgradeItem::SetToggleLevel(int level, const std::string& currentValue,
                                      const std::string& nextValue, int upgradeCost) {
    SetLevelLayout(true, level, currentValue, nextValue, upgradeCost);
}

// Shared layout of the last level: there is no next value and no price, so both buy buttons are
// hidden and the switch stays only for a row that has one.
void MajorUpgradeItem::SetMaxedLayout(bool withToggle, int level, const std::string& currentValue) {
    _isToggleEnabled = withToggle;
    _view.unlockingButtonHolder = false;
    _view.valueInfoLevelingHolder = false;
    _view.upgradeButtonHolder = false;
    _view.upgradeMiniButtonHolder = false;
    _view.toggleHolder = withToggle;
    _view.valueInfoMaxedHolder = true;
    _view.upgradeMaxedHolder = true;
    _view.level = level;
    _view.levelText = fmt::format("Level {}", level);
    _view.valueInfoMaxedText = currentValue;
    // Cleared by hand, since this path ends in Changed and does not go through Control.
    _view.unlockInteractable = false;
    _view.upgradeInteractable = false;
    // With None the balance events are ignored and CanPurchase returns false, whatever price is
    // still stored.
    _controlState = ControlState::None;
    Changed();
}

void MajorUpgradeItem::SetMaxed(int level, const std::string& currentValue) {
    SetMaxedLayout(false, level, currentValue);
}

void MajorUpgradeItem::SetToggleMaxed(int level, const std::string& currentValue) {
    SetMaxedLayout(true, level, currentValue);
}

void MajorUpgradeItem::SetTitle(const std::string& title) {
    _view.titleText = title;
    Changed();
}

void MajorUpgradeItem::SetInfo(const std::string& info) {
    _view.infoText = info;
    Changed();
}

void MajorUpgradeItem::SetToggle(bool value) {
    _view.toggle = value;
    Changed();
}

void MajorUpgradeItem::SetSiblingIndex(int index) {
    _view.siblingIndex = index;
    Changed();
}

void MajorUpgradeItem::SetMaxLevel(int maxLevel) {
    _view.maxLevel = maxLevel;
    Changed();
}

// A balance equal to the price is enough: with a price of 50 diamonds, 50 passes and 49 does not.
bool MajorUpgradeItem::CanPurchase() const {
    switch (_controlState) {
        case ControlState::Money:
            return MoneySystem::LevelCurrentMoney() >= _unlockCost;
        case ControlState::Diamond:
            return DiamondSystem::Current() >= _upgradeCost;
        case ControlState::None:
            break;
    }
    return false;
}

// At most one of the two buttons becomes pressable, because each flag also requires its own
// currency state. In the None state both end up false.
void MajorUpgradeItem::Control() {
    const bool affordable = CanPurchase();
    _view.unlockInteractable = _controlState == ControlState::Money && affordable;
    _view.upgradeInteractable = _controlState == ControlState::Diamond && affordable;
    _view.costAffordable = affordable;
    Changed();
}

// The amount in the event is not used; Control reads the balance from MoneySystem again.
void MajorUpgradeItem::OnMoneyChanged(double) {
    if (_controlState == ControlState::Money) Control();
}

void MajorUpgradeItem::OnDiamondChanged(int64_t) {
    if (_controlState == ControlState::Diamond) Control();
}

// Raised without checking the price here. MajorUpgradeKind listens and starts the purchase with
// its own SOURCE.
void MajorUpgradeItem::UnlockClicked() {
    OnUnlockClicked.Invoke();
}

void MajorUpgradeItem::UpgradeClicked() {
    OnUpgradeClicked.Invoke();
}

// The view is updated and drawn before the event goes out, so a listener that reads View already
// finds the new switch position.
void MajorUpgradeItem::ToggleClicked(bool value) {
    _view.toggle = value;
    Changed();
    OnToggleClicked.Invoke(value);
}

// The callback is optional; without one the view still changes and can be read through View.
void MajorUpgradeItem::Changed() {
    if (onChanged) onChanged(_view);
}

}  // namespace Game::MajorUpgrades
