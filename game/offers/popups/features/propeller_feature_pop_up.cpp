/*
 * Offers the propeller's groups for a video, with no free gift beside them. Open shows the current
 * amount; the reward, the refusal and the failed video then each call ClearPopUpOpen if the
 * propeller is still there. Each step looks the propeller up again, since a video's result comes
 * after the window has closed.
 */
#include "game/offers/popups/features/propeller_feature_pop_up.h"

#include <fmt/format.h>

#include "game/offers/popups/features/pop_up_without_feature.h"
#include "platform/engine/log.h"
#include "platform/ui/ui.h"

namespace Game::PopUp {

namespace {
constexpr const char* FEATURE_NAME = "propeller";
}

Features::PropellerGiftSource* PropellerFeaturePopUp::Propeller() const {
    return propeller ? propeller() : nullptr;
}

void PropellerFeaturePopUp::Open() {
    Features::PropellerGiftSource* source = Propeller();
    if (!source) {
        FinishWithoutFeature(*this, FEATURE_NAME);
        return;
    }
    OfferPopUp::Open();
    if (countText) countText->text = fmt::format("+{0}", source->CurrentAddAmount());
}

void PropellerFeaturePopUp::GiveReward() {
    Features::PropellerGiftSource* source = Propeller();
    if (!source) {
        Engine::Log::Error("The propeller is gone: the groups of the watched video are lost.");
        return;
    }
    // The amount is read again here, not kept from Open, and before ClearPopUpOpen runs.
    source->CreateColoringGroups(source->CurrentAddAmount());
    source->ClearPopUpOpen();
}

void PropellerFeaturePopUp::NoThanks() {
    // The base finishes the pop-up first, so the manager may already have opened the next one when
    // ClearPopUpOpen runs.
    OfferPopUp::NoThanks();
    if (Features::PropellerGiftSource* source = Propeller()) source->ClearPopUpOpen();
}

// The offer lapses: no groups, but the next catch may offer again.
void PropellerFeaturePopUp::RewardedFailed() {
    AdPopUp::RewardedFailed();
    if (Features::PropellerGiftSource* source = Propeller()) source->ClearPopUpOpen();
}

}  // namespace Game::PopUp
