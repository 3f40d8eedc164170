#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "app/autoplay/gesture_player.h"
#include "app/autoplay/snapshot.h"
#include "platform/engine/random.h"
#include "platform/input/input.h"

namespace Engine {
class Runtime;
}

// Opening the chest on its stick: once the stick is long enough and the chest wiggles, the player
// soon puts a finger on the chest and sweeps it up to the right around the pivot, past the angle
// that opens it, then lets go. The gift pop-up that follows is answered like any other.
namespace App::Autoplay {

struct SwingHabits {
    double noticeMin = 0.4, noticeMax = 1.5;  // from the wiggle starting to the finger going down
    double sweepMin = 0.7, sweepMax = 1.2;    // finger travel of the sweep
    double giveUpAfter = 4.0;                 // a sweep that has not opened the chest by then
    float sweepTo = 74.f;                     // degrees of the pivot the finger aims at
};

// The chest as the screen shows it now.
struct ChestView {
    bool present = false;   // the level has the chest and it hangs there
    bool openable = false;  // long enough, not held, not opened
    bool held = false;
    Engine::Vector2 pivot, chest;  // world units: the pivot and the centre of the chest
};

ChestView ObserveChest(Engine::Runtime& runtime);

// Where the finger should be, `angle` degrees into the sweep around the pivot, `radius` from it.
Engine::Vector2 SweepPoint(Engine::Vector2 pivot, float radius, float angleDegrees);

class ChestSwinger {
public:
    explicit ChestSwinger(uint64_t seed, SwingHabits habits = {})
        : random_(seed), habits_(habits) {}

    // One frame, when no other gesture is under way: starts a sweep when the chest invites one and
    // plays it. True while the sweep has the finger (its events for this frame are in out).
    bool Step(const ChestView& chest, const Snapshot& snapshot, const WorldToScreen& toScreen,
              std::vector<Engine::PointerEvent>& out);
    bool Busy() const { return phase_ != Phase::Idle; }
    // Lets go at once (a pop-up came up, the scene changed).
    void Cancel(std::vector<Engine::PointerEvent>& out);

    int sweeps() const { return sweeps_; }

private:
    enum class Phase { Idle, Pressed, Sweeping };

    Engine::RandomSource random_;
    SwingHabits habits_;
    Phase phase_ = Phase::Idle;
    double openableSince_ = -1.0;
    double noticeAfter_ = 0.0;
    double started_ = 0.0;
    double sweep_ = 1.0;
    float radius_ = 0.f;
    Engine::Vector2 finger_;  // screen pixels
    int sweeps_ = 0;
};

}  // namespace App::Autoplay
