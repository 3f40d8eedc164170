#pragma once

#include <string>

#include "game/offers/ads/drovak_event_params.h"
#include "game/ui/buttons/extended_button_base.h"

namespace Game {

// An action button that asks for a rewarded video when clicked and hands the outcome to its
// listeners: onRewardedSuccessful after a watched video, onRewardedFailed after a failed or
// skipped one. Without a video it only shows the notice.
class RewardedExtendedButton : public ExtendedButtonBase {
public:
    DrovakEventParams drovakEventParams;
    // Sent to analytics as where the request came from.
    std::string callSource;
    Engine::UI::Callbacks<> onRewardedSuccessful;
    Engine::UI::Callbacks<> onRewardedFailed;

    // The click action: the rewarded request.
    void RewardedTapped();

protected:
    void Awake() override;

private:
    void RewardedSucceeded();
    void RewardedFailed();
};

}  // namespace Game
