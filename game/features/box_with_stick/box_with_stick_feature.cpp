/*
 * Runs a chest hanging from a stick: sold groups lengthen the stick, time shortens it again, and a
 * long enough stick lets the player swing the chest open for gifts. Start activates it on enabled
 * levels, Update applies the length and the openable state, and the hand's calls come as
 * MoveBegin, Moving, MoveEnd. Opening leads to a pop-up or straight to the free gifts, after which
 * the next recipe is chosen and the chest closes. The flags _isActive, _hasInput and _success
 * decide which of these steps may run.
 */
#include "game/features/box_with_stick/box_with_stick_feature.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/leveling/level_system.h"
#include "core/remote/remote_manager.h"
#include "core/vibrations/vibration_system.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/analytics/morvane_events.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/events/game_events.h"
#include "game/features/box_with_stick/chest_look.h"
#include "game/features/feature_gift.h"
#include "game/features/features_events.h"
#include "game/offers/ads/ad_manager.h"
#include "game/offers/popups/pop_up_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/physics/collider.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace Game::Features {

namespace {

using Events::GameEvents;
using KelvraCore::Remote::BoxWithStickFeatureRemoteParams;
using KelvraCore::Vibrations::VibrationKeys;
using KelvraCore::Vibrations::VibrationSystem;

constexpr float kDegreesPerRadian = 57.2957795131f;
// Each sold jelly pulls the stick by this share of the remote pull unit.
constexpr float kPullPerJelly = 0.04f;
// The stick pulls itself back by this share of the remote speed each second.
constexpr float kRetractPerSecond = 0.1f;

// Remote values the stick cannot work with fall back to the built-in ones, logged.
BoxWithStickFeatureRemoteParams Usable(BoxWithStickFeatureRemoteParams remote) {
    const BoxWithStickFeatureRemoteParams builtIn = BoxWithStickFeatureRemoteParams::Default();
    auto fix = [](float& value, float fallback, bool bad, const char* name) {
        if (!bad) return;
        Engine::Log::Error(
            fmt::format("Chest remote value {0} = {1} cannot be used; {2} is used instead", name,
                        value, fallback));
        value = fallback;
    };
    // The tests are negated comparisons so that NaN, which fails them, counts as bad too. A
    // minimum length of 11.75 is kept, while 12 is replaced.
    fix(remote.minStickLength, builtIn.minStickLength,
        !(remote.minStickLength >= 0.f && remote.minStickLength <= 11.75f), "minStickLength");
    fix(remote.upVelocity, builtIn.upVelocity, !(remote.upVelocity >= 0.f), "upVelocity");
    fix(remote.pullUnitPerAgent, builtIn.pullUnitPerAgent, !(remote.pullUnitPerAgent >= 0.f),
        "pullUnitPerAgent");
    return remote;
}

}  // namespace

// --- the rules

float BoxWithStickFeature::GrownLength(float length, float pullUnitPerAgent, int population,
                                       float minLength) {
    // With a pull unit of 1, a group of 10 jellies adds 1 * 10 * 0.04 = 0.4. std::clamp needs
    // minLength to be no greater than MAX_STICK_LENGTH.
    return std::clamp(length + pullUnitPerAgent * static_cast<float>(population) * kPullPerJelly,
                      minLength, MAX_STICK_LENGTH);
}

float BoxWithStickFeature::RetractedLength(float length, float deltaTime, float upVelocity,
                                           float minLength) {
    // With an upVelocity of 2, half a second takes off 0.5 * 2 * 0.1 = 0.1, and the stick stops at
    // minLength.
    return std::clamp(length - deltaTime * upVelocity * kRetractPerSecond, minLength,
                      MAX_STICK_LENGTH);
}

float BoxWithStickFeature::SwingAngle(Engine::Vector2 pivotPosition, Engine::Vector2 target) {
    Engine::Vector2 direction = target - pivotPosition;
    const float length = std::hypot(direction.x, direction.y);
    direction = length > 1e-5f ? direction / length : Engine::Vector2{};
    // atan2 measures from the positive x axis, while the stick hangs down at rest, hence the 90
    // degrees. A target straight below gives -90 + 90 = 0, and one straight to the right gives 90
    // before the clamp.
    const float angle = std::atan2(direction.y, direction.x) * kDegreesPerRadian + 90.f;
    return std::clamp(angle, MIN_PIVOT_ANGLE, MAX_PIVOT_ANGLE);
}

// --- set-up

void BoxWithStickFeature::InstanceAwake() {
    // The remote values come first because the save is constructed with them.
    _remote = Usable(KelvraCore::Remote::RemoteManager::GetBoxWithStickFeatureParams());
    _save = std::make_unique<BoxWithStickFeatureSave>(
        KelvraCore::Save::SaveParams(KelvraCore::Leveling::LevelSystem::Level()), _remote);
    if (holder) holder->SetActive(false);
}

void BoxWithStickFeature::Start() {
    const int level = KelvraCore::Leveling::LevelSystem::Level();
    // Leaving early here or below skips setting _isActive, which sales, Update and FollowArea test
    // before doing their work.
    if (std::find(_remote.enabledLevels.begin(), _remote.enabledLevels.end(), level) ==
        _remote.enabledLevels.end())
        return;
    // Must come before UsableRecipeIndex, whose remainder by the recipe count would divide by zero
    // on an empty list.
    if (recipes.empty()) {
        Engine::Log::Error("The chest has no recipes: it does not hang on this level");
        return;
    }
    const int index = UsableRecipeIndex();
    if (holder) holder->SetActive(true);
    _currentStickLength = _remote.minStickLength;
    _currentRecipe = recipes[size_t(index)];
    ResetPivot();
    ApplyLength();
    // Set before FollowArea, which does nothing while the feature is inactive.
    _isActive = true;
    FollowArea();
}

int BoxWithStickFeature::UsableRecipeIndex() {
    const int count = static_cast<int>(recipes.size());
    const int index = _save->RecipeIndex();
    if (index >= 0 && index < count) return index;
    // Wraps into the list in both directions, as C++ remainders keep the sign of the dividend:
    // with 5 recipes, 7 becomes 2 and -1 becomes 4.
    const int kept = ((index % count) + count) % count;
    Engine::Log::Error(
        fmt::format("The chest's saved recipe {0} is not among its {1} recipes; recipe {2} is used",
                    index, count, kept));
    _save->SetRecipeIndex(kept);
    return kept;
}

void BoxWithStickFeature::UseRecipes(std::vector<BoxWithStickFeatureGiftRecipe> newRecipes) {
    if (newRecipes.empty()) {
        Engine::Log::Error("The chest cannot do without recipes: it keeps its own");
        return;
    }
    recipes = std::move(newRecipes);
    // An index beyond the shorter new list starts over at 0, without the error that
    // UsableRecipeIndex would log. The current recipe is a copy, so it has to be taken again from
    // the new list.
    if (static_cast<int>(recipes.size()) <= _save->RecipeIndex()) _save->SetRecipeIndex(0);
    _currentRecipe = recipes[size_t(UsableRecipeIndex())];
}

void BoxWithStickFeature::OnEnable() {
    GameEvents::OnAgentGroupAfterSold.AddListener(this,
                                                  &BoxWithStickFeature::OnAgentGroupAfterSold);
    GameEvents::OnAreaExpanded.AddListener(this, &BoxWithStickFeature::FollowArea);
    GameEvents::OnAreaExpandValuesCreated.AddListener(this, &BoxWithStickFeature::FollowArea);
}

void BoxWithStickFeature::OnDisable() {
    GameEvents::OnAgentGroupAfterSold.RemoveListener(this,
                                                     &BoxWithStickFeature::OnAgentGroupAfterSold);
    GameEvents::OnAreaExpanded.RemoveListener(this, &BoxWithStickFeature::FollowArea);
    GameEvents::OnAreaExpandValuesCreated.RemoveListener(this, &BoxWithStickFeature::FollowArea);
}

void BoxWithStickFeature::InstanceDestroy() {
    // The tweens turn the pivot, and the return tween's callback uses this object, so neither may
    // outlive it.
    _rotateTween.Kill();
    _chestCanBeOpenedSequence.Kill();
}

void BoxWithStickFeature::FollowArea() {
    if (!_isActive || !chestCollider) return;
    // Collider sizes do not follow the transform's scale: the grab radius grows with the area.
    const auto* area = AreaExpandingManager::Instance();
    // A missing manager or a factor that is not positive counts as 1, which keeps the chest
    // grabbable.
    const float scale = area && area->ScaleFactor() > 0.f ? area->ScaleFactor() : 1.f;
    chestCollider->SetRadius(CHEST_RADIUS * scale);
}

// --- the stick

void BoxWithStickFeature::OnAgentGroupAfterSold(int levelingIndex) {
    if (!_isActive) return;
    const auto* leveling = AgentLevelingManager::Instance();
    const int population = leveling ? leveling->GetGroupPopulation(levelingIndex) : 0;
    // Only the number changes here; Update puts it on the stick. Length gained while an opened
    // chest waits for its gifts is lost again in ResetChest.
    _currentStickLength = GrownLength(_currentStickLength, _remote.pullUnitPerAgent, population,
                                      _remote.minStickLength);
}

void BoxWithStickFeature::Update() {
    if (!_isActive || _success) return;
    // While the chest is held the stick does not shorten and the openable state is not checked, so
    // the wiggle cannot start or stop against the player's hand.
    if (!_hasInput) {
        _currentStickLength = RetractedLength(_currentStickLength, Engine::Time::deltaTime(),
                                              _remote.upVelocity, _remote.minStickLength);
        CheckOpening();
    }
    // A sale while the chest is held still shows; only the pulling back waits.
    ApplyLength();
}

void BoxWithStickFeature::ApplyLength() {
    // The length is both the stick's scale and the end point's offset below the pivot, so the
    // chest stays at the tip.
    if (stick) stick->localScale = {1.f, _currentStickLength, 1.f};
    if (endPoint) endPoint->localPosition = {0.f, -_currentStickLength, 0.f};
}

void BoxWithStickFeature::CheckOpening() {
    if (_currentStickLength >= MIN_CHEST_OPEN_STICK_LENGHT) {
        // _canChestBeOpened remembers the state, so the wiggle and the event start once on
        // reaching the length and not again with every frame.
        if (!_canChestBeOpened) StartWiggle();
    } else if (_canChestBeOpened) {
        StopWiggle();
    }
}

void BoxWithStickFeature::StartWiggle() {
    _canChestBeOpened = true;
    PlayWiggle();
    if (chestLook) chestLook->SetOpenable(true);
    FeaturesEvents::OnChestCanBeOpened.Invoke();
}

void BoxWithStickFeature::StopWiggle() {
    _canChestBeOpened = false;
    // Killed before the pivot is reset, or the running wiggle would turn it away again.
    _chestCanBeOpenedSequence.Kill();
    ResetPivot();
    if (chestLook) chestLook->SetOpenable(false);
    FeaturesEvents::OnChestCanNotBeOpened.Invoke();
}

void BoxWithStickFeature::PlayWiggle() {
    _chestCanBeOpenedSequence.Kill();
    if (!pivot) return;
    // One round lasts 0.4 seconds. The middle turn covers two degrees in twice the time, which
    // keeps the speed even, and ending at 0 lets the loop restart without a jump.
    _chestCanBeOpenedSequence =
        Engine::Tweens::Sequence()
            .Append(Engine::Tweens::LocalRotate(*pivot, -1.f, 0.1f).SetEase(Engine::Ease::Linear))
            .Append(Engine::Tweens::LocalRotate(*pivot, 1.f, 0.2f).SetEase(Engine::Ease::Linear))
            .Append(Engine::Tweens::LocalRotate(*pivot, 0.f, 0.1f).SetEase(Engine::Ease::Linear))
            .SetLoops(Engine::kEndlessLoops, Engine::LoopType::Restart);
}

void BoxWithStickFeature::ResetPivot() {
    if (pivot) pivot->localRotation = Engine::Quaternion::Identity();
}

float BoxWithStickFeature::PivotAngle() const {
    return pivot ? pivot->GetAngleZ() : 0.f;
}

Engine::Vector2 BoxWithStickFeature::PivotPosition() const {
    return pivot ? pivot->GetPosition().XY() : Engine::Vector2{};
}

Engine::Vector2 BoxWithStickFeature::ChestPosition() const {
    return endPoint ? endPoint->GetPosition().XY() : Engine::Vector2{};
}

// --- the player's hand

void BoxWithStickFeature::MoveBegin() {
    _chestCanBeOpenedSequence.Kill();  // the wiggle stops; the chest stays openable
    ResetPivot();
    VibrationSystem::Play(VibrationKeys::ChestTouch);
    // A return tween from the previous release may still be running; its completion would clear
    // _hasInput in the middle of the new drag.
    _rotateTween.Kill();
    _hasInput = true;
}

void BoxWithStickFeature::Moving(Engine::Vector3 targetPosition) {
    if (!_hasInput || _success || !pivot) return;
    const float angle = SwingAngle(PivotPosition(), targetPosition.XY());
    pivot->SetAngleZ(angle);
    // Tested with the limited angle, not the finger's own direction. Success clears _hasInput, so
    // further moves of the same drag are ignored.
    if (OpensAt(angle, _currentStickLength)) Success();
}

void BoxWithStickFeature::MoveEnd() {
    VibrationSystem::Play(VibrationKeys::ChestTouch);
    // An opened chest stays where it was swung until ResetChest straightens the pivot.
    if (_success) return;
    _rotateTween.Kill();
    if (!pivot) {
        _hasInput = false;
        return;
    }
    // _hasInput stays set during this quarter second, so Update neither shortens the stick nor
    // touches the wiggle until the pivot is back.
    _rotateTween = Engine::Tweens::LocalRotate(*pivot, 0.f, 0.25f)
                       .SetEase(Engine::Ease::OutBack)
                       .OnComplete([this] {
                           _hasInput = false;
                           // Restarted here because a chest that was already openable keeps
                           // _canChestBeOpened, and CheckOpening would not start the wiggle again.
                           if (_currentStickLength >= MIN_CHEST_OPEN_STICK_LENGHT) PlayWiggle();
                       });
}

// --- opening and the gift

void BoxWithStickFeature::Success() {
    // Set before anything else because ExecuteGift refuses to give without it, and GiveClaim may
    // run within this very call. It also halts Update until the gifts are given.
    _success = true;
    _hasInput = false;
    VibrationSystem::Play(VibrationKeys::FeatureSuccess);
    // The pop-up has its own sound: the lid flying open sparkles like treasure.
    KelvraCore::Audio::AudioController::PlaySFX("Diamond");
    if (chestLook) {
        const auto* area = AreaExpandingManager::Instance();
        chestLook->Opened(area ? area->ScaleFactor() : 1.f);
    }
    FeaturesEvents::OnChestOpened.Invoke();
    const auto* ads = AdManager::Instance();
    // The pop-up offers a choice only when rewarded videos are enabled; otherwise the free gifts
    // are given at once.
    if (ads && ads->IsRewardedEnabled())
        gameObject().runtime().StartSequence(PopUpRoutine(), this);
    else
        GiveClaim();
}

Engine::Sequence BoxWithStickFeature::PopUpRoutine() {
    co_await Engine::WaitSeconds{POP_UP_DELAY};
    // Looked up after the wait, so the scene's state at that moment counts.
    auto* popUps = PopUp::PopUpManager::Instance();
    if (popUps && popUps->Find(PopUp::PopUpKeys::BoxWithStickFeature)) {
        popUps->OpenPopUp(PopUp::PopUpKeys::BoxWithStickFeature, false);
        co_return;
    }
    // Without its pop-up the player could never answer: the free gifts are given instead.
    Engine::Log::Error("The chest's gift pop-up is not in this scene: its free gifts are given");
    GiveClaim();
}

void BoxWithStickFeature::GiveClaim() {
    ExecuteGift(_currentRecipe.claimGiftList, "claim");
}

void BoxWithStickFeature::GiveReward() {
    ExecuteGift(_currentRecipe.rewardedGiftList, "rewarded");
}

void BoxWithStickFeature::ExecuteGift(const FeatureRecipeList& gifts, const char* type) {
    // Only an opened chest gives, and only once.
    if (!_success) {
        Engine::Log::Warning(fmt::format(
            "The chest was asked for its {0} gifts while it is closed: nothing is given", type));
        return;
    }
    const std::string text = GiveGifts(gifts);
    Analytics::MorvaneEvents::BoxWithStickFeature(type, text);
    if (!recipes.empty()) {
        const int count = static_cast<int>(recipes.size());
        // The recipes take turns: with 3 of them, index 2 is followed by 0. The new index is
        // stored, so the order continues in a later session.
        const int next = (_save->RecipeIndex() + 1) % count;
        _save->SetRecipeIndex(next);
        // The gifts parameter refers into _currentRecipe when called from GiveClaim or GiveReward,
        // so it must not be read after this assignment.
        _currentRecipe = recipes[size_t(next)];
    }
    // Clears _success, which makes a second answer to the same chest end in the warning above.
    ResetChest();
}

void BoxWithStickFeature::ResetChest() {
    // _canChestBeOpened is left alone: if the minimum length is below the opening length, the next
    // Update finds the stick too short and ends the openable state through StopWiggle, event
    // included.
    _success = false;
    _currentStickLength = _remote.minStickLength;
    ResetPivot();
    ApplyLength();
    if (chestLook) chestLook->Closed();
}

}  // namespace Game::Features
