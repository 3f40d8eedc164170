#pragma once

#include <cstdint>
#include <optional>

#include "app/autoplay/plan.h"
#include "platform/engine/random.h"

namespace Engine {
class Runtime;
}

// How the built-in player treats the prize wheel's button on the HUD: a free spin is always
// taken, shortly after the button shows it; during the countdown it now and then decides to spin
// for a video, a seeded choice made again every little while. The wheel's pop-up itself is
// answered like every other pop-up.
namespace App::Autoplay {

struct WheelHabits {
    double rewardedShare = 0.35;  // chance, at each look, of spinning for a video
    double lookEvery = 45.0;      // game seconds between two such looks
    double freeDelay = 1.0;       // seconds between seeing a free spin and tapping it
};

// The wheel button as the screen shows it, for the snapshot.
void ObserveWheel(Engine::Runtime& runtime, Snapshot& snapshot);

class WheelPlayer {
public:
    explicit WheelPlayer(uint64_t seed, WheelHabits habits = {}) : random_(seed), habits_(habits) {}

    // A tap on the wheel button, when now is the time for one.
    std::optional<TapPlan> Decide(const Snapshot& snapshot);

    int taps() const { return taps_; }

private:
    Engine::RandomSource random_;
    WheelHabits habits_;
    double freeSeenAt_ = -1.0;
    double nextLook_ = 0.0;
    double lastTap_ = -1e9;
    int taps_ = 0;
};

}  // namespace App::Autoplay
