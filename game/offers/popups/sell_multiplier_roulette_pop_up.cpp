/*
 * Swings a pin across a dial of multiplier points and rewards a watched video with the point
 * nearest the pin. Open takes the claim money and starts the swing; the tween feeds each new angle
 * to PinControl, which moves the selection and refreshes the sum. Close stops the swing but keeps
 * _currentMultiplierPoint, because GiveReward reads it after the video, when the window is long
 * closed. Claim and a failed video both ask for the plain claim.
 */
#include "game/offers/popups/sell_multiplier_roulette_pop_up.h"

#include <cmath>

#include "core/audio/audio_controller.h"
#include "core/extensions/numeric_extensions.h"
#include "game/economy/sell_multiplier/multiplier_point.h"
#include "game/economy/sell_multiplier/sell_multiplier.h"
#include "platform/engine/log.h"
#include "platform/tween/tween_system.h"
#include "platform/tween/tweens.h"
#include "platform/ui/text.h"

namespace Game::PopUp {

using KelvraCore::Extensions::NumericExtensions::ShortenNumber;

namespace {

SellMultiplier* Offer() {
    SellMultiplier* offer = SellMultiplier::Instance();
    if (!offer) Engine::Log::Error("SellMultiplierRoulettePopUp: the scene has no sell multiplier");
    return offer;
}

}  // namespace

void SellMultiplierRoulettePopUp::Open() {
    PopUpBase::Open();
    const SellMultiplier* offer = Offer();
    // Only feeds the two texts: GiveReward hands the offer the multiplier, not a sum.
    _claimMoney = offer ? offer->GetClaimMoney() : 0.0;
    if (claimMoneyText) claimMoneyText->text = ShortenNumber(_claimMoney, false);
    StartAnimation();
}

void SellMultiplierRoulettePopUp::StartAnimation() {
    if (multiplierPoints.size() < 2) {
        Engine::Log::Error("SellMultiplierRoulettePopUp: the dial needs at least two points");
        return;
    }
    Engine::TweenSystem::Of(gameObject().runtime());
    _pinTween.Kill();
    // The points must be listed in order along the dial, as the first and last are taken for its
    // ends.
    const float a0 = multiplierPoints.front()->Angle();
    const float a1 = multiplierPoints[1]->Angle();
    const float aN = multiplierPoints.back()->Angle();
    // Half the first gap, so the pin swings half a segment past both end points: angles 60, 20,
    // -20, -60 give h = 20 and a swing from 80 to -80. Points listed by rising angle give a
    // negative h, which still widens the swing.
    const float h = (a0 - a1) * 0.5f;
    if (_currentMultiplierPoint) _currentMultiplierPoint->UnSelect();
    // The swing begins beside the first point, so that point is selected here and no tick sounds
    // until the pin nears the second.
    _currentMultiplierPoint = multiplierPoints.front();
    _currentMultiplierPoint->Select();
    ShowRewardedMoney();
    SellMultiplier* offer = Offer();
    const float duration = offer ? offer->RoulettePinMoveTime() : 0.8f;
    auto self = WeakSelf(this);
    _pinTween = Engine::Tweens::To(a0 + h, aN - h, duration,
                                   [self](float value) {
                                       if (auto* popUp = self.Get()) popUp->PinControl(value);
                                   })
                    .SetEase(Engine::Ease::Linear)
                    .SetLoops(Engine::kEndlessLoops, Engine::LoopType::Yoyo)
                    .SetLink(LifeToken());
}

void SellMultiplierRoulettePopUp::PinControl(float value) {
    if (pinPivot) pinPivot->localRotation = Engine::Quaternion::AngleZ(value);
    MultiplierPoint* nearest = nullptr;
    float best = 0.f;
    for (MultiplierPoint* point : multiplierPoints) {
        const float distance = std::fabs(point->Angle() - value);
        // On a tie the point earlier in the list wins: at 40, between points at 60 and 20, the one
        // at 60 stays nearest.
        if (!nearest || distance < best) {
            nearest = point;
            best = distance;
        }
    }
    if (!nearest || nearest == _currentMultiplierPoint) return;
    if (_currentMultiplierPoint) _currentMultiplierPoint->UnSelect();
    nearest->Select();
    KelvraCore::Audio::AudioController::PlaySFX("PinTick");
    _currentMultiplierPoint = nearest;
    ShowRewardedMoney();
}

void SellMultiplierRoulettePopUp::ShowRewardedMoney() {
    if (!rewardedMoneyText || !_currentMultiplierPoint) return;
    rewardedMoneyText->text =
        "$" + ShortenNumber(_claimMoney * double(_currentMultiplierPoint->MultiplyAmount()), false);
}

void SellMultiplierRoulettePopUp::Close() {
    PopUpBase::Close();
    StopAnimation();
}

void SellMultiplierRoulettePopUp::StopAnimation() {
    _pinTween.Kill();
    if (_currentMultiplierPoint) _currentMultiplierPoint->UnSelect();
}

void SellMultiplierRoulettePopUp::GiveReward() {
    SellMultiplier* offer = Offer();
    if (!offer) return;
    // The segment that was under the pin when the player tapped: the swing stopped with the tap.
    if (!_currentMultiplierPoint) {
        Engine::Log::Error("SellMultiplierRoulettePopUp: no segment was under the pin; pays x1");
        offer->Claim();
        return;
    }
    offer->GiveReward(float(_currentMultiplierPoint->MultiplyAmount()));
}

void SellMultiplierRoulettePopUp::Claim() {
    // Claims before PopUpDone, which may open the next pop-up at once.
    if (SellMultiplier* offer = Offer()) offer->Claim();
    PopUpDone();
}

void SellMultiplierRoulettePopUp::RewardedFailed() {
    AdPopUp::RewardedFailed();
    // The window is already closed by the tap, so Claim is called here for its payment.
    Claim();
}

}  // namespace Game::PopUp
