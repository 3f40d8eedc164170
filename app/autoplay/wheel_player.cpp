/*
 * Copies the state of the wheel's button into the snapshot and decides from the snapshot when to
 * tap it, a free spin after a short delay and a video spin by a random draw at spaced looks.
 */
#include "app/autoplay/wheel_player.h"

#include "game/offers/spin_the_wheel/spin_the_wheel_offer.h"
#include "platform/ui/ui_system.h"

namespace App::Autoplay {

namespace {

constexpr const char* kButtonName = "SpinTheWheelButton";
constexpr double kTapGap = 3.0;  // a tap that did not open the wheel is not repeated at once

}  // namespace

void ObserveWheel(Engine::Runtime& rt, Snapshot& s) {
    const auto* offer = Game::SpinTheWheel::SpinTheWheelOffer::Instance();
    if (!offer || !offer->holder || !offer->holder->activeInHierarchy()) return;
    const auto centre = Engine::UI::ElementScreenCenter(rt, kButtonName);
    if (!centre) return;
    s.wheel.button.shown = s.wheel.button.interactable = true;
    s.wheel.button.screen = *centre;
    s.wheel.free = offer->IsTimeEnd;
}

std::optional<TapPlan> WheelPlayer::Decide(const Snapshot& s) {
    if (!s.inGame || s.popUp.open || s.videoPlaying || !s.wheel.button.shown) {
        // An interruption clears the first sighting, so the full delay runs again once the button
        // is back.
        freeSeenAt_ = -1.0;
        return std::nullopt;
    }
    if (s.time - lastTap_ < kTapGap) return std::nullopt;
    bool tap = false;
    if (s.wheel.free) {
        if (freeSeenAt_ < 0.0) freeSeenAt_ = s.time;
        tap = s.time - freeSeenAt_ >= habits_.freeDelay;
    } else if (s.time >= nextLook_) {
        // The next look is set before the draw, so a draw that says no also waits: after a look at
        // 100 the next comes at 145 with the default habits.
        nextLook_ = s.time + habits_.lookEvery;
        tap = random_.Value() < habits_.rewardedShare;
    }
    if (!tap) return std::nullopt;
    lastTap_ = s.time;
    freeSeenAt_ = -1.0;
    ++taps_;
    return TapPlan{ButtonKind::SpinTheWheel, s.wheel.button.screen};
}

}  // namespace App::Autoplay
