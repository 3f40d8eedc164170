#pragma once

#include <functional>
#include <vector>

#include "game/features/gift_feature.h"
#include "game/offers/popups/ad_pop_up.h"
#include "platform/ui/ui_fwd.h"

namespace Game::Features {

class ElevatorFeaturePopUpGiftPiece;

// Finds the feature a pop-up belongs to; null while the level has none. The scene sets it, so
// the pop-up does not care whether the feature is built before or after it.
using GiftFeatureLookup = std::function<GiftFeature*()>;

// The reward window of a completed feature: its free gifts on the left, the bigger gifts for a
// video on the right. The card grows by one row height for each row of the longer list.
class GiftFeaturePopUp : public PopUp::AdPopUp {
public:
    static constexpr float BASE_HEIGHT = 725.f;
    static constexpr float ROW_HEIGHT = 125.f;

    Engine::UI::RectTransform* popUpRect = nullptr;
    std::vector<ElevatorFeaturePopUpGiftPiece*> leftGiftPieces;   // the claim gifts
    std::vector<ElevatorFeaturePopUpGiftPiece*> rightGiftPieces;  // the rewarded gifts
    GiftFeatureLookup feature;

    // The card's height for gift lists of these lengths.
    static float PopUpHeight(size_t claimCount, size_t rewardedCount);

    void Open() override;
    void Claim();
    void GiveReward() override;
    void RewardedFailed() override;

protected:
    // The feature's name for the log ("elevator").
    virtual const char* FeatureName() const = 0;

private:
    GiftFeature* Feature() const;
    static void FillRows(const std::vector<ElevatorFeaturePopUpGiftPiece*>& rows,
                         const FeatureRecipeList& gifts);
};

// The elevator's window once every wish of a ride is delivered.
class ElevatorFeaturePopUp : public GiftFeaturePopUp {
protected:
    const char* FeatureName() const override { return "elevator"; }
};

// The chest's window once it swings open.
class BoxWithStickFeaturePopUp : public GiftFeaturePopUp {
protected:
    const char* FeatureName() const override { return "chest on a stick"; }
};

}  // namespace Game::Features
