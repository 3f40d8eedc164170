#pragma once

#include "game/economy/money/money_system.h"
#include "game/offers/popups/ad_pop_up.h"
#include "game/offers/popups/no_thanks.h"
#include "game/offers/popups/pop_up_claim_button.h"
#include "game/offers/popups/pop_up_keys.h"
#include "scenes/popups/pop_up_card.h"

// An offer laid out as the game's pop-ups are: the card, a big number, the two answers and the
// delayed no-thanks, under the sell-multiplier key. Claiming pays 100 at once; the video pays 300.
class SampleOffer : public Game::PopUp::OfferPopUp {
public:
    void GiveReward() override { Game::MoneySystem::Earn(300.0, "sample_offer", true); }
    void Claim() {
        Game::MoneySystem::Earn(100.0, "sample_offer", true);
        PopUpDone();
    }
};

inline void BuildSampleOffer(Engine::GameObject& safe) {
    namespace P = Scenes::PopUpBuild;
    auto card = P::Card(safe, "SampleOffer", "Sale bonus!");
    auto& offer = card.root.AddComponent<SampleOffer>();
    offer.key = Game::PopUp::PopUpKeys::SellMultiplierSingle;
    offer.drovakEventParams.item = "sample_offer";
    P::BigNumber(card, "Money", -60.f, Engine::kNoTexture).text = "100";
    auto answers = P::Answers(card, "100", "x3");
    answers.claim.button.onClickEvent.Add([&offer] { offer.Claim(); });
    answers.rewarded.button.onClickEvent.Add([&offer] { offer.RewardedTapped(); });
    offer.noThanks = &P::NoThanksButton(card);
    offer.noThanks->button->onClickEvent.Add([&offer] { offer.NoThanks(); });
}
