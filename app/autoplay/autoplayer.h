#pragma once

#include <cstdint>
#include <vector>

#include "app/autoplay/chest_swinger.h"
#include "app/autoplay/gesture_player.h"
#include "app/autoplay/pop_up_answerer.h"
#include "app/autoplay/strategy.h"
#include "app/autoplay/wheel_player.h"
#include "platform/engine/weak_ref.h"
#include "platform/input/input.h"

namespace Game {
class AgentJobController;
}

// The built-in player of --autoplay: it looks at the game each frame and plays only through the
// pointer, as a person would, one gesture at a time. A pop-up puts everything else on hold until
// it is answered.
namespace App::Autoplay {

class Autoplayer : public Engine::InputSource {
public:
    explicit Autoplayer(uint64_t seed, Tuning tuning = {}, GestureTiming timing = {},
                        PopUpHabits habits = {});

    void Feed(Engine::Runtime& runtime, Engine::InputService& input) override;

    const Strategy& strategy() const { return strategy_; }
    const GesturePlayer& gestures() const { return gestures_; }
    const PopUpAnswerer& popUps() const { return popUps_; }

private:
    Strategy strategy_;
    GesturePlayer gestures_;
    PopUpAnswerer popUps_;
    WheelPlayer wheel_;
    ChestSwinger chest_;
    Engine::WeakRef<const Game::AgentJobController> jobController_;
    bool wasInGame_ = false;
    bool popUpWasOpen_ = false;
    std::vector<Engine::PointerEvent> events_;  // reused every frame
};

// Adds an autoplayer to the runtime's input; the seed makes its choices of timing repeatable.
Autoplayer& InstallAutoplayer(Engine::Runtime& runtime, uint64_t seed);

}  // namespace App::Autoplay
