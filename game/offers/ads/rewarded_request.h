#pragma once

#include <functional>
#include <string_view>

#include "game/offers/ads/drovak_event_params.h"

namespace Game {

// The rewarded pattern, run on the player's tap by every requester (pop-ups, free buttons, the
// rewarded button). With a video ready: the tap is reported to analytics and the video requested;
// on success the success is reported, then onSuccessful grants the reward; on failure the failure
// is reported, then onFailed runs the requester's fallback (either may be empty). Without a video:
// the no-internet or no-ads notice, and nothing else. True when a video was requested.
bool RequestRewarded(const DrovakEventParams& params, std::string_view callSource,
                     std::function<void()> onSuccessful, std::function<void()> onFailed = {});

// The notice for a tap when no video is ready: no internet when the device reports no network
// reachability, otherwise no video available.
void ShowNoRewardedNotice();

}  // namespace Game
