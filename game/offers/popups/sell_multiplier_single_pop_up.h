#pragma once

#include <string>

#include "game/offers/popups/ad_pop_up.h"

namespace Engine::UI {
class Text;
}

namespace Game::PopUp {

// The held sale with one fixed multiplier: take the money as it is, or watch a video for the
// multiplied amount. A failed or skipped video still pays the sale as it is.
class SellMultiplierSinglePopUp : public AdPopUp {
public:
    Engine::UI::Text* claimMoneyText = nullptr;
    Engine::UI::Text* rewardedMoneyText = nullptr;
    Engine::UI::Text* claimDiamondText = nullptr;
    Engine::UI::Text* rewardedDiamondText = nullptr;
    Engine::UI::Text* multiplierText = nullptr;
    // The diamond amounts' rows, shown only for a sale that pays diamonds.
    Engine::GameObject* claimDiamondHolder = nullptr;
    Engine::GameObject* rewardedDiamondHolder = nullptr;

    void Open() override;
    void RewardedFailed() override;
    void GiveReward() override;
    void Claim();

    // "x" and the multiplier with at most two decimals: x2, x1.5.
    static std::string MultiplierLabel(float multiplier);
};

}  // namespace Game::PopUp
