#include "app/autoplay/autoplayer.h"

#include <memory>
#include <cstdio>
#include <cstdlib>

#include "app/autoplay/observer.h"
#include "platform/render/camera.h"

namespace App::Autoplay {

namespace {

// Keeps the player's own timing apart from the game's randomness.
constexpr uint64_t kSeedSalt = 0x9e3779b97f4a7c15ull;

}  // namespace

Autoplayer::Autoplayer(uint64_t seed, Tuning tuning, GestureTiming timing)
    : strategy_(tuning), gestures_(seed ^ kSeedSalt, timing) {}

void Autoplayer::Feed(Engine::Runtime& runtime, Engine::InputService& input) {
    const Snapshot snapshot = Observe(runtime);
    events_.clear();
    const Engine::Camera* camera = Engine::Camera::main(runtime);
    if (!snapshot.inGame || !camera) {
        // Between scenes, or the level is over: the finger comes off the screen.
        if (wasInGame_) gestures_.Cancel(events_);
        wasInGame_ = false;
    } else {
        wasInGame_ = true;
        const WorldToScreen toScreen = [camera](Engine::Vector2 world) {
            return camera->WorldToScreenPoint(Engine::Vector3(world)).XY();
        };
        static double nextReport = 0;  // TEMP
        if (std::getenv("JM_AP_STATUS") && snapshot.time >= nextReport) { nextReport += 60; fprintf(stderr, "STATUS %.0f money %.0f count %d/%d groups %zu ok %d fail %d\n", snapshot.time, snapshot.money, snapshot.agentCount, snapshot.agentLimit, snapshot.groups.size(), gestures_.dragsReleased(), gestures_.dragsAborted()); for (auto& g : snapshot.groups) fprintf(stderr, "   g%d L%d C%d act %d drag %d n %d c %.2f,%.2f\n", g.id, g.levelingIndex, g.coloringIndex, g.activated, g.dragged, g.jellyCount(), g.center.x, g.center.y); }
        if (!gestures_.Busy()) {
            Plan plan = strategy_.Decide(snapshot);
            if (std::getenv("JM_AP_DEBUG")) {  // TEMP
                if (auto* t = std::get_if<TapPlan>(&plan))
                    fprintf(stderr, "%.2f TAP %d money %.0f count %d/%d\n", snapshot.time, int(t->button), snapshot.money, snapshot.agentCount, snapshot.agentLimit);
                if (auto* d = std::get_if<DragPlan>(&plan))
                    fprintf(stderr, "%.2f DRAG %s g%d L%d -> %d money %.0f count %d/%d groups %zu\n", snapshot.time, d->purpose == DragPurpose::Merge ? "merge" : "sell", d->groupId, d->levelingIndex, d->targetGroupId, snapshot.money, snapshot.agentCount, snapshot.agentLimit, snapshot.groups.size());
            }
            gestures_.Start(plan, snapshot.time);
        }
        gestures_.Step(snapshot, toScreen, events_);
        if (auto failed = gestures_.TakeFailedDrag()) strategy_.DragFailed(*failed, snapshot.time);
    }
    for (const Engine::PointerEvent& e : events_) input.Queue(e);
}

Autoplayer& InstallAutoplayer(Engine::Runtime& runtime, uint64_t seed) {
    Tuning t;  // TEMP knobs
    if (auto* v = std::getenv("AP_STUCK")) t.stuckSale = std::atoi(v) ? StuckSale::Smallest : StuckSale::Highest;
    if (auto* v = std::getenv("AP_FALL")) t.maxFallingGroups = std::atoi(v);
    if (auto* v = std::getenv("AP_MFB")) t.mergeBeforeBuying = std::atoi(v);
    if (auto* v = std::getenv("AP_POSS")) t.possibilityInterval = std::atof(v);
    if (auto* v = std::getenv("AP_FIN")) t.sellFinishedGroups = std::atoi(v);
    if (auto* v = std::getenv("AP_BLOCKSALE")) t.minBlockerSaleLevel = std::atoi(v);
    return Engine::Input::Service(runtime).AddSource(std::make_unique<Autoplayer>(seed, t));
}

}  // namespace App::Autoplay
