/*
 * Carries the wheel pop-up from a spin to a paid prize. A spin, free or earned by a video, is
 * handed to the spinner, which calls OpenClaimPopUp with the winning piece once the wheel rests.
 * That piece stays in _currentWheelPiece until CloseClaimPopUp clears it, and meanwhile further
 * spins and the decline are refused. Claim pays at once, while an upgrade leaves payment to the
 * piece and waits for its callback to close the panels.
 */
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_pop_up.h"

#include "game/offers/popups/no_thanks.h"
#include "game/offers/popups/pop_up_manager.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_manager.h"
#include "game/offers/spin_the_wheel/spinner.h"
#include "platform/engine/log.h"

namespace Game::SpinTheWheel {

namespace {

void SetActive(Engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

void SpinTheWheelOfferPopUp::ShowSpinButtons(bool show) {
    const SpinTheWheelOfferManager* manager = SpinTheWheelOfferManager::Instance();
    // Without a manager no spin counts as free, so the video button is the one shown.
    const bool free = manager && manager->GetIsTimeEnd();
    SetActive(spinButton, show && free);
    SetActive(rewardedSpinButton, show && !free);
}

void SpinTheWheelOfferPopUp::Open() {
    OfferMultipleAdsPopUp::Open();
    // Reopened after another pop-up pushed in: a prize already won is still on show.
    if (_currentWheelPiece) {
        ShowSpinButtons(false);
        // While an upgrade plays, the panels stay hidden: the piece is about to change its prize
        // and pay it by itself.
        if (!_upgrading) OpenClaimPopUp(*_currentWheelPiece);
        return;
    }
    if (spinner) spinner->SetOffer();
    SetActive(claimPopUp, false);
    SetActive(upgradePopUp, false);
    // The wheel may still be turning from before; then both ways to spin and the way out stay
    // hidden until it rests.
    const bool spinning = spinner && spinner->IsSpinning();
    ShowSpinButtons(!spinning);
    SetActive(noThanksButton, !spinning);
    if (noThanks && !spinning) noThanks->Open();
}

void SpinTheWheelOfferPopUp::Spin() {
    if (!spinner || spinner->IsSpinning() || _currentWheelPiece) return;
    ShowSpinButtons(false);
    spinner->Spin(*this);
}

void SpinTheWheelOfferPopUp::OpenClaimPopUp(SpinTheWheelOfferWheelPiece& piece) {
    _currentWheelPiece = &piece;
    const int level = piece.Level();
    // Once a prize is won it is taken: the panel stands in front of the way out.
    SetActive(noThanksButton, false);
    if (!piece.CanUpgrade()) {
        noUpgradeClaim.Show(piece.CurrentDataPiece(), level);
        SetActive(claimPopUp, true);
        SetActive(upgradePopUp, false);
        return;
    }
    claim.Show(piece.CurrentDataPiece(), level);
    upgradeCurrent.Show(piece.CurrentDataPiece(), level);
    // The next prize is shown at level + 1 because money depends on the level too: a piece at
    // level 2 offers its level 3 amount.
    upgradeNext.Show(piece.NextDataPiece(), level + 1);
    rewarded.Show(piece.NextDataPiece(), level + 1);
    SetActive(claimPopUp, false);
    SetActive(upgradePopUp, true);
}

void SpinTheWheelOfferPopUp::Claim() {
    if (!_currentWheelPiece || _upgrading) return;
    // Payment comes before closing, since closing drops the pointer to the piece.
    _currentWheelPiece->GivePrice("");
    CloseClaimPopUp();
}

void SpinTheWheelOfferPopUp::GiveReward(const std::string& key) {
    if (key == RW_SPIN) {
        Spin();
        return;
    }
    if (key != UPGRADE) {
        Engine::Log::Error("SpinTheWheelOfferPopUp: no reward for the video \"" + key + "\"");
        return;
    }
    if (!_currentWheelPiece || _upgrading) return;
    // Set before the flourish starts, so neither Claim nor a second upgrade reward can act on the
    // same prize.
    _upgrading = true;
    SetActive(noThanksButton, false);
    ShowSpinButtons(false);
    SetActive(claimPopUp, false);
    SetActive(upgradePopUp, false);
    const Engine::WeakRef<SpinTheWheelOfferPopUp> self = WeakSelf(this);
    _currentWheelPiece->Upgrade([self] {
        // The piece has already paid by now, so only the closing is left; the weak reference
        // covers a pop-up destroyed meanwhile.
        if (SpinTheWheelOfferPopUp* popUp = self.Get()) popUp->CloseClaimPopUp();
    });
}

void SpinTheWheelOfferPopUp::CloseClaimPopUp() {
    SetActive(claimPopUp, false);
    SetActive(upgradePopUp, false);
    if (_currentWheelPiece) _currentWheelPiece->EndUpgrade();
    // Cleared before the pop-up is reported done, so the next Open starts a fresh wheel instead of
    // showing this prize again.
    _currentWheelPiece = nullptr;
    _upgrading = false;
    PopUp::PopUpManager* manager = PopUp::PopUpManager::Instance();
    if (manager && manager->ActiveKey() != key) {
        // A forced pop-up pushed the wheel aside during the upgrade: the prize is paid, so the
        // wheel leaves the queue rather than coming back empty.
        Close();
        manager->Close(key);
    } else {
        PopUpDone();
    }
    if (SpinTheWheelOffer* offer = SpinTheWheelOffer::Instance()) offer->PopUpDone();
}

void SpinTheWheelOfferPopUp::ClosePopUp() {
    if ((spinner && spinner->IsSpinning()) || _currentWheelPiece) return;
    NoThanks();  // the decline is reported, then the pop-up is done
    if (SpinTheWheelOffer* offer = SpinTheWheelOffer::Instance()) offer->PopUpClosed();
}

}  // namespace Game::SpinTheWheel
