/*
 * Spins the wheel to a piece chosen before it starts moving. Spin picks the winner, works out the
 * angle that brings it under the pointer and runs one tween, which calls Turn with each new angle
 * to rotate the disc and play ticks. When it ends, the winner goes to the pop-up's claim step.
 */
#include "game/offers/spin_the_wheel/spinner.h"

#include <cmath>

#include "core/audio/audio_controller.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_pop_up.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_wheel_piece.h"
#include "platform/engine/random.h"
#include "platform/engine/time.h"
#include "platform/engine/time.h"
#include "platform/tween/tweens.h"

namespace Game::SpinTheWheel {

void Spinner::SetOffer() {
    for (SpinTheWheelOfferWheelPiece* piece : wheelPieces)
        if (piece) piece->SetOffer();
}

void Spinner::Turn(float degrees) {
    // Adding half a piece puts the boundaries midway between pieces: with 36 and 18 degrees, -18
    // still gives tick 0 and -19 gives -1.
    if (spinner) spinner->localRotation = Engine::Quaternion::AngleZ(degrees);
    // A tick each time a boundary between two pieces passes the pointer.
    const int tick = int(std::floor((degrees + halfPieceAngle) / pieceAngle));
    if (tick != _lastTick) {
        // Updated even when the click is held back, so a skipped boundary is not sounded late.
        _lastTick = tick;
        // At full speed the pieces pass faster than clicks can be told apart: a buzz of one
        // per frame would drown the slowing down, so the clicks are spaced out.
        const double now = Engine::Time::unscaledTime();
        if (now - _lastTickTime >= MIN_TICK_GAP) {
            _lastTickTime = now;
            KelvraCore::Audio::AudioController::PlaySFX(TICK_SFX);
        }
    }
}

void Spinner::Spin(SpinTheWheelOfferPopUp& popUp) {
    if (_isSpinning || wheelPieces.empty()) return;
    _isSpinning = true;
    if (noThanksButton) noThanksButton->SetActive(false);
    _selectedPiece = wheelPieces[size_t(Engine::Random::Range(0, int(wheelPieces.size())))];
    const float from = spinner ? spinner->localRotation.AngleZDegrees() : 0.f;
    // With 4 seconds and index 3 this is -(2880 - 108) = -2772, eight full turns back from 108
    // degrees, so the disc rests at 108.
    const float to = -(720.f * spinDuration - PieceRotation(_selectedPiece->index));
    // Starting from the present angle's tick keeps the first frame from clicking for a boundary
    // that was not crossed.
    _lastTick = int(std::floor((from + halfPieceAngle) / pieceAngle));
    const Engine::WeakRef<Spinner> self = WeakSelf(this);
    const Engine::WeakRef<SpinTheWheelOfferPopUp> owner = popUp.WeakSelf(&popUp);
    _spinTween.Kill();
    _spinTween = Engine::Tweens::To(from, to, spinDuration,
                                    [self](float degrees) {
                                        if (Spinner* wheel = self.Get()) wheel->Turn(degrees);
                                    })
                     .SetEase(Engine::Ease::InOutQuart)
                     .OnComplete([self, owner] {
                         Spinner* wheel = self.Get();
                         if (!wheel) return;
                         wheel->_isSpinning = false;
                         // The button returns before the claim step, which hides the pop-up's
                         // noThanksButton; in the other order, a button shared by both would
                         // reappear beside the prize.
                         if (wheel->noThanksButton) wheel->noThanksButton->SetActive(true);
                         if (SpinTheWheelOfferPopUp* p = owner.Get())
                             p->OpenClaimPopUp(*wheel->_selectedPiece);
                     })
                     .SetLink(LifeToken());
}

void Spinner::OnDestroy() {
    _spinTween.Kill();
}

}  // namespace Game::SpinTheWheel
