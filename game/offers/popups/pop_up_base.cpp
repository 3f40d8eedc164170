/*
 * Shows and hides the pop-up's object and passes its end on to the manager.
 */
#include "game/offers/popups/pop_up_base.h"

#include "core/audio/audio_controller.h"
#include "game/analytics/morvane_events.h"
#include "game/offers/popups/pop_up_manager.h"

namespace Game::PopUp {

void PopUpBase::Open() {
    gameObject().SetActive(true);
    KelvraCore::Audio::AudioController::PlaySFX("PopUpOpen");
    Analytics::MorvaneEvents::PopupShown(key);
}

void PopUpBase::Close() {
    gameObject().SetActive(false);
}

void PopUpBase::PopUpDone() {
    // Hidden first, because the manager may open the next pop-up inside its own PopUpDone.
    Close();
    if (PopUpManager* manager = PopUpManager::Instance()) manager->PopUpDone(key);
}

}  // namespace Game::PopUp
