#include "game/features/box_with_stick/box_with_stick_recipes.h"

#include <fmt/format.h>

#include <optional>

#include "game/features/recipes_file.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace Game::Features {

namespace {

using Json = Engine::Resources::Json;

std::optional<FeatureRecipeList> ReadList(const Json& recipe, const char* key,
                                          const std::string& where) {
    const auto it = recipe.find(key);
    if (it == recipe.end()) return FeatureRecipeList{};
    if (!it->is_array()) {
        Engine::Log::Error(fmt::format("{0}: \"{1}\" is not a list", where, key));
        return std::nullopt;
    }
    FeatureRecipeList list;
    for (const Json& piece : *it) {
        const bool wellFormed =
            piece.is_object() && piece.contains("levelingIndex") && piece.contains("count") &&
            piece["levelingIndex"].is_number_integer() && piece["count"].is_number_integer();
        const int64_t level = wellFormed ? piece["levelingIndex"].get<int64_t>() : -1;
        const int64_t count = wellFormed ? piece["count"].get<int64_t>() : -1;
        if (level < 0 || level > 1000 || count < 0 || count > 1000) {
            Engine::Log::Error(
                fmt::format("{0}: \"{1}\" holds {2}, which is not a level and a number of groups",
                            where, key, Engine::Json::Dump(piece)));
            return std::nullopt;
        }
        list.push_back({static_cast<int32_t>(level), static_cast<int32_t>(count)});
    }
    return list;
}

bool GivesSomething(const FeatureRecipeList& list) {
    for (const FeatureRecipePiece& piece : list)
        if (piece.count > 0) return true;
    return false;
}

}  // namespace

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
        const std::string where = fmt::format("Chest recipe {0} ({1})", i, path);
        if (!entry.is_object()) {
            Engine::Log::Error(where + " is not an object; the chest is left out");
            continue;
        }
        auto claim = ReadList(entry, "claimGiftList", where);
        auto rewarded = ReadList(entry, "rewardedGiftList", where);
        if (!claim || !rewarded) {
            Engine::Log::Error(where + " is left out");
            continue;
        }
        if (!GivesSomething(*claim) && !GivesSomething(*rewarded)) {
            Engine::Log::Error(where + " gives nothing; the chest is left out");
            continue;
        }
        recipes.push_back({std::move(*claim), std::move(*rewarded)});
    }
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
