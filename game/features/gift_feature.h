#pragma once

#include "game/features/feature_recipe.h"

namespace Game::Features {

// A feature that ends with a gift pop-up (the elevator, the chest): the two gift lists of its
// current recipe, and the two ways the pop-up can end.
class GiftFeature {
public:
    virtual ~GiftFeature() = default;
    virtual const FeatureRecipeList& ClaimGifts() const = 0;
    virtual const FeatureRecipeList& RewardedGifts() const = 0;
    virtual void GiveClaim() = 0;
    virtual void GiveReward() = 0;
};

// The propeller's side of its pop-up: how many groups a video adds now, the adding, and the
// flag that keeps a second pop-up from opening while one is up.
class PropellerGiftSource {
public:
    virtual ~PropellerGiftSource() = default;
    virtual int CurrentAddAmount() const = 0;
    virtual void CreateColoringGroups(int count) = 0;
    virtual void ClearPopUpOpen() = 0;
};

}  // namespace Game::Features
