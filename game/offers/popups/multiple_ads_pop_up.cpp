/*
 * Serves several rewarded buttons from one pop-up, with the tapped button's key held in _lastKey
 * while its video runs. RewardedTapped stores the key and requests the video; the result methods
 * read it back to report the placement and choose the reward, then clear it. A tap does not finish
 * the pop-up, so that is left to the concrete class.
 */
#include "game/offers/popups/multiple_ads_pop_up.h"

#include "game/analytics/morvane_events.h"
#include "game/offers/ads/ad_manager.h"
#include "game/offers/ads/rewarded_request.h"
#include "platform/engine/log.h"

namespace Game::PopUp {

using Analytics::MorvaneEvents;

DrovakEventParams MultipleAdsPopUp::ParamsOf(const std::string& key) const {
    if (const DrovakEventParams* params = rewardedParams.Find(key)) return *params;
    Engine::Log::Error("Pop-up '" + name() + "' has no rewarded placement '" + key +
                       "': the video is reported under that name.");
    DrovakEventParams fallback;
    fallback.item = key;
    return fallback;
}

void MultipleAdsPopUp::RewardedTapped(const std::string& key) {
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsRewardedReady()) {
        ShowNoRewardedNotice();
        return;
    }
    // Stored before ShowRewarded, so even a result delivered at once would find it.
    _lastKey = key;
    const DrovakEventParams params = ParamsOf(key);
    MorvaneEvents::RewardedTapped(params.item, CALL_SOURCE);
    auto self = WeakSelf(this);
    ads->ShowRewarded(
        [self] {
            if (auto* popUp = self.Get()) popUp->RewardedSuccessful();
        },
        [self] {
            if (auto* popUp = self.Get()) popUp->RewardedFailed();
        },
        params);
}

void MultipleAdsPopUp::RewardedSuccessful() {
    MorvaneEvents::RewardedSuccessful(ParamsOf(_lastKey).item, CALL_SOURCE);
    // GiveReward takes a reference, so it gets a copy that stays unchanged if an override touches
    // _lastKey.
    const std::string key = _lastKey;
    GiveReward(key);
    _lastKey.clear();
}

void MultipleAdsPopUp::RewardedFailed() {
    MorvaneEvents::RewardedFailed(ParamsOf(_lastKey).item, CALL_SOURCE);
    _lastKey.clear();
}

void OfferMultipleAdsPopUp::Open() {
    // The concrete pop-up decides when its no-thanks button appears.
    PopUpBase::Open();
}

void OfferMultipleAdsPopUp::NoThanks() {
    MorvaneEvents::PopupNoThanks(key);
    PopUpDone();
}

}  // namespace Game::PopUp
