/*
 * Turns the elevator's JSON into a list of rides, with a fixed set to fall back on. Load hands the
 * asset to the shared recipe file loader, with this struct as its template argument. FromJson
 * checks the shape, reads the three lists of each entry through ReadList and keeps an entry only
 * if all three could be read. Its result holds at least one ride, since an empty one is swapped
 * for BuiltIn.
 */
#include "game/features/elevator/elevator_recipes.h"

#include <fmt/format.h>

#include <optional>

#include "game/features/recipes_file.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace Game::Features {

namespace {

using Json = Engine::Resources::Json;

// Gives the nested braces in BuiltIn a type to convert to: {{0, 2}, {1, 1}} becomes two pieces,
// two groups of level 0 and one of level 1.
FeatureRecipeList Pieces(std::initializer_list<FeatureRecipePiece> pieces) {
    return pieces;
}

std::optional<FeatureRecipeList> ReadList(const Json& recipe, const char* key,
                                          const std::string& where, bool isWish) {
    auto list = ReadRecipePieces(recipe, key, where, isWish);
    if (!list) return list;
    // Only a wish is refused for being empty; an empty gift list is passed on as it was read.
    if (isWish && list->empty()) {
        Engine::Log::Error(fmt::format("{0} wishes for nothing", where));
        return std::nullopt;
    }
    return list;
}

}  // namespace

std::vector<ElevatorFeatureRecipe> ElevatorRecipes::BuiltIn() {
    // The first ride comes seconds into the level: two basic groups, which anyone has or can
    // buy, and which leave room on a small tray for the gift.
    return {
        {Pieces({{0, 2}}), Pieces({{1, 1}}), Pieces({{2, 1}})},
        {Pieces({{0, 2}, {1, 1}}), Pieces({{1, 2}}), Pieces({{3, 1}})},
        {Pieces({{1, 2}}), Pieces({{2, 1}}), Pieces({{3, 1}, {1, 1}})},
        {Pieces({{0, 3}, {0, 2}}), Pieces({{2, 1}, {1, 1}}), Pieces({{3, 1}, {2, 1}})},
        {Pieces({{2, 1}, {0, 2}}), Pieces({{2, 1}, {1, 1}}), Pieces({{3, 2}})},
    };
}

std::vector<ElevatorFeatureRecipe> ElevatorRecipes::FromJson(const Json& json,
                                                             const std::string& path) {
    std::vector<ElevatorFeatureRecipe> recipes;
    const Json* list = nullptr;
    if (json.is_object()) {
        const auto it = json.find("recipes");
        if (it != json.end() && it->is_array()) list = &*it;
    }
    if (!list) {
        Engine::Log::Error(fmt::format(
            "Elevator recipes ({0}) hold no \"recipes\" list; the built-in rides are used", path));
        return BuiltIn();
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        // The number is the entry's place in the asset, counting the ones left out: with entry 0
        // refused, the first ride kept is still logged as 1.
        const std::string where = fmt::format("Elevator recipe {0} ({1})", i, path);
        if (!entry.is_object()) {
            Engine::Log::Error(where + " is not an object; the ride is left out");
            continue;
        }
        auto wishes = ReadList(entry, "wishList", where, true);
        auto claim = ReadList(entry, "claimGiftList", where, false);
        auto rewarded = ReadList(entry, "rewardedGiftList", where, false);
        // The three lists are read before they are judged, so a bad wish does not keep the gift
        // lists from being checked too.
        if (!wishes || !claim || !rewarded) {
            Engine::Log::Error(where + " is left out");
            continue;
        }
        recipes.push_back({std::move(*wishes), std::move(*claim), std::move(*rewarded)});
    }
    // An empty "recipes" array ends up here as well, not just one whose entries were refused.
    if (recipes.empty()) {
        Engine::Log::Error(fmt::format(
            "Elevator recipes ({0}) hold no usable ride; the built-in rides are used", path));
        return BuiltIn();
    }
    return recipes;
}

std::vector<ElevatorFeatureRecipe> ElevatorRecipes::Load(const Engine::Resources& resources,
                                                         const std::string& path) {
    return LoadRecipesFile<ElevatorRecipes>(resources, path, "Elevator recipes",
                                            "the built-in rides");
}

}  // namespace Game::Features
