#pragma once

#include <string>

#include "game/offers/popups/multiple_ads_pop_up.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_wheel_piece.h"

namespace Game::SpinTheWheel {

class Spinner;

// The wheel pop-up: a free spin when one is due, else a spin for a video; then the prize won,
// to claim as it is or, when its piece can still climb, to upgrade for a video and claim higher.
class SpinTheWheelOfferPopUp : public PopUp::OfferMultipleAdsPopUp {
public:
    static constexpr const char* RW_SPIN = "RwSpin";
    static constexpr const char* UPGRADE = "Upgrade";

    Spinner* spinner = nullptr;
    Engine::GameObject* claimPopUp = nullptr;    // the prize at the top of its ladder
    Engine::GameObject* upgradePopUp = nullptr;  // the prize and its upgrade
    Engine::GameObject* spinButton = nullptr;
    Engine::GameObject* rewardedSpinButton = nullptr;
    Engine::GameObject* noThanksButton = nullptr;
    PrizeFace noUpgradeClaim;  // in the claim panel
    PrizeFace claim;           // in the upgrade panel, on its claim button
    PrizeFace upgradeCurrent;  // in the upgrade panel: now
    PrizeFace upgradeNext;     // in the upgrade panel: after the video
    PrizeFace rewarded;        // on the upgrade button

    void Open() override;
    void Spin();
    void Claim();
    void ClosePopUp();
    void GiveReward(const std::string& key) override;

    void OpenClaimPopUp(SpinTheWheelOfferWheelPiece& piece);
    void CloseClaimPopUp();

    SpinTheWheelOfferWheelPiece* CurrentWheelPiece() const { return _currentWheelPiece; }

private:
    void ShowSpinButtons(bool show);

    SpinTheWheelOfferWheelPiece* _currentWheelPiece = nullptr;
    bool _upgrading = false;
};

}  // namespace Game::SpinTheWheel
