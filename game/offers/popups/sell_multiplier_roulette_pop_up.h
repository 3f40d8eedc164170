#pragma once

#include <vector>

#include "game/offers/popups/ad_pop_up.h"
#include "platform/tween/tween.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Text;
}
namespace Game {
class MultiplierPoint;
}

namespace Game::PopUp {

// The held sale on a swinging dial: a pin sweeps back and forth over the multiplier segments and
// the video pays the segment under the pin when the player taps. Taking the money as it is, or a
// failed or skipped video, pays the sale at x1.
class SellMultiplierRoulettePopUp : public AdPopUp {
public:
    // At least two, in their order along the dial.
    std::vector<MultiplierPoint*> multiplierPoints;
    Engine::Transform* pinPivot = nullptr;
    Engine::UI::Text* claimMoneyText = nullptr;
    Engine::UI::Text* rewardedMoneyText = nullptr;

    void Open() override;
    void Close() override;
    void RewardedFailed() override;
    void GiveReward() override;

    void StartAnimation();
    // Turns the pin to the angle (degrees) and lights the segment nearest to it; on a tie the
    // earlier segment wins.
    void PinControl(float value);
    void StopAnimation();
    void Claim();

    MultiplierPoint* CurrentMultiplierPoint() const { return _currentMultiplierPoint; }
    bool IsSwinging() const { return _pinTween.IsActive(); }

protected:
    void OnDestroy() override { _pinTween.Kill(); }

private:
    // What the video pays with the segment now under the pin (the first one as the swing starts).
    void ShowRewardedMoney();

    double _claimMoney = 0.0;
    MultiplierPoint* _currentMultiplierPoint = nullptr;
    Engine::Tween _pinTween;
};

}  // namespace Game::PopUp
