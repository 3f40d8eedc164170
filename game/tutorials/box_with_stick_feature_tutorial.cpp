/*
 * Runs the chest lesson from chest events, with _waitingInLine telling whether it is still queued
 * or already on show. The can-be-opened event puts it in the manager's line, Activate brings out
 * the hand, and opening the chest then records the lesson as completed. If the chest stops being
 * openable at either stage, the lesson goes back to listening for the first event.
 */
#include "game/tutorials/box_with_stick_feature_tutorial.h"

#include "core/extensions/debug_log_extensions.h"
#include "game/features/features_events.h"
#include "game/tutorials/tutorial_manager.h"
#include "game/tutorials/two_point_tutorial_hand.h"

namespace Game::TutorialSystem {

namespace DevLog = KelvraCore::Extensions::DebugLogExtensions;
using Features::FeaturesEvents;

void BoxWithStickFeatureTutorial::Init() {
    if (!chestPosition) return;
    if (!Manager().IsTutorialCompleted(TUTORIAL_SAVE_KEY)) ListenToCanBeOpened();
}

void BoxWithStickFeatureTutorial::ListenToCanBeOpened() {
    FeaturesEvents::OnChestCanBeOpened.AddListener(
        this, &BoxWithStickFeatureTutorial::OnChestCanBeOpened);
}

void BoxWithStickFeatureTutorial::OnChestCanBeOpened() {
    FeaturesEvents::OnChestCanBeOpened.RemoveListener(
        this, &BoxWithStickFeatureTutorial::OnChestCanBeOpened);
    // While another lesson is shown this one waits in line; a stick that shrinks meanwhile
    // takes it out of the line again.
    FeaturesEvents::OnChestCanNotBeOpened.AddListener(
        this, &BoxWithStickFeatureTutorial::OnChestCanNotBeOpened);
    // Set before AddToQueue, which may call Activate right away. Activate clears the flag, and
    // setting it afterwards would mark a lesson on show as queued.
    _waitingInLine = true;
    Manager().AddToQueue(*this);
}

void BoxWithStickFeatureTutorial::Activate() {
    DevLog::Log("Activated", _logColor);
    _waitingInLine = false;
    FeaturesEvents::OnChestCanNotBeOpened.AddListener(
        this, &BoxWithStickFeatureTutorial::OnChestCanNotBeOpened);
    FeaturesEvents::OnChestOpened.AddListener(this, &BoxWithStickFeatureTutorial::OnChestOpened);
    // The function is passed on rather than a point, so the hand can follow the stick's end; the
    // sell position is read once here.
    if (auto* hand = CreateHand()) hand->Activate(chestPosition, SellAreaPosition());
}

void BoxWithStickFeatureTutorial::OnChestCanNotBeOpened() {
    DevLog::Log("Canceled", _logColor);
    FeaturesEvents::OnChestCanNotBeOpened.RemoveListener(
        this, &BoxWithStickFeatureTutorial::OnChestCanNotBeOpened);
    FeaturesEvents::OnChestOpened.RemoveListener(this, &BoxWithStickFeatureTutorial::OnChestOpened);
    // A queued lesson does not hold the turn, so it only leaves the line. Calling NextControl for
    // it could start another tutorial beside the one on show.
    if (_waitingInLine) {
        _waitingInLine = false;
        Manager().Forget(*this);
    } else {
        Manager().NextControl();
    }
    RemoveHand();
    ListenToCanBeOpened();
}

void BoxWithStickFeatureTutorial::OnChestOpened() {
    DevLog::Log("Completed", _logColor);
    // Listeners and hand go before TutorialEnd, which may activate the next tutorial within the
    // same call.
    RemoveAllListeners();
    RemoveHand();
    Manager().TutorialEnd(TUTORIAL_SAVE_KEY);
}

void BoxWithStickFeatureTutorial::RemoveAllListeners() {
    FeaturesEvents::OnChestCanBeOpened.RemoveListener(
        this, &BoxWithStickFeatureTutorial::OnChestCanBeOpened);
    FeaturesEvents::OnChestCanNotBeOpened.RemoveListener(
        this, &BoxWithStickFeatureTutorial::OnChestCanNotBeOpened);
    FeaturesEvents::OnChestOpened.RemoveListener(this, &BoxWithStickFeatureTutorial::OnChestOpened);
}

}  // namespace Game::TutorialSystem
