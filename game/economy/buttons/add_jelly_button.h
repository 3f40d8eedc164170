#pragma once

#include "core/singleton/singleton.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

class CostlyExtendedButton;

// Buys one level-0 group for the price of its population; its free twin gives groups for a
// rewarded video when the player cannot pay.
class AddJellyButton : public Singleton<AddJellyButton> {
public:
    CostlyExtendedButton* costlyExtendedButton = nullptr;
    Engine::UI::RectTransform* purchaseAgentGroupTutorialRect = nullptr;

    void PurchaseAddJelly();
    void GiveReward();
    void SetTutorial(bool isActive);
    void SetTutorial(bool isActive, int coloringIndex);
    void DisableButton();
    void EnableButton();

    int FreeButtonMultiplierValue() const { return _freeButtonMultiplierValue; }
    int ForcedColoringIndex() const { return _forcedColoringIndex; }

protected:
    void InstanceAwake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnMoneyChanged(double money);
    void OnCountOfAddableGroupsChanged(int count);

    Engine::Tween _purchaseAgentGroupTutorialTween;
    int _freeButtonMultiplierValue = 0;
    int _forcedColoringIndex = -1;
};

// The looping hint that points at a button during a tutorial: shown, it drops from (0, 100) to
// y 0 and back, without end; hidden, it stops. A missing hint only stops the running tween.
void SetButtonHint(Engine::Tween& hintTween, Engine::UI::RectTransform* hint, bool isActive);

}  // namespace Game
