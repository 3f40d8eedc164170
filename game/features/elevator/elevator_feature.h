#pragma once

#include <memory>
#include <vector>

#include "core/remote/remote_params.h"
#include "core/singleton/singleton.h"
#include "game/agents/feature_hooks.h"
#include "game/features/elevator/elevator_feature_save.h"
#include "game/features/feature_recipe.h"
#include "game/features/gift_feature.h"
#include "platform/engine/sequence.h"
#include "platform/tween/tween.h"

namespace Engine {
class BoxCollider;
}

namespace Game::Features {

class ElevatorParts;
class FeatureShowTimer;

// The elevator that replaces the play area's left wall on its levels. Every so often (in level
// play time) its cabin rides slowly up the shaft with a wish: a jelly level, for the basic level
// a colour, and a number of groups. Groups of that look dragged into it are taken in; when every
// wish of the ride's recipe is delivered before the cabin reaches the top, it stops and offers
// the recipe's gifts (free ones, or bigger ones for a video), then leaves quickly. Recipes are
// used in turn. The ride survives a restart: its state, recipe, wish and deliveries are saved
// at every change and its position follows from the level time.
class ElevatorFeature : public Singleton<ElevatorFeature>, public ElevatorHook, public GiftFeature {
public:
    using Singleton<ElevatorFeature>::Instance;

    // --- authored scene references
    std::vector<ElevatorFeatureRecipe> recipes;
    Engine::GameObject* nativeLeftWall = nullptr;  // the ordinary left wall, hidden here
    Engine::GameObject* holder = nullptr;          // everything of the elevator
    Engine::GameObject* elevator = nullptr;        // the cabin
    Engine::Transform* elevatorCollectPoint = nullptr;
    ElevatorParts* elevatorParts = nullptr;
    FeatureShowTimer* showTimer = nullptr;
    Engine::Transform* startPoint = nullptr;  // local positions of the ride, in the cabin's parent
    Engine::Transform* endPoint = nullptr;
    // The shaft's wall that keeps the jellies in while the ordinary wall is hidden, and the
    // marker of its inner face (it follows the area as it grows).
    Engine::BoxCollider* shaftWall = nullptr;
    Engine::Transform* shaftInnerEdge = nullptr;

    // --- what the job controller and the tutorial read
    bool IsElevatorActive() const override { return _isElevatorActive; }
    int CurrentWishLevelingIndex() const override;
    int CurrentWishColoringIndex() const override;
    Engine::Vector2 GetCollectPoint() const override;
    void Collect(AgentGroup& group) override;

    // --- the gift pop-up's side
    const ElevatorFeatureRecipe& GetCurrentRecipe() const { return _currentRecipe; }
    const FeatureRecipeList& ClaimGifts() const override { return _currentRecipe.claimGiftList; }
    const FeatureRecipeList& RewardedGifts() const override {
        return _currentRecipe.rewardedGiftList;
    }
    void GiveClaim() override;
    void GiveReward() override;

    // Whether the elevator rides on this level (the remote level list holds it).
    bool IsEnabledHere() const { return _enabledHere; }
    const ElevatorFeatureSave& SaveRecord() const { return *_save; }
    const KelvraCore::Remote::ElevatorFeatureRemoteParams& Remote() const { return _remote; }
    const FeatureRecipePiece& CurrentWish() const { return _currentWish; }

    // How much of a ride is still ahead (1 at its start, 0 at its end) when it ends at level
    // second endsAt and the level clock reads t.
    static float RemainingRatio(float endsAt, int t, int moveDuration);

    // The pop-up comes this long after the cabin stops, so the player sees the success picture.
    static constexpr float POP_UP_DELAY = 0.6f;

protected:
    void InstanceAwake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void InstanceDestroy() override;

private:
    int LevelTime() const;
    Engine::Sequence Load();
    void ActivateTimer();
    void ActivateNewElevator();
    void Move(Engine::Vector3 localPosition, float duration);
    void SetPartsValues();
    void SetElevatorActive(bool value);
    void EndElevator();
    void OpenPopUp();
    Engine::Sequence PopUpRoutine();
    void RequestPopUp();
    void ExecuteGift(const FeatureRecipeList& gifts, const char* type);
    void Success();
    void MoveEnd();
    void LoadMoving();
    void LoadPopUp();
    void LoadSuccess();
    // The saved ride's recipe and wish, kept inside the recipe list.
    void RestoreCurrentRide();
    Engine::Vector3 PositionFromTime() const;
    void FollowArea();

    KelvraCore::Remote::ElevatorFeatureRemoteParams _remote;
    std::unique_ptr<ElevatorFeatureSave> _save;
    ElevatorFeatureRecipe _currentRecipe;
    FeatureRecipePiece _currentWish;
    Engine::TweenHandle _moveTween;
    bool _success = false;
    bool _isElevatorActive = false;
    bool _enabledHere = false;
};

}  // namespace Game::Features
