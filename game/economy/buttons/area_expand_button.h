#pragma once

#include "core/singleton/singleton.h"
#include "game/major_upgrades/major_upgrade_key.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

class CostlyExtendedButton;

// Buys the next step of the play area; shows the discounted price next to the normal one while
// the expansion discount applies, pulses when a purchase found the area full, and gives way to
// the next-level button at the last step.
class AreaExpandButton : public Singleton<AreaExpandButton> {
public:
    CostlyExtendedButton* costlyExtendedButton = nullptr;
    Engine::UI::RectTransform* purchaseAreaExpandTutorialRect = nullptr;
    Engine::UI::RectTransform* onAreaFullCantBuyAnimRect = nullptr;
    Engine::GameObject* normalHolder = nullptr;
    Engine::UI::Text* normalText = nullptr;
    Engine::GameObject* discountHolder = nullptr;
    Engine::UI::Text* discountText = nullptr;     // the discounted price
    Engine::UI::Text* discountOldText = nullptr;  // the normal price, struck through

    void PurchaseExpand();
    void GiveReward();
    void SetTutorial(bool isActive);

protected:
    void InstanceAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnMoneyChanged(double money);
    void OnAreaChanged();
    void OnAreaFullCantBuy();
    void OnMajorUpgradeChanged(MajorUpgrades::MajorUpgradeKey key);
    void UpdateVisibility();
    static bool HasDiscount();

    Engine::Tween _purchaseAreaExpandTutorialTween;
    Engine::TweenSequence _onAreaFullCantBuySequence;
};

}  // namespace Game
