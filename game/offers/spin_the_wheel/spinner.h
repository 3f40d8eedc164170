#pragma once

#include <vector>

#include "platform/engine/object.h"
#include "platform/tween/tween.h"

namespace Game::SpinTheWheel {

class SpinTheWheelOfferPopUp;
class SpinTheWheelOfferWheelPiece;

// The wheel: it turns two full turns a second for spinDuration, easing in and out, and comes to
// rest with a piece picked at random under the pointer, ticking at every piece that passes it.
class Spinner : public Engine::Component {
public:
    static constexpr const char* TICK_SFX = "PinTick";
    static constexpr double MIN_TICK_GAP = 0.06;  // seconds between two clicks, at least

    Engine::Transform* spinner = nullptr;  // the turning disc
    Engine::GameObject* noThanksButton = nullptr;
    std::vector<SpinTheWheelOfferWheelPiece*> wheelPieces;
    float spinDuration = 4.f;  // times two is a whole number of turns
    float pieceAngle = 36.f;
    float halfPieceAngle = 18.f;

    // The rotation that brings the piece at this place under the pointer.
    float PieceRotation(int index) const { return pieceAngle * float(index); }
    // Refreshes every piece's prize.
    void SetOffer();
    // Ignored while the wheel turns; at rest, popUp's claim step gets the winner.
    void Spin(SpinTheWheelOfferPopUp& popUp);
    bool IsSpinning() const { return _isSpinning; }
    SpinTheWheelOfferWheelPiece* SelectedPiece() const { return _selectedPiece; }

protected:
    void OnDestroy() override;

private:
    void Turn(float degrees);

    SpinTheWheelOfferWheelPiece* _selectedPiece = nullptr;
    bool _isSpinning = false;
    int _lastTick = 0;
    double _lastTickTime = -1.0;
    Engine::Tween _spinTween;
};

}  // namespace Game::SpinTheWheel
