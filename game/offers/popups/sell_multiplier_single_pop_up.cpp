/*
 * Fills the offer's texts from the scene's SellMultiplier and hands the outcome back to it, as the
 * plain sale through Claim or the multiplied one through GiveReward. No amount is kept here: each
 * step fetches the offer again, and a missing one is logged and nothing is paid. A failed video
 * ends in the same Claim as the plain choice.
 */
#include "game/offers/popups/sell_multiplier_single_pop_up.h"

#include <fmt/format.h>

#include "core/extensions/numeric_extensions.h"
#include "game/economy/sell_multiplier/sell_multiplier.h"
#include "platform/engine/log.h"
#include "platform/ui/text.h"

namespace Game::PopUp {

using KelvraCore::Extensions::NumericExtensions::ShortenNumber;

namespace {

SellMultiplier* Offer() {
    SellMultiplier* offer = SellMultiplier::Instance();
    if (!offer) Engine::Log::Error("SellMultiplierSinglePopUp: the scene has no sell multiplier");
    return offer;
}

void Set(Engine::UI::Text* text, std::string value) {
    if (text) text->text = std::move(value);
}

}  // namespace

std::string SellMultiplierSinglePopUp::MultiplierLabel(float multiplier) {
    // Two decimals put a point in the text, and the point stops the trimming of zeros: 10 becomes
    // "10.00", then "10.", then "10", while 1.25 keeps its digits.
    std::string digits = fmt::format("{:.2f}", multiplier);
    while (digits.back() == '0') digits.pop_back();
    if (digits.back() == '.') digits.pop_back();
    return "x" + digits;
}

void SellMultiplierSinglePopUp::Open() {
    PopUpBase::Open();
    const SellMultiplier* offer = Offer();
    // Without an offer the texts show zero amounts at x1 and both diamond rows are hidden.
    const double m = offer ? offer->GetClaimMoney() : 0.0;
    const int64_t d = offer ? offer->GetClaimDiamond() : 0;
    const float k = offer ? offer->SingleMultiplyAmount() : 1.f;
    Set(claimMoneyText, ShortenNumber(m, false));
    Set(claimDiamondText, fmt::format("{0}", d));
    Set(multiplierText, MultiplierLabel(k));
    Set(rewardedMoneyText, ShortenNumber(m * double(k), false));
    // The diamonds are multiplied in single precision, as the payment does, fraction and all.
    Set(rewardedDiamondText, fmt::format("{0}", k * float(d)));
    if (claimDiamondHolder) claimDiamondHolder->SetActive(d > 0);
    if (rewardedDiamondHolder) rewardedDiamondHolder->SetActive(d > 0);
}

void SellMultiplierSinglePopUp::GiveReward() {
    if (SellMultiplier* offer = Offer()) offer->GiveReward(offer->SingleMultiplyAmount());
}

void SellMultiplierSinglePopUp::Claim() {
    if (SellMultiplier* offer = Offer()) offer->Claim();
    PopUpDone();
}

void SellMultiplierSinglePopUp::RewardedFailed() {
    // Runs before Claim, which ends with PopUpDone.
    AdPopUp::RewardedFailed();
    Claim();
}

}  // namespace Game::PopUp
