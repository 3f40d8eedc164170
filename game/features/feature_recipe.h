#pragma once

#include <cstdint>
#include <vector>

namespace Game::Features {

// One line of a wish or a gift: how many groups of which jelly level. Level 0 is the basic
// jelly, whose groups differ only by colour.
struct FeatureRecipePiece {
    int32_t levelingIndex = 0;
    int32_t count = 0;

    bool operator==(const FeatureRecipePiece&) const = default;
};

using FeatureRecipeList = std::vector<FeatureRecipePiece>;

// One elevator ride: the wishes delivered in order, then the free gifts and the bigger gifts for
// a video.
struct ElevatorFeatureRecipe {
    FeatureRecipeList wishList;
    FeatureRecipeList claimGiftList;
    FeatureRecipeList rewardedGiftList;

    bool operator==(const ElevatorFeatureRecipe&) const = default;
};

// What one opened chest gives: free gifts, and bigger ones for a video.
struct BoxWithStickFeatureGiftRecipe {
    FeatureRecipeList claimGiftList;
    FeatureRecipeList rewardedGiftList;

    bool operator==(const BoxWithStickFeatureGiftRecipe&) const = default;
};

}  // namespace Game::Features
