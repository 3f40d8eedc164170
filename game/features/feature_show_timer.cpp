/*
 * Holds one callback with the second it waits for. ActivateTimer arms the wait, replacing an
 * earlier one, and the first time event at or past that second runs the callback. Listening
 * follows OnEnable and OnDisable, so a disabled timer stays armed but hears nothing.
 */
#include "game/features/feature_show_timer.h"

#include "game/offers/timer/game_timer_events.h"

namespace Game::Features {

using Timer::GameTimerEvents;

void FeatureShowTimer::ActivateTimer(int showTime, std::function<void()> callBack) {
    _showTime = showTime;
    _callBack = std::move(callBack);
    _isActive = true;
}

void FeatureShowTimer::DeactivateTimer() {
    _isActive = false;
    if (_callBack) _callBack();
}

void FeatureShowTimer::OnEnable() {
    GameTimerEvents::OnLevelTimeInSeconds.AddListener(this,
                                                      &FeatureShowTimer::OnLevelTimeInSeconds);
}

void FeatureShowTimer::OnDisable() {
    GameTimerEvents::OnLevelTimeInSeconds.RemoveListener(this,
                                                         &FeatureShowTimer::OnLevelTimeInSeconds);
}

void FeatureShowTimer::OnLevelTimeInSeconds(int seconds) {
    if (!_isActive || seconds < _showTime) return;
    // Disarmed before the call, so a wait started by the callback is not switched off again.
    _isActive = false;
    // A copy: the callback may start a new wait, which replaces the stored one.
    auto callBack = _callBack;
    if (callBack) callBack();
}

}  // namespace Game::Features
