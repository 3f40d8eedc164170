/*
 * Runs an upgrade's life as a small state machine over its remote cost and value ladder. Init must
 * come first: it reads the remote params, takes the save callback and picks the state from the
 * stored level index. Unlock and Upgrade then take payment, move the index, save it, call the
 * kind's hook for the new state and finally announce the change. A refused payment returns before
 * anything has changed.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "core/singleton/singleton.h"
#include "game/major_upgrades/i_major_upgrade.h"
#include "game/major_upgrades/major_upgrade_config.h"
#include "game/major_upgrades/major_upgrade_item.h"
#include "game/major_upgrades/major_upgrade_payment.h"

namespace Game::MajorUpgrades {

enum class UpgradeState : int32_t { Disabled = 0, Locked = 1, Leveling = 2, Maxed = 3 };

// The shared part of every upgrade: it is unlocked once with the level's money, then raised level
// by level with diamonds up to the last entry of its remote ladder. T is the kind (one per scene).
template <class T>
class MajorUpgradeBase : public Singleton<T>, public IMajorUpgrade {
public:
    MajorUpgradeConfig config = DefaultMajorUpgradeConfig(T::KEY);
    MajorUpgradeItem* majorUpgradeItem = nullptr;

    // --- IMajorUpgrade
    MajorUpgradeKey Key() const override { return config.key; }
    bool IsDisabled() const override { return _upgradeState == UpgradeState::Disabled; }
    int32_t UnlockingCost() const override { return _remoteParams.unlockingCost; }
    void SetSiblingIndex(int index) override {
        if (majorUpgradeItem) majorUpgradeItem->SetSiblingIndex(index);
    }
    void Init(int32_t levelIndex, SetLevelIndexCallback setLevelIndex) override {
        _setLevelIndex = std::move(setLevelIndex);
        _levelIndex = levelIndex;
        // Read before the state is chosen, since both the enabled flag and the ladder's length
        // decide it. With 8 entries the last index is 7: a stored -1 is Locked, 6 is Leveling, and
        // 7 or more is Maxed, so a ladder that became shorter still loads.
        _remoteParams = ReadRemoteParams(config);
        if (!_remoteParams.enabled)
            _upgradeState = UpgradeState::Disabled;
        else if (_levelIndex < 0)
            _upgradeState = UpgradeState::Locked;
        else if (_levelIndex < LastIndex())
            _upgradeState = UpgradeState::Leveling;
        else
            _upgradeState = UpgradeState::Maxed;
        if (majorUpgradeItem)
            majorUpgradeItem->SetMaxLevel(
                static_cast<int>(_remoteParams.upgradeCostValuePairs.size()));
        // The hook runs after state, index and params are set, so it can read any of them;
        // InitCompleted follows it.
        EnterState();
        InitCompleted();
    }

    bool IsActivated() const {
        // A maxed upgrade stays in effect, so both bought states count.
        return _upgradeState == UpgradeState::Leveling || _upgradeState == UpgradeState::Maxed;
    }
    UpgradeState State() const { return _upgradeState; }
    int32_t LevelIndex() const { return _levelIndex; }
    // Index -1 while locked gives level 0, and the first entry is level 1.
    int32_t Level() const { return _levelIndex + 1; }
    int32_t UpgradeCost() const { return Entry(_levelIndex + 1).cost; }
    float UpgradeCurrentValue() const { return Entry(_levelIndex).value; }
    // At the last entry the clamp in Entry makes the next value equal the current one.
    float UpgradeNextValue() const { return Entry(_levelIndex + 1).value; }
    float UpgradeFirstValue() const { return Entry(0).value; }

    // Pays the unlocking cost in money; nothing happens unless locked and affordable.
    bool Unlock(const std::string& source) {
        if (_upgradeState != UpgradeState::Locked) return false;
        if (!PayUnlock(UnlockingCost(), source)) return false;
        _upgradeState = UpgradeState::Leveling;
        // Unlocking grants entry 0, so the diamond price in that entry is not charged here.
        _levelIndex = 0;
        if (_setLevelIndex) _setLevelIndex(Key(), _levelIndex);
        // A ladder of one entry has nothing left to buy.
        if (LastIndex() <= 0) {
            _upgradeState = UpgradeState::Maxed;
            SetMaxed();
        } else {
            SetLeveling();
        }
        AnnounceUnlocked(Key());
        return true;
    }

    // Pays the next level's diamonds; nothing happens unless levelling and affordable.
    bool Upgrade(const std::string& source) {
        if (_upgradeState != UpgradeState::Leveling) return false;
        // Taken before the index moves, because UpgradeCost() looks one entry ahead; read later,
        // it would announce the price of the following level.
        const int32_t price = UpgradeCost();
        if (!PayUpgrade(price, source)) return false;
        ++_levelIndex;
        // Saved before the hook and the announcement, so both run with the new index already
        // handed to the page.
        if (_setLevelIndex) _setLevelIndex(Key(), _levelIndex);
        if (_levelIndex < LastIndex()) {
            _upgradeState = UpgradeState::Leveling;
            SetLeveling();
        } else {
            _upgradeState = UpgradeState::Maxed;
            SetMaxed();
        }
        AnnounceUpgraded(Key(), Level(), price);
        return true;
    }

protected:
    virtual void InitCompleted() {}
    // The four state hooks are called on entering a state; SetLeveling is also called again after
    // each upgrade that stays below the last entry.
    virtual void SetDisabled() = 0;
    virtual void SetLocked() = 0;
    virtual void SetLeveling() = 0;
    virtual void SetMaxed() = 0;

    int32_t LastIndex() const {
        // An empty ladder gives -1, which makes an unlocked upgrade Maxed at once.
        return static_cast<int32_t>(_remoteParams.upgradeCostValuePairs.size()) - 1;
    }

    SetLevelIndexCallback _setLevelIndex;
    KelvraCore::Remote::MajorUpgradeRemoteParams _remoteParams;
    UpgradeState _upgradeState = UpgradeState::Locked;
    int32_t _levelIndex = -1;

private:
    void EnterState() {
        switch (_upgradeState) {
            case UpgradeState::Disabled:
                SetDisabled();
                break;
            case UpgradeState::Locked:
                SetLocked();
                break;
            case UpgradeState::Leveling:
                SetLeveling();
                break;
            case UpgradeState::Maxed:
                SetMaxed();
                break;
        }
    }

    KelvraCore::Remote::CostValuePair Entry(int32_t index) const {
        const auto& pairs = _remoteParams.upgradeCostValuePairs;
        // Must precede the clamp, whose upper bound would be -1 here, below its lower bound.
        if (pairs.empty()) return {};
        // Clamping lets a locked upgrade, at index -1, show entry 0 as its current value.
        return pairs[static_cast<size_t>(std::clamp(index, 0, LastIndex()))];
    }
};

}  // namespace Game::MajorUpgrades
