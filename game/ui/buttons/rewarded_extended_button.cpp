#include "game/ui/buttons/rewarded_extended_button.h"

#include "game/offers/ads/rewarded_request.h"

namespace Game {

void RewardedExtendedButton::Awake() {
    ExtendedButtonBase::Awake();
    onClickEvent.Add([this] { RewardedTapped(); });
}

void RewardedExtendedButton::RewardedTapped() {
    // The button may be gone (a closed pop-up, a new level) before the video ends.
    auto self = WeakSelf(this);
    RequestRewarded(
        drovakEventParams, callSource,
        [self] {
            if (auto* button = self.Get()) button->RewardedSucceeded();
        },
        [self] {
            if (auto* button = self.Get()) button->RewardedFailed();
        });
}

void RewardedExtendedButton::RewardedSucceeded() {
    if (!onRewardedSuccessful.empty()) onRewardedSuccessful.Invoke();
}

void RewardedExtendedButton::RewardedFailed() {
    if (!onRewardedFailed.empty()) onRewardedFailed.Invoke();
}

}  // namespace Game
