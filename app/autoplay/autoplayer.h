#pragma once

#include <cstdint>
#include <vector>

#include "app/autoplay/gesture_player.h"
#include "app/autoplay/strategy.h"
#include "platform/input/input.h"

// The built-in player of --autoplay: it looks at the game each frame and plays only through the
// pointer, as a person would, one gesture at a time.
namespace App::Autoplay {

class Autoplayer : public Engine::InputSource {
public:
    explicit Autoplayer(uint64_t seed, Tuning tuning = {}, GestureTiming timing = {});

    void Feed(Engine::Runtime& runtime, Engine::InputService& input) override;

    const Strategy& strategy() const { return strategy_; }
    const GesturePlayer& gestures() const { return gestures_; }

private:
    Strategy strategy_;
    GesturePlayer gestures_;
    bool wasInGame_ = false;
    std::vector<Engine::PointerEvent> events_;  // reused every frame
};

// Adds an autoplayer to the runtime's input; the seed makes its choices of timing repeatable.
Autoplayer& InstallAutoplayer(Engine::Runtime& runtime, uint64_t seed);

}  // namespace App::Autoplay
