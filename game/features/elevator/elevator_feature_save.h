#pragma once

#include <cstdint>
#include <tuple>

#include "core/remote/remote_params.h"
#include "core/save/feature_save.h"
#include "core/save/save_keys.h"
#include "core/save/save_params.h"
#include "platform/json/fields.h"

namespace Game::Features {

// Where the elevator is in its cycle: waiting for the next ride, riding with a wish, waiting for
// the player's answer to its gift pop-up, or leaving after a delivered recipe.
enum class ElevatorState : int32_t {
    Waiting = 0,
    Moving = 1,
    PopUp = 2,
    Success = 3,
};

// One level's elevator: enough to pick the ride up again after a restart.
struct ElevatorFeatureSaveData {
    ElevatorState state = ElevatorState::Waiting;
    int32_t timerEndsAt = 0;     // level second of the next ride
    float elevatorEndsAt = 0.f;  // level second at which the current ride reaches its end
    int32_t recipeIndex = -1;    // the current or last ride's recipe
    int32_t wishIndex = 0;       // the wish being delivered
    int32_t coloringIndex = -2;  // its colour; -1 for a wish above the basic level
    int32_t collectedCount = 0;  // groups delivered for it

    bool operator==(const ElevatorFeatureSaveData&) const = default;
    static constexpr auto JsonFields() {
        using R = ElevatorFeatureSaveData;
        using Engine::Json::Field;
        return std::tuple{Field{"state", &R::state},
                          Field{"timerEndsAt", &R::timerEndsAt},
                          Field{"elevatorEndsAt", &R::elevatorEndsAt},
                          Field{"recipeIndex", &R::recipeIndex},
                          Field{"wishIndex", &R::wishIndex},
                          Field{"coloringIndex", &R::coloringIndex},
                          Field{"collectedCount", &R::collectedCount}};
    }
};

// The elevator's record in the save store, per level. Every setter stores the record at once,
// so a restart at any moment finds the state that was entered last.
class ElevatorFeatureSave
    : public KelvraCore::Save::FeatureSave<ElevatorFeatureSaveData,
                                           KelvraCore::Save::SaveKeys::ElevatorFeature> {
public:
    // A level's first record times its first ride at the failure pause and its first ride's
    // end at one ride's length.
    ElevatorFeatureSave(KelvraCore::Save::SaveParams params,
                        const KelvraCore::Remote::ElevatorFeatureRemoteParams& remote);

    static ElevatorFeatureSaveData Defaults(
        const KelvraCore::Remote::ElevatorFeatureRemoteParams& remote);

    ElevatorState State() const { return _saveData.state; }
    int32_t TimerEndsAt() const { return _saveData.timerEndsAt; }
    float ElevatorEndsAt() const { return _saveData.elevatorEndsAt; }
    int32_t RecipeIndex() const { return _saveData.recipeIndex; }
    int32_t WishIndex() const { return _saveData.wishIndex; }
    int32_t ColoringIndex() const { return _saveData.coloringIndex; }
    int32_t CollectedCount() const { return _saveData.collectedCount; }

    void SetTimer(int32_t timerEndsAt, ElevatorState state);
    // A new ride: its recipe and end time, from its first wish with nothing delivered.
    void SetNewData(int32_t recipeIndex, float elevatorEndsAt);
    void SetState(ElevatorState state);
    void SetRecipeIndex(int32_t recipeIndex);
    void SetCurrentElevatorMoveDuration(float elevatorEndsAt);
    // The next wish, with nothing delivered for it yet.
    void SetNewWishIndex(int32_t wishIndex);
    void SetColoringIndex(int32_t coloringIndex);
    void SetCurrentCollectCount(int32_t count);
};

}  // namespace Game::Features
