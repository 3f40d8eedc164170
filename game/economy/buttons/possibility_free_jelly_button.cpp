/*
 * Runs the free-jelly offer on screen: it picks a kind, shows its picture, counts its time down
 * and hands the jelly over. PossibilityFreeJelly supplies the kind and the seconds, while
 * JellyPrices and JellyTray tell whether the group fits. Show starts the cycle, and ReShow renews
 * the offer each time Update finds the timer run out or GiveReward finishes.
 */
#include "game/economy/buttons/possibility_free_jelly_button.h"

#include "game/economy/buttons/possibility_free_jelly.h"
#include "game/economy/jelly_market.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace Game {

void PossibilityFreeJellyButton::InstanceAwake() {
    if (mainButtonGo) mainButtonGo->SetActive(false);
}

void PossibilityFreeJellyButton::Start() {
    const auto* offer = PossibilityFreeJelly::Instance();
    if (offer && offer->IsInitialized()) Show();
}

void PossibilityFreeJellyButton::Show() {
    if (mainButtonGo) mainButtonGo->SetActive(true);
    ReShow();
    // Update waits for this flag. Without it, the timer's initial 0 would count as run out in the
    // first frame.
    _isShowing = true;
}

void PossibilityFreeJellyButton::ReShow() {
    const auto* offer = PossibilityFreeJelly::Instance();
    _levelingIndex = offer ? offer->GetIndex() : 1;
    // GetIndex gives at least 1, so this cannot go below 0. With three sprites, index 3 uses entry
    // 2 and index 4 falls through to the level's own picture.
    const size_t sprite = size_t(_levelingIndex - 1);
    if (iconImage) {
        if (sprite < jellySprites.size())
            iconImage->texture = jellySprites[sprite];
        else if (const auto* leveling = JellyPrices::Instance())
            iconImage->texture = leveling->GetSprite(_levelingIndex, 0);  // the level's own look
    }
    // Must follow the choice of _levelingIndex, which decides the length of the new countdown.
    ResetTimer();
}

void PossibilityFreeJellyButton::ResetTimer() {
    const auto* offer = PossibilityFreeJelly::Instance();
    _timer = float(offer ? offer->RemoteFrequency(_levelingIndex)
                         : PossibilityFreeJelly::kFallbackFrequency);
    if (timerSlider) {
        // The slider starts full and empties: a 30-second offer gives a range of 0 to 30 and a
        // value of 30.
        timerSlider->SetRange(0.f, _timer);
        timerSlider->SetValue(_timer);
    }
}

void PossibilityFreeJellyButton::Update() {
    if (!_isShowing) return;
    // The offer steps aside while the tray has no room to show the jelly it would give.
    if (mainButtonGo) {
        const auto* groups = JellyTray::Instance();
        const auto* leveling = JellyPrices::Instance();
        // If the tray or the prices are not there to ask, the offer counts as fitting and stays
        // visible.
        const bool fits = !groups || !leveling ||
                          groups->HasRoomToShow(leveling->GetGroupPopulation(_levelingIndex));
        if (mainButtonGo->activeSelf() != fits) mainButtonGo->SetActive(fits);
    }
    // The countdown also runs while the button is hidden, so a different kind may be on offer when
    // it returns.
    _timer -= Engine::Time::deltaTime();
    if (timerSlider) timerSlider->SetValue(_timer);
    if (_timer <= 0.f) ReShow();
}

void PossibilityFreeJellyButton::GiveReward() {
    auto* groups = JellyTray::Instance();
    const auto* leveling = JellyPrices::Instance();
    if (groups && leveling) {
        // The offer hides while the jelly would not fit, so this only refuses a tray that
        // filled up during the video.
        const int population = leveling->GetGroupPopulation(_levelingIndex);
        if (groups->HasRoomToShow(population))
            groups->GiveLevelingGroup(_levelingIndex);
        else
            Engine::Log::Warning("The free jelly does not fit into the full tray");
    }
    // Comes last because it replaces _levelingIndex, which the gift above still needs.
    ReShow();
}

}  // namespace Game
