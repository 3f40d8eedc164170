#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/events/event_handler.h"
#include "platform/engine/object.h"

namespace Game::MajorUpgrades {

// What one row of the upgrade page shows: its texts, which of its panels are visible and whether
// its buttons can be pressed. The page's drawing follows it through MajorUpgradeItem::onChanged.
struct MajorUpgradeRowView {
    std::string titleText;
    std::string infoText;
    std::string levelText;
    std::string valueInfoCurrentText;
    std::string valueInfoNextLevelText;
    std::string valueInfoMaxedText;
    std::string unlockCostText;
    std::string upgradeCostText;
    std::string upgradeWithToggleCostText;

    bool valueInfoLevelingHolder = false;
    bool valueInfoMaxedHolder = false;
    bool unlockingButtonHolder = false;
    bool upgradeButtonHolder = false;
    bool upgradeMiniButtonHolder = false;
    bool upgradeMaxedHolder = false;
    bool toggleHolder = false;
    bool levelHolder = false;

    bool unlockInteractable = false;
    bool upgradeInteractable = false;  // the visible one of the plain and the mini button
    bool costAffordable = false;       // the watched cost text takes the active colour
    bool toggle = false;
    int siblingIndex = 0;
    int level = 0;  // 0 while locked
    int maxLevel = 0;
};

// One row of the upgrade page: shows one upgrade and watches the currency its next purchase is
// paid in, so its button can be pressed exactly when the purchase is affordable.
class MajorUpgradeItem : public Engine::Component {
public:
    enum class ControlState : int32_t { None = 0, Money = 1, Diamond = 2 };

    template <typename... Args>
    using Event = KelvraCore::EventSystem::EventHandler<Args...>;

    Event<> OnUnlockClicked;
    Event<> OnUpgradeClicked;
    Event<bool> OnToggleClicked;

    // Called after every change of the view.
    std::function<void(const MajorUpgradeRowView&)> onChanged;

    void SetLocked(double unlockCost);
    void SetLevel(int level, const std::string& currentValue, const std::string& nextValue,
                  int upgradeCost);
    void SetToggleLevel(int level, const std::string& currentValue, const std::string& nextValue,
                        int upgradeCost);
    void SetMaxed(int level, const std::string& currentValue);
    void SetToggleMaxed(int level, const std::string& currentValue);
    void SetTitle(const std::string& title);
    void SetInfo(const std::string& info);
    // Sets the switch without raising OnToggleClicked.
    void SetToggle(bool value);
    void SetSiblingIndex(int index);
    // The number of levels, for the level pips.
    void SetMaxLevel(int maxLevel);

    // Re-evaluates the watched currency now.
    void Control();
    bool CanPurchase() const;

    void UnlockClicked();
    void UpgradeClicked();
    void ToggleClicked(bool value);

    const MajorUpgradeRowView& View() const { return _view; }
    ControlState WatchedCurrency() const { return _controlState; }
    // The money the unlock costs while the row is locked.
    double UnlockCost() const { return _unlockCost; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetLevelLayout(bool withToggle, int level, const std::string& currentValue,
                        const std::string& nextValue, int upgradeCost);
    void SetMaxedLayout(bool withToggle, int level, const std::string& currentValue);
    void OnMoneyChanged(double money);
    void OnDiamondChanged(int64_t diamonds);
    void Changed();

    MajorUpgradeRowView _view;
    ControlState _controlState = ControlState::None;
    bool _isToggleEnabled = false;
    double _unlockCost = 0.0;
    int64_t _upgradeCost = 0;
};

}  // namespace Game::MajorUpgrades
