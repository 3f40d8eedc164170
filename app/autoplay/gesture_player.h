#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/autoplay/plan.h"
#include "platform/engine/random.h"
#include "platform/input/input.h"

// Plays one plan at a time as a finger would, over several frames: a tap presses and lets go a
// frame or two later; a drag presses on the group, slides to where it should go over a few
// tenths of a second, holds while the group catches up and lets go. A short pause follows each
// gesture. Times are game seconds, taken from the snapshots.
namespace App::Autoplay {

struct GestureTiming {
    double slideMin = 0.3, slideMax = 0.6;  // finger travel of a drag
    double holdLimit = 6.0;                 // longest wait for a group dragged to the sell circle
    double mergeHoldLimit = 4.0;            // longest wait for a dragged group to reach its twin
    double deliverHoldLimit = 3.0;          // longest hold at the elevator before giving up
    double waypointReach = 1.2;     // a group with a jelly this near a waypoint has caught up
    double waypointPatience = 2.5;  // longest wait at a waypoint
    int tapFramesMin = 1, tapFramesMax = 2;
    double pauseMin = 0.08, pauseMax = 0.25;
};

// World units to screen pixels, as the camera shows them now.
using WorldToScreen = std::function<Engine::Vector2(Engine::Vector2)>;

class GesturePlayer {
public:
    explicit GesturePlayer(uint64_t seed, GestureTiming timing = {})
        : random_(seed), timing_(timing) {}

    // True while a gesture or the pause after it is under way.
    bool Busy() const { return phase_ != Phase::Idle; }
    void Start(const Plan& plan, double now);
    // One frame: the pointer events for this frame, from what the screen shows now.
    void Step(const Snapshot& snapshot, const WorldToScreen& toScreen,
              std::vector<Engine::PointerEvent>& out);
    // Lets go at once (the scene changed under the finger).
    void Cancel(std::vector<Engine::PointerEvent>& out);

    // Finished drags by how they ended, for the player's log and tests.
    int dragsReleased() const { return released_; }
    int dragsAborted() const { return aborted_; }
    // Merges and sales a held group went on to after a merge, without letting go.
    int dragsChained() const { return chained_; }
    // The last drag, once, when it got nowhere: nothing was picked or the group never arrived.
    std::optional<DragPlan> TakeFailedDrag();

private:
    enum class Phase { Idle, TapDown, DragPressed, DragSliding, Pause };

    void StepTap(std::vector<Engine::PointerEvent>& out);
    void StepDrag(const Snapshot& s, const WorldToScreen& toScreen,
                  std::vector<Engine::PointerEvent>& out);
    Engine::Vector2 Destination(const Snapshot& s) const;
    double HoldLimit(DragPurpose purpose) const;
    void Lift(std::vector<Engine::PointerEvent>& out);
    void Fail(std::vector<Engine::PointerEvent>& out);
    void PauseFor(double now);

    Engine::RandomSource random_;
    GestureTiming timing_;
    Phase phase_ = Phase::Idle;
    Plan plan_;
    double started_ = 0.0;  // of the current phase
    double now_ = 0.0;
    double slide_ = 0.0;
    size_t leg_ = 0;            // of the drag's path: the waypoints, then the destination
    Engine::Vector2 legStart_;  // world units
    double pauseUntil_ = 0.0;
    int framesLeft_ = 0;
    bool startPending_ = false;
    Engine::Vector2 finger_;  // screen pixels, where the finger is now
    int released_ = 0, aborted_ = 0, chained_ = 0;
    std::optional<DragPlan> failed_;
};

}  // namespace App::Autoplay
