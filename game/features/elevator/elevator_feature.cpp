/*
 * Runs the elevator as a cycle of saved states: a pause, a ride with wishes, the gift pop-up after
 * a full delivery, and the exit that leads back to the pause. Start decides whether the level
 * takes part, and Load then enters the cycle at the saved state. After that, callbacks drive it:
 * the show timer starts a ride, the end of the cabin's tween closes it, and Collect moves through
 * the wishes in between. Times are stored as absolute level seconds, so the cabin's place can be
 * worked out again from the clock. Ride and exit share one tween handle, which is killed before it
 * is reused.
 */
#include "game/features/elevator/elevator_feature.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/leveling/level_system.h"
#include "core/remote/remote_manager.h"
#include "core/vibrations/vibration_system.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/jobs/agent_job_controller.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/analytics/morvane_events.h"
#include "game/events/game_events.h"
#include "game/features/elevator/elevator_parts.h"
#include "game/features/feature_gift.h"
#include "game/features/feature_show_timer.h"
#include "game/features/features_events.h"
#include "game/offers/ads/ad_manager.h"
#include "game/offers/popups/pop_up_manager.h"
#include "game/offers/timer/game_timer.h"
#include "platform/engine/log.h"
#include "platform/physics/collider.h"
#include "platform/tween/transform_tweens.h"

namespace Game::Features {

namespace {

using Events::GameEvents;
using KelvraCore::Remote::ElevatorFeatureRemoteParams;
using KelvraCore::Vibrations::VibrationKeys;
using KelvraCore::Vibrations::VibrationSystem;

// Remote values the elevator cannot ride with fall back to the built-in ones, logged.
ElevatorFeatureRemoteParams Usable(ElevatorFeatureRemoteParams remote) {
    const ElevatorFeatureRemoteParams builtIn = ElevatorFeatureRemoteParams::Default();
    auto fix = [](auto& value, auto fallback, bool bad, const char* name) {
        if (!bad) return;
        // Logged before the assignment below, so the message shows the rejected value and not its
        // replacement.
        Engine::Log::Error(
            fmt::format("Elevator remote value {0} = {1} cannot be used; {2} is used instead", name,
                        value, fallback));
        value = fallback;
    };
    // The ride length is a divisor in RemainingRatio and in the exit's duration, so it must stay
    // above zero.
    fix(remote.moveDuration, builtIn.moveDuration, remote.moveDuration <= 0, "moveDuration");
    // Written as a negated comparison so that NaN is rejected too; a test for <= 0 would let it
    // through.
    fix(remote.successMoveDurationMultiplier, builtIn.successMoveDurationMultiplier,
        !(remote.successMoveDurationMultiplier > 0.f), "successMoveDurationMultiplier");
    // A negative pause becomes zero, not the built-in pause.
    fix(remote.successShowTime, 0, remote.successShowTime < 0, "successShowTime");
    fix(remote.failedShowTime, 0, remote.failedShowTime < 0, "failedShowTime");
    return remote;
}

// Accepts null because scene references may be unset, such as the ordinary wall of an area without
// a left collider.
void Show(Engine::GameObject* object, bool value) {
    if (object) object->SetActive(value);
}

}  // namespace

// --- set-up

void ElevatorFeature::InstanceAwake() {
    // The remote values are checked first because a new record's default times are computed from
    // them.
    _remote = Usable(KelvraCore::Remote::RemoteManager::GetElevatorFeatureParams());
    _save = std::make_unique<ElevatorFeatureSave>(
        KelvraCore::Save::SaveParams(KelvraCore::Leveling::LevelSystem::Level()), _remote);
    Show(holder, false);
    _isElevatorActive = false;
}

// On a level outside the remote list nothing is loaded: the holder stays hidden and the ordinary
// wall stays in place. The check for recipes also protects later steps, since the modulo in
// ActivateNewElevator and the clamp in RestoreCurrentRide both need at least one recipe.
void ElevatorFeature::Start() {
    const int level = KelvraCore::Leveling::LevelSystem::Level();
    _enabledHere = std::find(_remote.enabledLevels.begin(), _remote.enabledLevels.end(), level) !=
                   _remote.enabledLevels.end();
    if (!_enabledHere) return;
    if (recipes.empty()) {
        Engine::Log::Error("The elevator has no recipes: it does not ride on this level");
        _enabledHere = false;
        return;
    }
    if (auto* jobs = gameObject().runtime().FindObjectOfType<AgentJobController>())
        jobs->HookElevator(*this, LifeToken());
    else
        Engine::Log::Error("The elevator found no job controller: no group can reach it");
    gameObject().runtime().StartSequence(Load(), this);
}

void ElevatorFeature::OnEnable() {
    GameEvents::OnAreaExpanded.AddListener(this, &ElevatorFeature::FollowArea);
    GameEvents::OnAreaExpandValuesCreated.AddListener(this, &ElevatorFeature::FollowArea);
}

void ElevatorFeature::OnDisable() {
    GameEvents::OnAreaExpanded.RemoveListener(this, &ElevatorFeature::FollowArea);
    GameEvents::OnAreaExpandValuesCreated.RemoveListener(this, &ElevatorFeature::FollowArea);
}

// The tween's completion callback captures this object, so the tween must not outlive it.
void ElevatorFeature::InstanceDestroy() {
    _moveTween.Kill();
}

// Reads 0 when there is no game timer; end times then equal the plain durations.
int ElevatorFeature::LevelTime() const {
    const auto* timer = Timer::GameTimer::Instance();
    return timer ? timer->LevelTimeInSeconds() : 0;
}

Engine::Sequence ElevatorFeature::Load() {
    co_await Engine::NextFrame{};
    // The shaft takes over from the ordinary wall in the same frame, so no jelly slips out; it
    // is placed before it joins the physics world.
    FollowArea();
    Show(holder, true);
    Show(nativeLeftWall, false);
    switch (_save->State()) {
        case ElevatorState::Waiting:
            ActivateTimer();
            break;
        case ElevatorState::Moving:
            LoadMoving();
            break;
        case ElevatorState::PopUp:
            LoadPopUp();
            break;
        case ElevatorState::Success:
            LoadSuccess();
            break;
        default:
            Engine::Log::Error(
                fmt::format("The elevator's saved state {0} is unknown; it waits "
                            "for its next ride",
                            static_cast<int>(_save->State())));
            // An unknown state is repaired in the record as well. The saved timer second and
            // recipe index are kept, so the turn order goes on.
            _save->SetState(ElevatorState::Waiting);
            ActivateTimer();
            break;
    }
}

void ElevatorFeature::FollowArea() {
    if (!_enabledHere || !shaftWall || !shaftInnerEdge) return;
    // The ordinary wall's height and thickness, which the play area keeps up to date.
    Engine::Vector2 halfExtents = shaftWall->halfExtents();
    // The shaft wall's own size and height serve as the fallback when there is no ordinary wall to
    // copy.
    float y = shaftWall->transform().GetPosition().y;
    if (nativeLeftWall)
        if (auto* wall = nativeLeftWall->GetComponent<Engine::BoxCollider>()) {
            halfExtents = wall->halfExtents();
            y = nativeLeftWall->transform().GetPosition().y;
        }
    shaftWall->SetHalfExtents(halfExtents);
    const float innerX = shaftInnerEdge->GetPosition().x;
    // The collider is placed by its centre, so it moves left by half its thickness to keep its
    // right face on the marker. With the marker at x -3.95 and a half thickness of 0.5, the centre
    // is at -4.45.
    shaftWall->transform().SetPosition({innerX - halfExtents.x, y, 0.f});
}

// --- the wish

int ElevatorFeature::CurrentWishLevelingIndex() const {
    return _currentWish.count <= 0 ? 0 : _currentWish.levelingIndex;
}

// The colour comes from the record and not from the wish, because it is drawn at random when the
// wish begins and must be the same after a restart.
int ElevatorFeature::CurrentWishColoringIndex() const {
    return _save->ColoringIndex();
}

Engine::Vector2 ElevatorFeature::GetCollectPoint() const {
    return elevatorCollectPoint ? elevatorCollectPoint->GetPosition().XY() : Engine::Vector2{};
}

// --- the ride

void ElevatorFeature::ActivateTimer() {
    // The timer gets the saved end second, not a length, so a restart does not begin the pause
    // again.
    if (showTimer)
        showTimer->ActivateTimer(_save->TimerEndsAt(), [this] { ActivateNewElevator(); });
}

void ElevatorFeature::ActivateNewElevator() {
    if (recipes.empty()) return;
    const int count = static_cast<int>(recipes.size());
    // Steps to the next recipe and wraps. With 3 recipes, a saved -1 gives 0 and 2 gives 0 again.
    // The second modulo keeps odd negative values in range: -5 becomes -4, then -1, then 2.
    const int index = ((_save->RecipeIndex() + 1) % count + count) % count;
    _currentRecipe = recipes[size_t(index)];
    // Every recipe needs at least one wish, since front() on an empty list is undefined.
    _currentWish = _currentRecipe.wishList.front();
    // Stored before Move marks the ride as moving, so a record in that state already has the new
    // recipe and end time. A 60 second ride begun at level second 100 ends at 160.
    _save->SetNewData(index, static_cast<float>(_remote.moveDuration + LevelTime()));
    Move(startPoint ? startPoint->localPosition : Engine::Vector3{},
         static_cast<float>(_remote.moveDuration));
    SetPartsValues();
    SetElevatorActive(true);
}

void ElevatorFeature::Move(Engine::Vector3 localPosition, float duration) {
    if (!elevator) return;
    Show(elevator, true);
    Engine::Transform& cabin = elevator->transform();
    cabin.localPosition = localPosition;
    _moveTween.Kill();
    // Without an end marker the cabin stays at its height, but the tween still runs for its
    // duration and ends the ride.
    const float endY = endPoint ? endPoint->localPosition.y : localPosition.y;
    // The easing must stay linear, because PositionFromTime rebuilds the height of a resumed ride
    // by linear interpolation.
    _moveTween = Engine::Tweens::LocalMoveY(cabin, endY, std::max(duration, 0.f))
                     .SetEase(Engine::Ease::Linear)
                     .OnComplete([this] { MoveEnd(); });
    _save->SetState(ElevatorState::Moving);
}

// Call this after _currentWish is set. Only level 0 wishes draw a colour; the others store -1, and
// Collect compares groups with that stored value. The previous colour is still in the record when
// the new one is drawn.
void ElevatorFeature::SetPartsValues() {
    int colour = -1;
    if (_currentWish.levelingIndex == 0)
        if (auto* leveling = AgentLevelingManager::Instance())
            colour = leveling->GetRandomColoringIndex(0, _save->ColoringIndex());
    _save->SetColoringIndex(colour);
    if (elevatorParts)
        elevatorParts->SetMeshValues(_currentWish.count, _currentWish.levelingIndex, colour);
}

// Events fire only on a real change, so MoveEnd may switch off a ride that EndElevator has already
// switched off. The flag changes first, so listeners that read it see the new value.
void ElevatorFeature::SetElevatorActive(bool value) {
    if (_isElevatorActive == value) return;
    _isElevatorActive = value;
    if (value)
        FeaturesEvents::OnElevatorActivated.Invoke();
    else
        FeaturesEvents::OnElevatorDeactivated.Invoke();
}

void ElevatorFeature::Collect(AgentGroup& group) {
    if (!_isElevatorActive) return;
    // Both level and colour must match; any other group is left alone without feedback.
    if (group.LevelingIndex != _currentWish.levelingIndex ||
        group.ColoringIndex != _save->ColoringIndex())
        return;
    if (auto* groups = AgentGroupManager::Instance())
        groups->ElevatorCollected(
            group, elevatorCollectPoint ? elevatorCollectPoint->GetPosition() : Engine::Vector3{});
    VibrationSystem::Play(VibrationKeys::ElevatorCollect);
    KelvraCore::Audio::AudioController::PlaySFX("ElevatorCollect");
    FeaturesEvents::OnElevatorCollectedJelly.Invoke();

    // For a wish of 3, the first group gives 1, so the cabin shows 2 and 1 is saved. The third
    // gives 3, which completes the wish.
    const int collected = _save->CollectedCount() + 1;
    if (collected < _currentWish.count) {
        if (elevatorParts) elevatorParts->SetText(_currentWish.count - collected);
        _save->SetCurrentCollectCount(collected);
        return;
    }
    const int wishes = static_cast<int>(_currentRecipe.wishList.size());
    // Wish indices start at 0, so in a recipe of 2 wishes index 1 is the last one.
    if (_save->WishIndex() >= wishes - 1) {
        EndElevator();
        return;
    }
    const int next = _save->WishIndex() + 1;
    _currentWish = _currentRecipe.wishList[size_t(next)];
    _save->SetNewWishIndex(next);
    SetPartsValues();
}

// The ride is switched off and its tween killed before any gift is given, because ExecuteGift
// accepts the Moving state only when both have happened. That is the path taken without rewarded
// ads, where there is no choice to offer and the free gifts are given directly.
void ElevatorFeature::EndElevator() {
    SetElevatorActive(false);
    VibrationSystem::Play(VibrationKeys::FeatureSuccess);
    _moveTween.Kill();  // the cabin stops where it is
    const auto* ads = AdManager::Instance();
    if (ads && ads->IsRewardedEnabled())
        OpenPopUp();
    else
        GiveClaim();
}

void ElevatorFeature::OpenPopUp() {
    // Saved before the delay, so a restart during the wait resumes at the pop-up and not in the
    // ride.
    _save->SetState(ElevatorState::PopUp);
    gameObject().runtime().StartSequence(PopUpRoutine(), this);
}

Engine::Sequence ElevatorFeature::PopUpRoutine() {
    if (elevatorParts) elevatorParts->SetActive(false);
    co_await Engine::WaitSeconds{POP_UP_DELAY};
    RequestPopUp();
}

void ElevatorFeature::RequestPopUp() {
    auto* popUps = PopUp::PopUpManager::Instance();
    if (popUps && popUps->Find(PopUp::PopUpKeys::ElevatorFeature)) {
        popUps->OpenPopUp(PopUp::PopUpKeys::ElevatorFeature, false);
        return;
    }
    // Without its pop-up the player could never answer: the free gifts are given instead.
    Engine::Log::Error("The elevator's gift pop-up is not in this scene: its free gifts are given");
    GiveClaim();
}

// --- the gifts and the way out

void ElevatorFeature::GiveClaim() {
    ExecuteGift(_currentRecipe.claimGiftList, "claim");
}

// Whichever answer comes first moves the state to Success, so a second one is refused by
// ExecuteGift.
void ElevatorFeature::GiveReward() {
    ExecuteGift(_currentRecipe.rewardedGiftList, "rewarded");
}

void ElevatorFeature::ExecuteGift(const FeatureRecipeList& gifts, const char* type) {
    const ElevatorState state = _save->State();
    // Only a ride that delivered everything gives, and only once.
    if (state != ElevatorState::PopUp &&
        !(state == ElevatorState::Moving && !_isElevatorActive && !_moveTween.IsActive())) {
        Engine::Log::Warning(
            fmt::format("The elevator was asked for its {0} gifts with no "
                        "delivered ride: nothing is given",
                        type));
        return;
    }
    const std::string text = GiveGifts(gifts);
    Analytics::MorvaneEvents::ElevatorFeature(type, text);
    Success();
}

void ElevatorFeature::Success() {
    // Tells MoveEnd to use the success pause, since the same callback also ends a ride that ran
    // out of time.
    _success = true;
    _save->SetState(ElevatorState::Success);
    if (elevatorParts) elevatorParts->SetActive(false);
    if (!elevator) return;
    const float startY = startPoint ? startPoint->localPosition.y : 0.f;
    const float endY = endPoint ? endPoint->localPosition.y : 0.f;
    const float duration = std::abs(endY - startY) / (static_cast<float>(_remote.moveDuration) /
                                                      _remote.successMoveDurationMultiplier);
    _moveTween.Kill();
    _moveTween = Engine::Tweens::LocalMoveY(elevator->transform(), endY, duration)
                     .SetEase(Engine::Ease::Linear)
                     .OnComplete([this] { MoveEnd(); });
}

// Reached at the top by a failed ride and by the exit after a success.
void ElevatorFeature::MoveEnd() {
    SetElevatorActive(false);
    Show(elevator, false);
    const int pause = _success ? _remote.successShowTime : _remote.failedShowTime;
    // The next start and the Waiting state go into one write. At level second 200 with a pause of
    // 30, the next ride is due at 230.
    _save->SetTimer(LevelTime() + pause, ElevatorState::Waiting);
    // Cleared before the timer starts, so the next ride counts as failed unless it is delivered
    // too.
    _success = false;
    ActivateTimer();
}

// --- resuming a saved ride

float ElevatorFeature::RemainingRatio(float endsAt, int t, int moveDuration) {
    // A ride of 60 seconds that ends at 160 gives 0.5 at second 130. The clamp holds late clocks
    // at 0 and early ones at 1.
    if (moveDuration <= 0) return 0.f;
    return std::clamp((endsAt - static_cast<float>(t)) / static_cast<float>(moveDuration), 0.f,
                      1.f);
}

Engine::Vector3 ElevatorFeature::PositionFromTime() const {
    Engine::Vector3 at = startPoint ? startPoint->localPosition : Engine::Vector3{};
    const float endY = endPoint ? endPoint->localPosition.y : at.y;
    const float r = RemainingRatio(_save->ElevatorEndsAt(), LevelTime(), _remote.moveDuration);
    // With a start at 1.45, an end at 7.625 and half the ride left, the cabin is at 4.5375.
    at.y += (endY - at.y) * std::clamp(1.f - r, 0.f, 1.f);
    return at;
}

// Brings saved indices back into range, for instance when the recipe list has become shorter. It
// relies on Start having refused an empty list.
void ElevatorFeature::RestoreCurrentRide() {
    const int count = static_cast<int>(recipes.size());
    int index = _save->RecipeIndex();
    if (index < 0 || index >= count) {
        // With 3 recipes, a saved 5 becomes 2 and a saved -1 becomes 0.
        const int kept = std::clamp(index, 0, count - 1);
        Engine::Log::Error(
            fmt::format("The elevator's saved recipe {0} is not among its {1} "
                        "recipes; recipe {2} is used",
                        index, count, kept));
        index = kept;
        _save->SetRecipeIndex(index);
    }
    _currentRecipe = recipes[size_t(index)];
    const int wishes = static_cast<int>(_currentRecipe.wishList.size());
    int wish = _save->WishIndex();
    if (wish < 0 || wish >= wishes) {
        const int kept = std::clamp(wish, 0, wishes - 1);
        Engine::Log::Error(
            fmt::format("The elevator's saved wish {0} is not in recipe {1}; "
                        "wish {2} is used",
                        wish, index, kept));
        wish = kept;
        // This also resets the delivered count, which belonged to the wish that is gone.
        _save->SetNewWishIndex(wish);
    }
    _currentWish = _currentRecipe.wishList[size_t(wish)];
}

void ElevatorFeature::LoadMoving() {
    RestoreCurrentRide();
    // A basic-level wish needs a colour; a record without one gets it now.
    if (_currentWish.levelingIndex == 0 && _save->ColoringIndex() < 0) {
        // This shows the wish's full count for a moment; SetMeshValues below replaces it with what
        // is left.
        SetPartsValues();
    } else if (_currentWish.levelingIndex > 0 && _save->ColoringIndex() != -1) {
        // Puts back the -1 that a new ride would store for such a wish, as Collect matches groups
        // against the record.
        _save->SetColoringIndex(-1);
    }
    // At least one group is still wished for: a full delivery would have ended the ride.
    const int left = std::max(_currentWish.count - _save->CollectedCount(), 1);
    if (elevatorParts)
        elevatorParts->SetMeshValues(left, _currentWish.levelingIndex, _save->ColoringIndex());
    const float r = RemainingRatio(_save->ElevatorEndsAt(), LevelTime(), _remote.moveDuration);
    // Half a 60 second ride left means 30 seconds from the middle of the shaft. If the end second
    // has passed, the cabin starts at the top with no time left.
    Move(PositionFromTime(), r * static_cast<float>(_remote.moveDuration));
    SetElevatorActive(true);
}

void ElevatorFeature::LoadPopUp() {
    RestoreCurrentRide();
    Show(elevator, true);
    if (elevator) elevator->transform().localPosition = PositionFromTime();
    // Starts the routine directly because the record already says PopUp. The ride stays inactive,
    // so Collect takes no more groups.
    gameObject().runtime().StartSequence(PopUpRoutine(), this);
}

void ElevatorFeature::LoadSuccess() {
    RestoreCurrentRide();
    Show(elevator, true);
    if (elevator) elevator->transform().localPosition = PositionFromTime();
    // Repeats only the exit, not the gifts. It also sets _success again, which is not saved, so
    // the success pause still follows.
    Success();
}

}  // namespace Game::Features
