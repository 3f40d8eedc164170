#pragma once

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/features/feature_recipe.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"

namespace Game::Features {

// The (level, groups) pieces listed under `key` in one authored recipe. A missing list is empty,
// except a wish list, which must be there and wish for at least one group a piece. A list that
// is not one, or a piece that is not a level and a number of groups, is logged with its place
// (`where`) and refuses the whole list.
std::optional<FeatureRecipeList> ReadRecipePieces(const Engine::Resources::Json& recipe,
                                                  const char* key, const std::string& where,
                                                  bool isWish);

// A feature's authored recipes from their data file, or its built-in ones (with a logged
// reason) when the file is missing or cannot be read. `Recipes` gives FromJson and BuiltIn.
template <class Recipes, class Recipe = typename decltype(Recipes::BuiltIn())::value_type>
std::vector<Recipe> LoadRecipesFile(const Engine::Resources& resources, const std::string& path,
                                    std::string_view what, std::string_view fallback) {
    if (!resources.HasData(path)) {
        Engine::Log::Error(
            fmt::format("{0} ({1}) are missing; {2} are used", what, path, fallback));
        return Recipes::BuiltIn();
    }
    try {
        return Recipes::FromJson(resources.LoadData(path), path);
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("{0} ({1}) cannot be read ({2}); {3} are used", what, path,
                                       error.what(), fallback));
        return Recipes::BuiltIn();
    }
}

}  // namespace Game::Features
