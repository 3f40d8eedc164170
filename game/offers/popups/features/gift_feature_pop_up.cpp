/*
 * Runs a gift window in which both endings pay: Claim gives the free gifts, and a watched video
 * gives the rewarded ones instead. Open sizes the card and fills both columns from the feature's
 * two lists. The feature is looked up again at each step and not kept, because the video's result
 * comes after the tap has closed the window, and the feature may be gone by then.
 */
#include "game/offers/popups/features/gift_feature_pop_up.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/offers/popups/features/elevator_feature_pop_up_gift_piece.h"
#include "game/offers/popups/features/pop_up_without_feature.h"
#include "platform/engine/log.h"
#include "platform/ui/ui.h"

namespace Game::Features {

// Lists of 2 and 3 gifts give 3 * 125 + 725 = 1100; two empty lists leave the bare 725.
float GiftFeaturePopUp::PopUpHeight(size_t claimCount, size_t rewardedCount) {
    return static_cast<float>(std::max(claimCount, rewardedCount)) * ROW_HEIGHT + BASE_HEIGHT;
}

// Calling an empty std::function throws, so a lookup nobody set counts as no feature.
GiftFeature* GiftFeaturePopUp::Feature() const {
    return feature ? feature() : nullptr;
}

void GiftFeaturePopUp::Open() {
    GiftFeature* gifts = Feature();
    if (!gifts) {
        PopUp::FinishWithoutFeature(*this, FeatureName());
        return;
    }
    PopUpBase::Open();
    const FeatureRecipeList& claim = gifts->ClaimGifts();
    const FeatureRecipeList& rewarded = gifts->RewardedGifts();
    if (popUpRect)
        popUpRect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Vertical,
                                             PopUpHeight(claim.size(), rewarded.size()));
    FillRows(leftGiftPieces, claim);
    FillRows(rightGiftPieces, rewarded);
}

// Extra rows hide; extra gifts are still given, only not shown.
void GiftFeaturePopUp::FillRows(const std::vector<ElevatorFeaturePopUpGiftPiece*>& rows,
                                const FeatureRecipeList& gifts) {
    for (size_t i = 0; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        if (i < gifts.size())
            rows[i]->Init(gifts[i].levelingIndex, gifts[i].count);
        else
            rows[i]->Close();
    }
}

void GiftFeaturePopUp::Claim() {
    if (GiftFeature* gifts = Feature())
        gifts->GiveClaim();
    else
        Engine::Log::Error(
            fmt::format("The {0} is gone: its free gifts cannot be given.", FeatureName()));
    PopUpDone();
}

void GiftFeaturePopUp::GiveReward() {
    if (GiftFeature* gifts = Feature())
        gifts->GiveReward();
    else
        Engine::Log::Error(fmt::format(
            "The {0} is gone: the gifts of the watched video cannot be given.", FeatureName()));
}

// A failed or skipped video still earns the free gifts.
void GiftFeaturePopUp::RewardedFailed() {
    AdPopUp::RewardedFailed();
    // The tap has already finished this pop-up, so the manager ignores the PopUpDone inside Claim
    // unless this key is active again.
    Claim();
}

}  // namespace Game::Features
