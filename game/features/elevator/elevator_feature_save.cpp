/*
 * Writes the elevator's progress into its level record. Fields that belong together are changed
 * before a single Save(), so a stored record never pairs a new recipe with the old wish's count.
 * Ranges are not checked here; ElevatorFeature repairs the indices when it resumes a ride.
 */
#include "game/features/elevator/elevator_feature_save.h"

#include "core/save/feature_save_impl.h"

// Emits the base template's members here, so the arguments must match the base class in the
// header.
template class KelvraCore::Save::FeatureSave<Game::Features::ElevatorFeatureSaveData,
                                             KelvraCore::Save::SaveKeys::ElevatorFeature>;

namespace Game::Features {

ElevatorFeatureSaveData ElevatorFeatureSave::Defaults(
    const KelvraCore::Remote::ElevatorFeatureRemoteParams& remote) {
    ElevatorFeatureSaveData data;
    // The recipe index stays -1, so the first ride steps to recipe 0.
    data.timerEndsAt = remote.failedShowTime;
    data.elevatorEndsAt = static_cast<float>(remote.moveDuration);
    return data;
}

ElevatorFeatureSave::ElevatorFeatureSave(
    KelvraCore::Save::SaveParams params,
    const KelvraCore::Remote::ElevatorFeatureRemoteParams& remote)
    : FeatureSave(Defaults(remote), std::move(params)) {}

void ElevatorFeatureSave::SetTimer(int32_t timerEndsAt, ElevatorState state) {
    _saveData.timerEndsAt = timerEndsAt;
    _saveData.state = state;
    Save();
}

// State and colour are left as they were; the caller sets them next.
void ElevatorFeatureSave::SetNewData(int32_t recipeIndex, float elevatorEndsAt) {
    _saveData.recipeIndex = recipeIndex;
    _saveData.elevatorEndsAt = elevatorEndsAt;
    _saveData.wishIndex = 0;
    _saveData.collectedCount = 0;
    Save();
}

void ElevatorFeatureSave::SetState(ElevatorState state) {
    _saveData.state = state;
    Save();
}

// Unlike SetNewData, this keeps the wish and its count.
void ElevatorFeatureSave::SetRecipeIndex(int32_t recipeIndex) {
    _saveData.recipeIndex = recipeIndex;
    Save();
}

// Takes the level second at which the ride ends, not a length.
void ElevatorFeatureSave::SetCurrentElevatorMoveDuration(float elevatorEndsAt) {
    _saveData.elevatorEndsAt = elevatorEndsAt;
    Save();
}

void ElevatorFeatureSave::SetNewWishIndex(int32_t wishIndex) {
    _saveData.wishIndex = wishIndex;
    _saveData.collectedCount = 0;
    Save();
}

void ElevatorFeatureSave::SetColoringIndex(int32_t coloringIndex) {
    _saveData.coloringIndex = coloringIndex;
    Save();
}

void ElevatorFeatureSave::SetCurrentCollectCount(int32_t count) {
    _saveData.collectedCount = count;
    Save();
}

}  // namespace Game::Features
