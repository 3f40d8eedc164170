#pragma once

#include "game/offers/ads/drovak_event_params.h"
#include "game/ui/buttons/extended_button_base.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

class FreeButton;

// An action button with a price: the cost label, an icon that greys out while the player cannot
// pay, and an optional free twin (a rewarded badge) that sinks with the button when pressed.
class CostlyExtendedButton : public ExtendedButtonBase {
public:
    Engine::UI::Image* iconImage = nullptr;
    Engine::TextureId normalIcon = Engine::kNoTexture;
    Engine::TextureId disabledIcon = Engine::kNoTexture;
    Engine::UI::Text* costText = nullptr;
    bool canUseFreeButton = true;
    FreeButton* freeButton = nullptr;
    Engine::UI::RectTransform* freeButtonRect = nullptr;
    // The rewarded placement handed to the free twin.
    DrovakEventParams drovakEventParams;
    Engine::UI::Callbacks<> onFreeGiveRewardEvent;

    void SetInteractable(bool value) override;
    void EnableDisableButton(bool isEnabled) override;

    void FreeButtonInit(bool isEnabledOnRemote, int firstShowTime, int showFrequency);
    void FreeGiveReward();
    void SetCost(double cost);
    void CanShowFreeButton(int freeButtonMultiplierValue);

protected:
    void CalculateSizes() override;
    void SetButtonAnimSequence() override;

private:
    float _freeButtonUpPositionY = 0.f;
    float _freeButtonDownPositionY = 0.f;
};

}  // namespace Game
