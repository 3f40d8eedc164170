/*
 * Drives the wheel button as a small state machine over play time. Start restores the saved state,
 * end time and free-spin flag from the manager, then waits for the first opening, shows the button
 * or reopens the wheel. Game-time ticks lead to OpenPopUp, and the pop-up is expected to answer
 * with PopUpDone or PopUpClosed, which bring the button back. Ticks are heard only while a
 * countdown or the first opening is pending, and _isRunning blocks these three methods until Start
 * has accepted the offer.
 */
#include "game/offers/spin_the_wheel/spin_the_wheel_offer.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/offers/ads/ad_manager.h"
#include "game/offers/popups/pop_up_manager.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_manager.h"
#include "game/offers/timer/game_timer.h"
#include "game/offers/timer/game_timer_events.h"
#include "platform/engine/log.h"
#include "platform/ui/text.h"

namespace Game::SpinTheWheel {

using PopUp::PopUpKeys;
using PopUp::PopUpManager;
using Timer::GameTimerEvents;

std::string SpinTheWheelOffer::RemainingTimeText(int seconds) {
    // Minutes wrap at the hour: 3725 seconds are 62 minutes and 5 seconds, shown as "02:05".
    const int left = std::max(seconds, 0);
    return fmt::format("{0:02}:{1:02}", (left / 60) % 60, left % 60);
}

int SpinTheWheelOffer::Now() {
    const Timer::GameTimer* timer = Timer::GameTimer::Instance();
    return timer ? timer->GameTimeInSeconds() : 0;
}

void SpinTheWheelOffer::InstanceAwake() {
    if (holder) holder->SetActive(false);
}

void SpinTheWheelOffer::Start() {
    if (holder) holder->SetActive(false);  // also when the faces were set after creation
    const SpinTheWheelOfferManager* manager = SpinTheWheelOfferManager::Instance();
    const AdManager* ads = AdManager::Instance();
    if (!manager) {
        Engine::Log::Error(
            "SpinTheWheelOffer: the scene has no SpinTheWheelOfferManager; no wheel");
        return;
    }
    if (!Timer::GameTimer::Instance())
        Engine::Log::Error("SpinTheWheelOffer: no game timer; the wheel never comes round");
    // The wheel pays through videos as much as freely: without them it is not offered at all.
    if (!manager->IsEnabled() || !ads || !ads->IsRewardedEnabled()) return;
    // Set before the switch below, because OpenPopUp returns at once while it is false.
    _isRunning = true;
    _offerState = OfferState(manager->OfferState());
    _endTime = manager->GetTimer();
    IsTimeEnd = manager->GetIsTimeEnd();
    switch (_offerState) {
        case OfferState::FirstShow:
            Listen();
            break;
        case OfferState::Timer:
            SetTimerOrNot();
            break;
        case OfferState::PopUp:
            OpenPopUp();
            break;
    }
}

void SpinTheWheelOffer::OnDisable() {
    StopListening();
}

void SpinTheWheelOffer::Listen() {
    // PopUpDone and SetTimerOrNot can both ask to listen; the flag keeps the handler from being
    // added twice.
    if (_listening) return;
    _listening = true;
    GameTimerEvents::OnGameTimeInSeconds.AddListener(this, &SpinTheWheelOffer::OnGameTimeInSeconds);
}

void SpinTheWheelOffer::StopListening() {
    if (!_listening) return;
    _listening = false;
    GameTimerEvents::OnGameTimeInSeconds.RemoveListener(this,
                                                        &SpinTheWheelOffer::OnGameTimeInSeconds);
}

void SpinTheWheelOffer::ShowTimerText(int now) {
    if (timerText) timerText->text = RemainingTimeText(_endTime - now);
}

void SpinTheWheelOffer::SetTimerOrNot() {
    // A free spin that is due needs no more ticks: the button stays on its ready face until it is
    // tapped.
    if (!IsTimeEnd) {
        ShowTimerText(Now());
        Listen();
    }
    if (timerHolder) timerHolder->SetActive(!IsTimeEnd);
    if (normalHolder) normalHolder->SetActive(IsTimeEnd);
    if (holder) holder->SetActive(true);
}

void SpinTheWheelOffer::OnGameTimeInSeconds(int seconds) {
    if (_offerState == OfferState::PopUp) return;
    if (_offerState == OfferState::Timer) ShowTimerText(seconds);
    // One test serves both the first opening and later countdowns. With _endTime at 600, the tick
    // at 600 opens the wheel, and so does a jump from 598 to 605.
    if (_endTime - seconds <= 0) {
        // Set before OpenPopUp, which saves the flag along with the new state.
        IsTimeEnd = true;
        OpenPopUp();
    }
}

void SpinTheWheelOffer::OpenPopUp() {
    if (!_isRunning) return;
    PopUpManager* popUps = PopUpManager::Instance();
    if (!popUps || !popUps->Find(PopUpKeys::SpinTheWheelOffer)) {
        // Nobody could ever close a wheel that is not there: the button keeps its offer instead.
        Engine::Log::Error("SpinTheWheelOffer: the scene has no wheel pop-up; it is not opened");
        // Stops a due wheel from trying, and logging, again on each tick. SetTimerOrNot listens
        // again if the countdown is still running.
        StopListening();
        _offerState = OfferState::Timer;
        SaveState();
        SetTimerOrNot();
        return;
    }
    if (holder) holder->SetActive(false);
    StopListening();
    _offerState = OfferState::PopUp;
    SaveState();
    popUps->OpenPopUp(PopUpKeys::SpinTheWheelOffer, false);
}

void SpinTheWheelOffer::PopUpDone() {
    if (!_isRunning) return;
    IsTimeEnd = false;
    _offerState = OfferState::Timer;
    SaveState();
    if (SpinTheWheelOfferManager* manager = SpinTheWheelOfferManager::Instance()) {
        const int now = Now();
        // The end is a point in play time, not a duration: a claim at 900 with a frequency of 300
        // gives 1200, and ticks are compared with that.
        _endTime = now + manager->GetFrequency();
        manager->SetTimer(_endTime);
        ShowTimerText(now);
    }
    Listen();
    if (normalHolder) normalHolder->SetActive(false);
    if (timerHolder) timerHolder->SetActive(true);
    if (holder) holder->SetActive(true);
}

void SpinTheWheelOffer::PopUpClosed() {
    if (!_isRunning) return;
    _offerState = OfferState::Timer;
    SaveState();
    // _endTime is left as it was. If it passed while the wheel was open for a spin by video, the
    // next tick makes the free spin due and opens the wheel again.
    SetTimerOrNot();
}

void SpinTheWheelOffer::SaveState() {
    // The flag and the state go to the manager in one call; the end time is stored separately
    // through SetTimer.
    if (SpinTheWheelOfferManager* manager = SpinTheWheelOfferManager::Instance())
        manager->SetIsTimeEnd(IsTimeEnd, int32_t(_offerState));
}

}  // namespace Game::SpinTheWheel
