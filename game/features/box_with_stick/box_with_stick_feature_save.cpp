/*
 * Keeps the chest's recipe index in the save store, starting from a default record and saving on
 * each change.
 */
#include "game/features/box_with_stick/box_with_stick_feature_save.h"

#include "core/save/feature_save_impl.h"

template class KelvraCore::Save::FeatureSave<Game::Features::BoxWithStickFeatureSaveData,
                                             KelvraCore::Save::SaveKeys::BoxWithStickFeature>;

namespace Game::Features {

BoxWithStickFeatureSave::BoxWithStickFeatureSave(
    KelvraCore::Save::SaveParams params, const KelvraCore::Remote::BoxWithStickFeatureRemoteParams&)
    : FeatureSave(BoxWithStickFeatureSaveData{}, std::move(params)) {}

// Stored as given, without a range check; the feature brings it into its recipe list.
void BoxWithStickFeatureSave::SetRecipeIndex(int32_t recipeIndex) {
    _saveData.recipeIndex = recipeIndex;
    Save();
}

}  // namespace Game::Features
