#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/singleton/singleton.h"
#include "game/major_upgrades/i_major_upgrade.h"
#include "game/major_upgrades/major_upgrades_save.h"
#include "platform/engine/math.h"
#include "platform/tween/tween.h"

namespace Engine::UI {
class Graphic;
}

namespace Game::MajorUpgrades {

class MajorUpgradeItem;
class MajorUpgradeMenuButton;
class MajorUpgradeInGameButton;

// The upgrade page: starts every upgrade from the save, lists their rows from the cheapest
// unlock to the dearest, slides in over a dimmed screen, and keeps the page buttons telling the
// player whether something can be bought.
class MajorUpgradesManager : public Singleton<MajorUpgradesManager> {
public:
    static constexpr float START_LOCAL_POSITION_X = -1250.f;
    static constexpr float END_LOCAL_POSITION_X = 0.f;

    // --- authored
    float animationDuration = 1.f;
    Engine::UI::Graphic* background = nullptr;
    std::vector<Engine::GameObject*> closeButtons;  // made pressable once the page is in
    Engine::GameObject* upgradePage = nullptr;
    // Scrolls the row list to its top (the page's scroll view).
    std::function<void()> scrollToTop;
    std::vector<IMajorUpgrade*> upgrades;
    std::vector<MajorUpgradeItem*> items;
    MajorUpgradeMenuButton* menuButton = nullptr;
    MajorUpgradeInGameButton* inGameButton = nullptr;
    // Called when the close buttons' pressability changes.
    std::function<void(bool)> setCloseButtonsInteractable;

    void OpenPage();
    void ClosePage();
    bool IsUpgradeMenuOpened() const { return _isUpgradeMenuOpened; }
    bool IsActivated() const { return _isActivated; }
    bool AnyPurchasable() const { return _anyPurchasable; }
    bool CloseButtonsInteractable() const { return _closeButtonsInteractable; }
    IMajorUpgrade* Upgrade(MajorUpgradeKey key) const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void InstanceDestroy() override;

private:
    void PurchasableCheck();
    void SetCloseButtonsInteractable(bool value);
    void OnMoneyChanged(double);
    void OnDiamondChanged(int64_t);

    std::unique_ptr<MajorUpgradesSave> _save;
    std::map<MajorUpgradeKey, IMajorUpgrade*> _upgrades;
    Engine::Color _backgroundStartColor;
    Engine::Color _backgroundOpenedColor;
    Engine::TweenSequence _animationSequence;
    bool _isActivated = false;
    bool _isUpgradeMenuOpened = false;
    bool _anyPurchasable = false;
    bool _closeButtonsInteractable = false;
    bool _started = false;
};

}  // namespace Game::MajorUpgrades
