#include "game/offers/popups/ad_pop_up.h"

#include "game/analytics/morvane_events.h"
#include "game/offers/ads/ad_manager.h"
#include "game/offers/ads/rewarded_request.h"
#include "game/offers/popups/no_thanks.h"

namespace Game::PopUp {

using Analytics::MorvaneEvents;

void AdPopUp::RewardedTapped() {
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsRewardedReady()) {
        // The pop-up stays up, so the player can still take the plain reward.
        ShowNoRewardedNotice();
        return;
    }
    MorvaneEvents::RewardedTapped(drovakEventParams.item, CALL_SOURCE);
    PopUpDone();
    // A result that arrives after the scene went away finds nobody to pay.
    auto self = WeakSelf(this);
    ads->ShowRewarded(
        [self] {
            if (auto* popUp = self.Get()) popUp->RewardedSuccessful();
        },
        [self] {
            if (auto* popUp = self.Get()) popUp->RewardedFailed();
        },
        drovakEventParams);
}

void AdPopUp::RewardedSuccessful() {
    MorvaneEvents::RewardedSuccessful(drovakEventParams.item, CALL_SOURCE);
    GiveReward();
}

void AdPopUp::RewardedFailed() {
    MorvaneEvents::RewardedFailed(drovakEventParams.item, CALL_SOURCE);
}

void OfferPopUp::Open() {
    PopUpBase::Open();
    if (noThanks) noThanks->Open();
}

void OfferPopUp::NoThanks() {
    MorvaneEvents::PopupNoThanks(key);
    PopUpDone();
}

}  // namespace Game::PopUp
