#pragma once

#include "game/offers/ads/drovak_event_params.h"
#include "game/offers/popups/pop_up_base.h"

namespace Game::PopUp {

class NoThanks;

// A pop-up with one rewarded button. The tap closes the pop-up before the video plays; the
// result still reaches RewardedSuccessful or RewardedFailed afterwards.
class AdPopUp : public PopUpBase {
public:
    static constexpr const char* CALL_SOURCE = "popup";

    DrovakEventParams drovakEventParams;

    virtual void RewardedTapped();
    virtual void RewardedSuccessful();
    virtual void RewardedFailed();
    virtual void GiveReward() = 0;
};

// A single-ad offer the player may decline with the no-thanks button, once it has appeared.
class OfferPopUp : public AdPopUp {
public:
    PopUp::NoThanks* noThanks = nullptr;

    void Open() override;
    virtual void NoThanks();
};

}  // namespace Game::PopUp
