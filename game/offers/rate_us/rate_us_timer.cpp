/*
 * Requests the store review when level time reaches the configured showTime. Awake loads the
 * settings that Start depends on; Start then either goes straight to Show or subscribes to the
 * level-time event, whose handler calls Show later. The saved flag bars any further request, and
 * listening_ keeps subscribing and unsubscribing in pairs.
 */
#include "game/offers/rate_us/rate_us_timer.h"

#include "core/prefs/save_prefs.h"
#include "core/remote/remote_manager.h"
#include "core/remote/remote_ranges.h"
#include "game/offers/rate_us/rate_us.h"
#include "game/offers/timer/game_timer.h"
#include "game/offers/timer/game_timer_events.h"

namespace Game {

using KelvraCore::Prefs::SavePrefs;
using Timer::GameTimerEvents;

bool RateUsTimer::WasShown() {
    return SavePrefs::GetBool(SAVE_KEY, false);
}

void RateUsTimer::Awake() {
    _remoteParams = KelvraCore::Remote::RemoteManager::GetRateUsParams();
    _remoteParams.showTime = KelvraCore::Remote::Ranges::OrDefault(
        _remoteParams.showTime, KelvraCore::Remote::RateUsRemoteParams::Default().showTime, {0},
        KelvraCore::Remote::Keys::RATE_US_PARAMS, "showTime");
}

void RateUsTimer::Start() {
    if (!_remoteParams.enabled || WasShown()) return;
    const Timer::GameTimer* timer = Timer::GameTimer::Instance();
    // Level time may already be past the threshold here, for example 400 seconds against a
    // showTime of 300; the request then does not wait for a tick.
    if (timer && timer->LevelTimeInSeconds() >= _remoteParams.showTime) {
        Show();
        return;
    }
    GameTimerEvents::OnLevelTimeInSeconds.AddListener(this, &RateUsTimer::OnLevelTimeInSeconds);
    listening_ = true;
}

void RateUsTimer::OnLevelTimeInSeconds(int seconds) {
    if (seconds >= _remoteParams.showTime) Show();
}

void RateUsTimer::Show() {
    if (WasShown()) return;
    // Show is also reached from the event handler, so the listener can be removed while that event
    // is being raised.
    StopListening();
    // Stored before asking: the store is asked at most once per installation, whatever it says.
    SavePrefs::SetBool(SAVE_KEY, true);
    RateUs::Request();
}

void RateUsTimer::OnDisable() {
    StopListening();
}

void RateUsTimer::StopListening() {
    if (!listening_) return;
    listening_ = false;
    GameTimerEvents::OnLevelTimeInSeconds.RemoveListener(this, &RateUsTimer::OnLevelTimeInSeconds);
}

}  // namespace Game
