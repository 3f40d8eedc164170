/*
 * Wraps a rewarded request with its analytics events and explains to the player when none can be
 * made.
 */
#include "game/offers/ads/rewarded_request.h"

#include <string>

#include "game/analytics/morvane_events.h"
#include "game/offers/ads/ad_manager.h"
#include "game/offers/ads/global_canvas.h"
#include "platform/services/network_reachability.h"

namespace Game {

using Analytics::MorvaneEvents;

bool RequestRewarded(const DrovakEventParams& params, std::string_view callSource,
                     std::function<void()> onSuccessful, std::function<void()> onFailed) {
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsRewardedReady()) {
        ShowNoRewardedNotice();
        return false;
    }
    // Sent only for requests that go on to the ad manager, not for taps answered by the notice.
    MorvaneEvents::RewardedTapped(params.item, callSource);
    // The callbacks own copies of the item and call source, because the result can arrive after
    // the caller's string view has expired. The analytics event goes out before the caller's
    // callback.
    ads->ShowRewarded(
        [item = params.item, source = std::string(callSource), grant = std::move(onSuccessful)] {
            MorvaneEvents::RewardedSuccessful(item, source);
            if (grant) grant();
        },
        [item = params.item, source = std::string(callSource), fallback = std::move(onFailed)] {
            MorvaneEvents::RewardedFailed(item, source);
            if (fallback) fallback();
        },
        params);
    // True means the request was handed over, not that the reward was earned.
    return true;
}

void ShowNoRewardedNotice() {
    GlobalCanvas* canvas = GlobalCanvas::Instance();
    if (!canvas) return;
    if (Engine::Services::InternetReachability() !=
        Engine::Services::NetworkReachability::NotReachable)
        canvas->ShowNoAds();
    else
        canvas->ShowNoInternet();
}

}  // namespace Game
