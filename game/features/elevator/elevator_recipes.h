#pragma once

#include <string>
#include <vector>

#include "game/features/feature_recipe.h"
#include "platform/engine/resources.h"

namespace Game::Features {

// The elevator's rides, authored as a data asset: {"recipes": [{"wishList": [...],
// "claimGiftList": [...], "rewardedGiftList": [...]}, ...]}, each piece
// {"levelingIndex": l, "count": n}.
struct ElevatorRecipes {
    static constexpr const char* kResourcePath = "_Kelvra/Features/ElevatorRecipes";

    // The rides a level plays when the asset is missing or holds no usable ride.
    static std::vector<ElevatorFeatureRecipe> BuiltIn();

    // The usable rides of the asset, in order. A ride with no wish, a wish of no group or a piece
    // that is not two whole numbers (level 0 or more, count 0 or more) is left out, logged with
    // its place; when nothing usable is left the built-in rides are used, logged too.
    static std::vector<ElevatorFeatureRecipe> FromJson(const Engine::Resources::Json& json,
                                                       const std::string& path = kResourcePath);
    // The asset at path, or the built-in rides when it is missing or damaged (logged).
    static std::vector<ElevatorFeatureRecipe> Load(const Engine::Resources& resources,
                                                   const std::string& path = kResourcePath);
};

}  // namespace Game::Features
