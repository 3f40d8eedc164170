/*
 * Turns one list of an authored JSON recipe into level and count pairs, all or nothing. Whatever
 * is refused is logged first and then returned as nullopt, so a caller can tell a bad list from an
 * absent or empty one, which gives an empty list.
 */
#include "game/features/recipes_file.h"

#include <fmt/format.h>

#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace Game::Features {

std::optional<FeatureRecipeList> ReadRecipePieces(const Engine::Resources::Json& recipe,
                                                  const char* key, const std::string& where,
                                                  bool isWish) {
    using Json = Engine::Resources::Json;
    const auto it = recipe.find(key);
    if (it == recipe.end()) {
        if (!isWish) return FeatureRecipeList{};  // a recipe may give nothing
        Engine::Log::Error(fmt::format("{0} has no \"{1}\"", where, key));
        return std::nullopt;
    }
    if (!it->is_array()) {
        Engine::Log::Error(fmt::format("{0}: \"{1}\" is not a list", where, key));
        return std::nullopt;
    }
    FeatureRecipeList list;
    for (const Json& piece : *it) {
        const bool wellFormed =
            piece.is_object() && piece.contains("levelingIndex") && piece.contains("count") &&
            piece["levelingIndex"].is_number_integer() && piece["count"].is_number_integer();
        // A malformed piece becomes -1 and fails the range check below along with the out-of-range
        // numbers. Reading 64 bits lets a value such as 5000000000 reach that check unwrapped;
        // after it, the narrowing casts lose nothing.
        const int64_t level = wellFormed ? piece["levelingIndex"].get<int64_t>() : -1;
        const int64_t count = wellFormed ? piece["count"].get<int64_t>() : -1;
        // A count of 0 passes in a list of gifts but not in a wish.
        if (level < 0 || level > 1000 || count < (isWish ? 1 : 0) || count > 1000) {
            Engine::Log::Error(fmt::format(
                "{0}: \"{1}\" holds {2}, which is not a piece of {3}", where, key,
                Engine::Json::Dump(piece),
                isWish ? "a level and at least one group" : "a level and a number of groups"));
            return std::nullopt;
        }
        list.push_back({static_cast<int32_t>(level), static_cast<int32_t>(count)});
    }
    return list;
}

}  // namespace Game::Features
