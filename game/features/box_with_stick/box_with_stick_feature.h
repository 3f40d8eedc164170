#pragma once

#include <memory>
#include <vector>

#include "core/remote/remote_params.h"
#include "core/singleton/singleton.h"
#include "game/features/box_with_stick/box_with_stick_feature_save.h"
#include "game/features/feature_recipe.h"
#include "game/features/gift_feature.h"
#include "platform/engine/sequence.h"
#include "platform/tween/tween.h"

namespace Engine {
class CircleCollider;
}

namespace Game::Features {

class ChestLook;

// The chest on a stick of its levels. The stick hangs from a pivot at the tray's top-left corner;
// every sold group makes it longer and it slowly pulls itself back up. Once it is long enough the
// chest wiggles: the player grabs it and swings it sideways around the pivot, and a swing far
// enough up at that length opens it. The chest gives its recipe's gifts (free ones, or bigger
// ones for a video, through its pop-up), the stick goes back to its shortest and the next recipe
// waits inside. Only the recipe index is kept across restarts.
class BoxWithStickFeature : public Singleton<BoxWithStickFeature>, public GiftFeature {
public:
    using Singleton<BoxWithStickFeature>::Instance;

    static constexpr float MAX_STICK_LENGTH = 11.75f;
    static constexpr float MIN_CHEST_OPEN_STICK_LENGHT = 10.75f;
    static constexpr float MIN_PIVOT_ANGLE = -5.f;  // degrees
    static constexpr float MAX_PIVOT_ANGLE = 75.f;
    static constexpr float MIN_CHEST_OPEN_PIVOT_ANGLE = 70.f;
    // The pop-up comes a moment after the lid flies open, so the player sees it.
    static constexpr float POP_UP_DELAY = 0.1f;
    // The chest's grab radius at the area's first step, in world units.
    static constexpr float CHEST_RADIUS = 1.f;

    // --- authored scene references
    std::vector<BoxWithStickFeatureGiftRecipe> recipes;
    Engine::GameObject* holder = nullptr;   // everything of the feature
    Engine::Transform* pivot = nullptr;     // turns about z
    Engine::Transform* endPoint = nullptr;  // the chest end, at (0, -length, 0) under the pivot
    Engine::Transform* stick = nullptr;     // scaled to (1, length, 1)
    Engine::CircleCollider* chestCollider = nullptr;  // what the finger's ray meets
    ChestLook* chestLook = nullptr;                   // the pictures and the opening's show

    // --- the rules, as plain functions of the values
    // The length after a sale of a group of `population` jellies.
    static float GrownLength(float length, float pullUnitPerAgent, int population, float minLength);
    // The length after `deltaTime` seconds of pulling back up.
    static float RetractedLength(float length, float deltaTime, float upVelocity, float minLength);
    // The pivot's angle when the chest is pulled towards `target` (0 hanging straight down,
    // positive swinging to the right), within the stick's reach.
    static float SwingAngle(Engine::Vector2 pivotPosition, Engine::Vector2 target);
    static bool OpensAt(float angle, float length) {
        return angle >= MIN_CHEST_OPEN_PIVOT_ANGLE && length >= MIN_CHEST_OPEN_STICK_LENGHT;
    }

    // --- what the tutorial and the input read and call
    // World x and y of the chest end.
    Engine::Vector2 ChestPosition() const;
    void MoveBegin();
    void Moving(Engine::Vector3 targetPosition);
    void MoveEnd();

    // --- the gift pop-up's side
    const BoxWithStickFeatureGiftRecipe& GetCurrentRecipe() const { return _currentRecipe; }
    const FeatureRecipeList& ClaimGifts() const override { return _currentRecipe.claimGiftList; }
    const FeatureRecipeList& RewardedGifts() const override {
        return _currentRecipe.rewardedGiftList;
    }
    void GiveClaim() override;
    void GiveReward() override;

    // Replaces the recipes (the developer tools, tests); the chest then holds the saved index's
    // recipe, or the first one when the list is shorter.
    void UseRecipes(std::vector<BoxWithStickFeatureGiftRecipe> newRecipes);

    // --- state, for the input, the built-in player and tests
    bool IsActive() const { return _isActive; }
    bool IsOpened() const { return _success; }
    bool HasInput() const { return _hasInput; }
    bool CanChestBeOpened() const { return _canChestBeOpened; }
    float CurrentStickLength() const { return _currentStickLength; }
    // The pivot's world angle in degrees, and its world x and y.
    float PivotAngle() const;
    Engine::Vector2 PivotPosition() const;
    const BoxWithStickFeatureSave& SaveRecord() const { return *_save; }
    const KelvraCore::Remote::BoxWithStickFeatureRemoteParams& Remote() const { return _remote; }

protected:
    void InstanceAwake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void InstanceDestroy() override;

private:
    void OnAgentGroupAfterSold(int levelingIndex);
    void ApplyLength();
    void CheckOpening();
    void StartWiggle();
    void StopWiggle();
    void PlayWiggle();
    void ResetPivot();
    void Success();
    Engine::Sequence PopUpRoutine();
    void ExecuteGift(const FeatureRecipeList& gifts, const char* type);
    void ResetChest();
    void FollowArea();
    // The saved recipe index, brought into the list (logged when it was not).
    int UsableRecipeIndex();

    KelvraCore::Remote::BoxWithStickFeatureRemoteParams _remote;
    std::unique_ptr<BoxWithStickFeatureSave> _save;
    BoxWithStickFeatureGiftRecipe _currentRecipe;
    float _currentStickLength = 0.f;
    bool _isActive = false;
    bool _success = false;
    bool _hasInput = false;
    bool _canChestBeOpened = false;
    Engine::TweenHandle _rotateTween;
    Engine::TweenHandle _chestCanBeOpenedSequence;
};

}  // namespace Game::Features
