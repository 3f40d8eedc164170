/*
 * Builds the list of chest recipes from a JSON asset, with a fixed list to fall back on. FromJson
 * finds the "recipes" array, drops each entry it cannot use with a logged error, and keeps the
 * rest in order. Load hands this type to the shared recipe file loader.
 */
#include "game/features/box_with_stick/box_with_stick_recipes.h"

#include <fmt/format.h>

#include <optional>

#include "game/features/recipes_file.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace Game::Features {

namespace {

using Json = Engine::Resources::Json;

// A count of 0 is a valid piece, so a list can be filled and still give nothing: counts 0 and 0
// give false, 0 and 2 give true.
bool GivesSomething(const FeatureRecipeList& list) {
    for (const FeatureRecipePiece& piece : list)
        if (piece.count > 0) return true;
    return false;
}

}  // namespace

// Each entry holds the claim list first and the rewarded list second, the order FromJson also
// builds.
std::vector<BoxWithStickFeatureGiftRecipe> BoxWithStickRecipes::BuiltIn() {
    // Opening a chest takes a run of sales, so even the free gift is a group the player would
    // need several merges for; the video roughly doubles it.
    return {
        {{{2, 1}}, {{3, 1}, {1, 1}}}, {{{1, 2}}, {{3, 1}, {2, 1}}}, {{{2, 1}, {1, 1}}, {{4, 1}}},
        {{{3, 1}}, {{4, 1}, {2, 1}}}, {{{2, 2}}, {{4, 1}, {3, 1}}},
    };
}

std::vector<BoxWithStickFeatureGiftRecipe> BoxWithStickRecipes::FromJson(const Json& json,
                                                                         const std::string& path) {
    const Json* list = nullptr;
    if (json.is_object()) {
        const auto it = json.find("recipes");
        if (it != json.end() && it->is_array()) list = &*it;
    }
    if (!list) {
        Engine::Log::Error(fmt::format(
            "Chest recipes ({0}) hold no \"recipes\" list; the built-in chests are used", path));
        return BuiltIn();
    }
    std::vector<BoxWithStickFeatureGiftRecipe> recipes;
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        // The place in the log is the asset's index, not the result's: when entry 1 is left out,
        // entry 2 is still reported as 2 but lands at index 1.
        const std::string where = fmt::format("Chest recipe {0} ({1})", i, path);
        if (!entry.is_object()) {
            Engine::Log::Error(where + " is not an object; the chest is left out");
            continue;
        }
        auto claim = ReadRecipePieces(entry, "claimGiftList", where, false);
        auto rewarded = ReadRecipePieces(entry, "rewardedGiftList", where, false);
        if (!claim || !rewarded) {
            Engine::Log::Error(where + " is left out");
            continue;
        }
        // One empty side is accepted; only a chest with nothing on both sides is dropped.
        if (!GivesSomething(*claim) && !GivesSomething(*rewarded)) {
            Engine::Log::Error(where + " gives nothing; the chest is left out");
            continue;
        }
        recipes.push_back({std::move(*claim), std::move(*rewarded)});
    }
    // Keeps the result from ever being empty, so a caller can rely on a first recipe.
    if (recipes.empty()) {
        Engine::Log::Error(fmt::format(
            "Chest recipes ({0}) hold no usable chest; the built-in chests are used", path));
        return BuiltIn();
    }
    return recipes;
}

std::vector<BoxWithStickFeatureGiftRecipe> BoxWithStickRecipes::Load(
    const Engine::Resources& resources, const std::string& path) {
    return LoadRecipesFile<BoxWithStickRecipes>(resources, path, "Chest recipes",
                                                "the built-in chests");
}

}  // namespace Game::Features
