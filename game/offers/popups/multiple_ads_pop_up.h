#pragma once

#include <string>

#include "core/helpers/serializable_dictionary.h"
#include "game/offers/ads/drovak_event_params.h"
#include "game/offers/popups/pop_up_base.h"

namespace Game::PopUp {

class NoThanks;

// A pop-up with several rewarded buttons, each asking with its own key. It stays up while the
// video plays; the key of the request in flight says which reward to give.
class MultipleAdsPopUp : public PopUpBase {
public:
    static constexpr const char* CALL_SOURCE = "popup";

    KelvraCore::Helpers::SerializableDictionary<std::string, DrovakEventParams> rewardedParams;

    virtual void RewardedTapped(const std::string& key);
    virtual void RewardedSuccessful();
    virtual void RewardedFailed();
    virtual void GiveReward(const std::string& key) = 0;

    const std::string& LastKey() const { return _lastKey; }

protected:
    // The placement of a button's key; an unknown key is logged and reported under its own name.
    DrovakEventParams ParamsOf(const std::string& key) const;

    std::string _lastKey;
};

// A several-ads offer with a no-thanks button; the concrete pop-up runs that button itself.
class OfferMultipleAdsPopUp : public MultipleAdsPopUp {
public:
    PopUp::NoThanks* noThanks = nullptr;

    void Open() override;
    virtual void NoThanks();
};

}  // namespace Game::PopUp
