/*
 * Plays the opening of a chest as one press, an arc of moves around its pivot and a release.
 * ObserveChest reads the chest for the current frame, and Step goes through Idle, Pressed and
 * Sweeping with at most one pointer event per call, so the game can react in between. Every way
 * out of a sweep goes through Cancel, which lifts the finger and makes the next swing wait its
 * notice time again.
 */
#include "app/autoplay/chest_swinger.h"

#include <algorithm>
#include <cmath>

#include "game/features/box_with_stick/box_with_stick_feature.h"
#include "game/features/box_with_stick/chest_look.h"

namespace App::Autoplay {

namespace {

constexpr float kRadiansPerDegree = 0.0174532925f;

}  // namespace

ChestView ObserveChest(Engine::Runtime&) {
    ChestView view;
    const auto* feature = Game::Features::BoxWithStickFeature::Instance();
    // Without an active feature all flags stay false: an idle Step then waits, and a sweep under
    // way lets go.
    if (!feature || !feature->IsActive()) return view;
    view.present = true;
    view.held = feature->HasInput();
    view.openable = feature->CanChestBeOpened() && !feature->HasInput() && !feature->IsOpened() &&
                    feature->CurrentStickLength() >=
                        Game::Features::BoxWithStickFeature::MIN_CHEST_OPEN_STICK_LENGHT;
    view.pivot = feature->PivotPosition();
    view.chest = feature->chestLook ? feature->chestLook->transform().GetPosition().XY()
                                    : feature->ChestPosition();
    return view;
}

// With the pivot at (0, 5) and a radius of 2, 0 degrees gives (0, 3) and 90 degrees gives (2, 5).
Engine::Vector2 SweepPoint(Engine::Vector2 pivot, float radius, float angleDegrees) {
    // 0 hangs straight down; positive angles swing the chest to the right.
    const float a = angleDegrees * kRadiansPerDegree;
    return {pivot.x + radius * std::sin(a), pivot.y - radius * std::cos(a)};
}

void ChestSwinger::Cancel(std::vector<Engine::PointerEvent>& out) {
    // Idle sends nothing, so a second call cannot produce a second Up.
    if (phase_ != Phase::Idle) out.push_back({Engine::PointerAction::Up, finger_});
    phase_ = Phase::Idle;
    openableSince_ = -1.0;
}

bool ChestSwinger::Step(const ChestView& chest, const Snapshot& snapshot,
                        const WorldToScreen& toScreen, std::vector<Engine::PointerEvent>& out) {
    const double now = snapshot.time;
    switch (phase_) {
        case Phase::Idle: {
            if (!chest.present || !chest.openable || snapshot.popUp.open) {
                openableSince_ = -1.0;
                return false;
            }
            // The delay is drawn once per invitation; a pop-up or a chest that stops being
            // openable clears it.
            if (openableSince_ < 0.0) {
                openableSince_ = now;
                noticeAfter_ = random_.Range(float(habits_.noticeMin), float(habits_.noticeMax));
            }
            if (now - openableSince_ < noticeAfter_) return false;
            // Finger down on the chest.
            const Engine::Vector2 offset = chest.chest - chest.pivot;
            radius_ = std::hypot(offset.x, offset.y);
            finger_ = toScreen(chest.chest);
            out.push_back({Engine::PointerAction::Down, finger_});
            phase_ = Phase::Pressed;
            started_ = now;
            sweep_ = random_.Range(float(habits_.sweepMin), float(habits_.sweepMax));
            ++sweeps_;
            return true;
        }
        case Phase::Pressed:
            if (!chest.held) {  // the press did not take the chest
                Cancel(out);
                return true;
            }
            phase_ = Phase::Sweeping;
            started_ = now;
            [[fallthrough]];
        case Phase::Sweeping: {
            const bool opened = chest.present && !chest.held && !chest.openable;
            if (!chest.present || opened || !chest.held || now - started_ > habits_.giveUpAfter) {
                Cancel(out);
                return true;
            }
            // Speeds up and slows down like a hand; the aim is a little past the opening angle.
            float u = float(std::clamp((now - started_) / sweep_, 0.0, 1.0));
            // Halfway through the time u stays 0.5, so with sweepTo at 74 the finger is at 37
            // degrees; at a quarter it is about 0.156, near 12 degrees. Past sweep_ the finger
            // rests at the end of the arc until the chest is let go or giveUpAfter runs out.
            u = u * u * (3.f - 2.f * u);
            finger_ = toScreen(SweepPoint(chest.pivot, radius_, habits_.sweepTo * u));
            out.push_back({Engine::PointerAction::Move, finger_});
            return true;
        }
    }
    return false;
}

}  // namespace App::Autoplay
