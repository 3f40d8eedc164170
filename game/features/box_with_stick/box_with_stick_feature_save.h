#pragma once

#include <cstdint>
#include <tuple>

#include "core/remote/remote_params.h"
#include "core/save/feature_save.h"
#include "core/save/save_keys.h"
#include "core/save/save_params.h"
#include "platform/json/fields.h"

namespace Game::Features {

// One level's chest: which recipe the next opening gives. The stick's length and an opening
// whose gift is still pending are not kept.
struct BoxWithStickFeatureSaveData {
    int32_t recipeIndex = 0;

    bool operator==(const BoxWithStickFeatureSaveData&) const = default;
    static constexpr auto JsonFields() {
        using R = BoxWithStickFeatureSaveData;
        using Engine::Json::Field;
        return std::tuple{Field{"recipeIndex", &R::recipeIndex}};
    }
};

// The chest's record in the save store, per level; a new recipe index is stored at once.
class BoxWithStickFeatureSave
    : public KelvraCore::Save::FeatureSave<BoxWithStickFeatureSaveData,
                                           KelvraCore::Save::SaveKeys::BoxWithStickFeature> {
public:
    BoxWithStickFeatureSave(KelvraCore::Save::SaveParams params,
                            const KelvraCore::Remote::BoxWithStickFeatureRemoteParams& remote);

    int32_t RecipeIndex() const { return _saveData.recipeIndex; }
    void SetRecipeIndex(int32_t recipeIndex);
};

}  // namespace Game::Features
