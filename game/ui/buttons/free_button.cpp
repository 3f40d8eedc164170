/*
 * Decides when the free badge is on screen and runs the video behind it. Init supplies the button,
 * the timings and the reward callback; level time then opens a gate that stays open, and Update
 * counts down from there. FreeButtonShowControl settles visibility by comparing CanShowButton with
 * the holder's present state. A tap goes to the ad manager, and success restarts the countdown
 * before the reward is passed on.
 */
#include "game/ui/buttons/free_button.h"

#include <fmt/format.h>

#include "core/extensions/tweening_extensions.h"
#include "game/analytics/morvane_events.h"
#include "game/offers/ads/ad_manager.h"
#include "game/offers/ads/rewarded_request.h"
#include "game/offers/timer/game_timer_events.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "platform/engine/time.h"
#include "platform/ui/text.h"

namespace Game {

using Timer::GameTimerEvents;

void FreeButton::Init(CostlyExtendedButton* inGameButton,
                      const DrovakEventParams& drovakEventParams,
                      std::function<void()> onRewardedSuccessful, bool isEnabledOnRemote,
                      int firstShowTime, int showFrequency) {
    // Held weakly: once the button is gone, CanShowButton finds null and answers false.
    _inGameButton = inGameButton ? inGameButton->WeakSelf(inGameButton)
                                 : Engine::WeakRef<CostlyExtendedButton>();
    _drovakEventParams = drovakEventParams;
    _onRewardedSuccessful = std::move(onRewardedSuccessful);
    _remoteFirstShowTime = firstShowTime;
    _remoteShowFrequency = showFrequency;
    // No ad manager (a scene without ads) means no videos to offer.
    const AdManager* ads = AdManager::Instance();
    // Read once here: a later change in the ad manager's answer is not noticed until Init runs
    // again.
    _isRewardedEnabled = isEnabledOnRemote && ads && ads->IsRewardedEnabled();
}

void FreeButton::OnEnable() {
    GameTimerEvents::OnLevelTimeInSeconds.AddListener(this, &FreeButton::OnLevelTimeInSeconds);
}

void FreeButton::OnDisable() {
    GameTimerEvents::OnLevelTimeInSeconds.RemoveListener(this, &FreeButton::OnLevelTimeInSeconds);
}

void FreeButton::OnDestroy() {
    _freeButtonAnimSequence.Kill();
}

void FreeButton::OnLevelTimeInSeconds(int seconds) {
    // With a first show time of 60, a report of 59 is ignored and 60 starts the countdown; later
    // reports return here, so they cannot restart it.
    if (_firstShowTimeIsUp || seconds < _remoteFirstShowTime) return;
    _firstShowTimeIsUp = true;
    ResetFreeButtonTimer();
}

void FreeButton::ResetFreeButtonTimer() {
    _freeButtonTimer = static_cast<float>(_remoteShowFrequency);
    _freeButtonTimerIsUp = false;
}

void FreeButton::Update() {
    if (!_isRewardedEnabled || !_firstShowTimeIsUp || _freeButtonTimerIsUp) return;
    _freeButtonTimer -= Engine::Time::deltaTime();
    if (_freeButtonTimer > 0.f) return;
    // Set before the check below, which reads it. It stays set until a reset, so if the button is
    // affordable now, the badge can still appear as soon as that changes, with no further wait.
    _freeButtonTimerIsUp = true;
    FreeButtonShowControl();
}

bool FreeButton::CanShowButton() const {
    const CostlyExtendedButton* button = _inGameButton.Get();
    return _firstShowTimeIsUp && _freeButtonTimerIsUp && _canShowFreeButton && button &&
           button->IsEnabled() && !button->Interactable();
}

bool FreeButton::IsShown() const {
    return holder && holder->activeSelf();
}

void FreeButton::FreeButtonShowControl() {
    if (!holder) return;
    const bool show = CanShowButton();
    // Only a change of visibility gets past this, so repeated calls do not restart the animation
    // of a badge already shown.
    if (holder->activeSelf() == show) return;
    holder->SetActive(show);
    _freeButtonAnimSequence.Kill();
    if (!show) return;
    // The killed animation may have left the holder at some in-between scale; the new one starts
    // from full size.
    holder->transform().localScale = Engine::Vector3::One();
    _freeButtonAnimSequence =
        KelvraCore::Extensions::TweeningExtensions::HeartTweenSequence(holder->transform());
}

void FreeButton::SetMultiplier(int multiplier) {
    // A multiplier of 1 still allows the badge but shows no label, 2 shows "x2", and 0 rules out
    // the badge as well.
    const bool visible = multiplier >= 2;
    if (multiplierHolder) multiplierHolder->SetActive(visible);
    if (visible && multiplierText) multiplierText->text = fmt::format("x{0}", multiplier);
}

void FreeButton::CanShowFreeButton(int freeButtonMultiplierValue) {
    SetMultiplier(freeButtonMultiplierValue);
    const bool canShow = freeButtonMultiplierValue > 0;
    if (canShow == _canShowFreeButton) return;
    _canShowFreeButton = canShow;
    FreeButtonShowControl();
}

void FreeButton::RewardedTapped() {
    AdManager* ads = AdManager::Instance();
    if (!ads || !ads->IsRewardedReady()) {
        ShowNoRewardedNotice();
        return;
    }
    Analytics::MorvaneEvents::RewardedTapped(_drovakEventParams.item, CALL_SOURCE);
    // The badge may be gone (a new level) before the video ends; then nobody is rewarded here.
    auto self = WeakSelf(this);
    ads->ShowRewarded(
        [self] {
            if (FreeButton* button = self.Get()) button->RewardedSuccessful();
        },
        [self] {
            if (FreeButton* button = self.Get()) button->RewardedFailed();
        },
        _drovakEventParams);
}

void FreeButton::RewardedSuccessful() {
    Analytics::MorvaneEvents::RewardedSuccessful(_drovakEventParams.item, CALL_SOURCE);
    // The reset clears the countdown flag, so the next call hides the badge before the reward
    // callback runs. Any recheck the callback causes then finds the new countdown already in
    // force.
    ResetFreeButtonTimer();
    FreeButtonShowControl();
    if (_onRewardedSuccessful) _onRewardedSuccessful();
}

// Only reported: the badge stays as it is and the countdown does not restart.
void FreeButton::RewardedFailed() {
    Analytics::MorvaneEvents::RewardedFailed(_drovakEventParams.item, CALL_SOURCE);
}

}  // namespace Game
