#include "app/autoplay/autoplayer.h"

#include <memory>

#include "app/autoplay/observer.h"
#include "platform/render/camera.h"

namespace App::Autoplay {

namespace {

// Keeps the player's own timing apart from the game's randomness, and its answers to pop-ups
// apart from its timing.
constexpr uint64_t kSeedSalt = 0x9e3779b97f4a7c15ull;
constexpr uint64_t kPopUpSalt = 0xc2b2ae3d27d4eb4full;
constexpr uint64_t kWheelSalt = 0x165667b19e3779f9ull;
constexpr uint64_t kChestSalt = 0x27d4eb2f165667c5ull;

}  // namespace

Autoplayer::Autoplayer(uint64_t seed, Tuning tuning, GestureTiming timing, PopUpHabits habits)
    : strategy_(tuning),
      gestures_(seed ^ kSeedSalt, timing),
      popUps_(seed ^ kPopUpSalt, habits),
      wheel_(seed ^ kWheelSalt),
      chest_(seed ^ kChestSalt) {}

void Autoplayer::Feed(Engine::Runtime& runtime, Engine::InputService& input) {
    const Snapshot snapshot = Observe(runtime, &jobController_);
    events_.clear();
    const Engine::Camera* camera = Engine::Camera::main(runtime);
    if (!snapshot.inGame || !camera) {
        // Between scenes, or the level is over: the finger comes off the screen.
        if (wasInGame_) gestures_.Cancel(events_);
        if (wasInGame_) chest_.Cancel(events_);
        wasInGame_ = false;
    } else {
        wasInGame_ = true;
        const WorldToScreen toScreen = [camera](Engine::Vector2 world) {
            return camera->WorldToScreenPoint(Engine::Vector3(world)).XY();
        };
        popUps_.Watch(snapshot);
        // A pop-up that comes up under the finger: the finger comes off, and the pop-up is read.
        if (snapshot.popUp.open && !popUpWasOpen_ && gestures_.Busy()) gestures_.Cancel(events_);
        if (snapshot.popUp.open && chest_.Busy()) chest_.Cancel(events_);
        popUpWasOpen_ = snapshot.popUp.open;
        // A chest that invites a swing gets it between two gestures.
        if (!gestures_.Busy() && !chest_.Step(ObserveChest(runtime), snapshot, toScreen, events_)) {
            const auto wheelTap = snapshot.popUp.open ? std::nullopt : wheel_.Decide(snapshot);
            Plan plan = snapshot.popUp.open ? popUps_.Decide(snapshot)
                        : wheelTap          ? Plan(*wheelTap)
                                            : strategy_.Decide(snapshot);
            gestures_.Start(plan, snapshot.time);
        }
        gestures_.Step(snapshot, toScreen, events_);
        if (auto failed = gestures_.TakeFailedDrag()) strategy_.DragFailed(*failed, snapshot.time);
    }
    for (const Engine::PointerEvent& e : events_) input.Queue(e);
}

Autoplayer& InstallAutoplayer(Engine::Runtime& runtime, uint64_t seed) {
    return Engine::Input::Service(runtime).AddSource(std::make_unique<Autoplayer>(seed));
}

}  // namespace App::Autoplay
