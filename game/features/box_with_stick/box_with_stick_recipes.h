#pragma once

#include <string>
#include <vector>

#include "game/features/feature_recipe.h"
#include "platform/engine/resources.h"

namespace Game::Features {

// What the chest holds, opening after opening, authored as a data asset: {"recipes":
// [{"claimGiftList": [...], "rewardedGiftList": [...]}, ...]}, each piece {"levelingIndex": l,
// "count": n}.
struct BoxWithStickRecipes {
    static constexpr const char* kResourcePath = "_Kelvra/Features/BoxWithStickRecipes";

    // The chests a level gives when the asset is missing or holds no usable chest.
    static std::vector<BoxWithStickFeatureGiftRecipe> BuiltIn();

    // The usable chests of the asset, in order. A chest that gives nothing at all, or with a
    // piece that is not two whole numbers (level 0 or more, count 0 or more), is left out,
    // logged with its place; when nothing usable is left the built-in chests are used, logged.
    static std::vector<BoxWithStickFeatureGiftRecipe> FromJson(
        const Engine::Resources::Json& json, const std::string& path = kResourcePath);
    // The asset at path, or the built-in chests when it is missing or damaged (logged).
    static std::vector<BoxWithStickFeatureGiftRecipe> Load(const Engine::Resources& resources,
                                                           const std::string& path = kResourcePath);
};

}  // namespace Game::Features
