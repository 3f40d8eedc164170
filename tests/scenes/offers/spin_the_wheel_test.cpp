/*
 * Plays the wheel offer from start to finish in a headless game: the pop-up opens by itself,
 * buttons are tapped by name, and the prize is checked against the player's balances. Wealth
 * records the balances, and ExpectPaid compares them with those at the moment it is called, so the
 * order is snapshot, payout, check. The first test follows a free spin, the countdown and an
 * upgraded video spin; the second interrupts an upgrade with another pop-up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/agents/agent_group_manager.h"
#include "game/economy/money/currency_support.h"
#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "game/offers/popups/pop_up_manager.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_manager.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_pop_up.h"
#include "game/offers/spin_the_wheel/spinner.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "support/headless_game.h"

namespace {

using namespace Game::SpinTheWheel;
using Game::PopUp::PopUpKeys;
using Game::PopUp::PopUpManager;
using Type = SpinTheWheelOfferDataType;

// The low first-show threshold makes the wheel due within the 240 steps that both tests wait for
// it.
constexpr const char* kSoonWheel =
    R"({"spin_the_wheel_offer_params":{"enabled":true,"offerFirstShowTimeThreshold":2,)"
    R"("offerFrequency":600}})";

// Down and up are handled in separate steps, so a tap takes three steps in all. False means that
// no centre was found and nothing was queued; true says only that the press was sent, not that a
// button reacted.
bool Tap(HeadlessGame& game, const std::string& name) {
    auto centre = Engine::UI::ElementScreenCenter(game.runtime(), name);
    if (!centre) return false;
    auto& input = Engine::Input::Service(game.runtime());
    input.Queue({Engine::PointerAction::Down, *centre, 0});
    game.Step();
    input.Queue({Engine::PointerAction::Up, *centre, 0});
    game.Step(2);
    return true;
}

// What the prize of a piece adds: money, diamonds or groups on the play area.
struct Wealth {
    double money;
    int64_t diamonds;
    int groups;
    static Wealth Now() {
        return {Game::MoneySystem::LevelCurrentMoney(), Game::DiamondSystem::Current(),
                int(Game::AgentGroupManager::Instance()->Groups().size())};
    }
};

// Prize and level are read from the piece at the call, so after an upgrade the upgraded amount is
// expected. A prize of 10 diamonds must add exactly 10: a missing payout shows as 0, a double one
// as 20.
void ExpectPaid(const Wealth& before, const SpinTheWheelOfferWheelPiece& piece) {
    const Wealth after = Wealth::Now();
    const auto& prize = piece.CurrentDataPiece();
    // Paid in whole coins.
    const double money = Game::CurrencySupport::RoundToWhole(
        SpinTheWheelOfferManager::Instance()->GetMoneyAmount(prize.diamondAmount, piece.Level()));
    switch (prize.dataType) {
        case Type::Money:
            EXPECT_DOUBLE_EQ(after.money - before.money, money);
            break;
        case Type::Diamond:
            EXPECT_EQ(after.diamonds - before.diamonds, prize.diamondAmount);
            break;
        case Type::Jelly:
            EXPECT_EQ(after.groups - before.groups, 1);
            break;
    }
}

TEST(SpinTheWheelInGameTest, AFreeSpinLandsOnItsPieceAndAVideoUpgradeClimbsItsLadder) {
    HeadlessGame game(7, kSoonWheel);
    ASSERT_TRUE(game.StartLevel(30));
    auto* popUps = PopUpManager::Instance();
    auto* popUp = game.runtime().FindObjectOfType<SpinTheWheelOfferPopUp>(true);
    auto* offer = SpinTheWheelOffer::Instance();
    ASSERT_TRUE(popUps && popUp && offer && popUp->spinner);
    for (int i = 0; i < 60 * 4 && popUps->ActiveKey() != PopUpKeys::SpinTheWheelOffer; ++i)
        game.Step();
    ASSERT_EQ(popUps->ActiveKey(), PopUpKeys::SpinTheWheelOffer) << "opens by itself";

    // The free spin: the wheel comes to rest with the chosen piece under the pointer.
    ASSERT_TRUE(Tap(game, "ClaimButton"));
    EXPECT_TRUE(popUp->spinner->IsSpinning());
    // False here means the button has no place on screen, so no press is sent that could disturb
    // the spin.
    EXPECT_FALSE(Tap(game, "NoThanksButton")) << "no way out while it turns";
    game.Step(60 * 5);
    ASSERT_FALSE(popUp->spinner->IsSpinning());
    SpinTheWheelOfferWheelPiece* won = popUp->CurrentWheelPiece();
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won, popUp->spinner->SelectedPiece());
    const float rest = popUp->spinner->spinner->localRotation.AngleZDegrees();
    const float expected = popUp->spinner->PieceRotation(won->index);
    // Compares around the circle: a rest of 359.8 against an expected 0.1 differs by 359.7, which
    // remainder turns into -0.3, within the half degree allowed.
    EXPECT_NEAR(std::remainder(rest - expected, 360.f), 0.f, 0.5f);

    // Taken before the tap, because the claim already pays during the tap's own steps.
    Wealth before = Wealth::Now();
    ASSERT_TRUE(Tap(game, "ClaimButton")) << "the prize panel";
    ExpectPaid(before, *won);
    EXPECT_FALSE(popUps->IsAnyPopUpOpen());
    EXPECT_EQ(offer->State(), SpinTheWheelOffer::OfferState::Timer);
    EXPECT_FALSE(offer->IsTimeEnd);

    // During the countdown the button opens the wheel for a video spin; the prize is upgraded
    // by another video and paid one level up.
    game.Step(30);
    ASSERT_TRUE(Tap(game, "SpinTheWheelButton"));
    ASSERT_EQ(popUps->ActiveKey(), PopUpKeys::SpinTheWheelOffer);
    ASSERT_TRUE(Tap(game, "RewardedButtonSpin"));
    game.Step(60 * 8);
    // The second spin may land on another piece, so the pointer is fetched again.
    won = popUp->CurrentWheelPiece();
    ASSERT_NE(won, nullptr) << "the video spin has landed";
    // Kept as a number, since Level() of this same piece rises with the upgrade.
    const int level = won->Level();
    if (!won->CanUpgrade()) GTEST_SKIP() << "the piece won is at its top";
    ASSERT_TRUE(Tap(game, "RewardedButtonUpgrade"));
    // Has to be taken before the video ends and the prize is paid, so no long stepping may come
    // between the tap and this line.
    before = Wealth::Now();
    game.Step(60 * 6);
    EXPECT_EQ(SpinTheWheelOfferManager::Instance()->GetUpgradeLevel(won->index), level + 1);
    EXPECT_EQ(won->Level(), level + 1);
    ExpectPaid(before, *won);
    EXPECT_FALSE(popUps->IsAnyPopUpOpen());
}

// A forced pop-up that pushes the wheel aside while its prize is being upgraded: the prize is
// paid once, and the wheel does not come back empty once the other pop-up is done.
TEST(SpinTheWheelInGameTest, AWheelPushedAsideDuringItsUpgradeIsPaidOnceAndNotShownAgain) {
    HeadlessGame game(7, kSoonWheel);
    ASSERT_TRUE(game.StartLevel(30));
    auto* popUps = PopUpManager::Instance();
    auto* popUp = game.runtime().FindObjectOfType<SpinTheWheelOfferPopUp>(true);
    ASSERT_TRUE(popUps && popUp && popUp->spinner);
    ASSERT_TRUE(game.StepUntil(
        [&] { return popUps->ActiveKey() == PopUpKeys::SpinTheWheelOffer; }, 60 * 4));
    ASSERT_TRUE(Tap(game, "ClaimButton"));
    game.Step(60 * 5);
    SpinTheWheelOfferWheelPiece* won = popUp->CurrentWheelPiece();
    ASSERT_NE(won, nullptr);
    ASSERT_TRUE(won->CanUpgrade()) << "every piece starts below its top";
    const int level = won->Level();
    ASSERT_TRUE(Tap(game, "RewardedButtonUpgrade"));
    // With the tap's three steps, the other pop-up arrives 23 steps into the upgrade. The payout
    // must still be to come, or the snapshot below would already contain it.
    game.Step(20);
    const Wealth before = Wealth::Now();
    popUps->OpenPopUp(PopUpKeys::SellMultiplierSingle, true);
    ASSERT_EQ(popUps->ActiveKey(), PopUpKeys::SellMultiplierSingle);
    game.Step(60 * 6);
    EXPECT_EQ(won->Level(), level + 1);
    ExpectPaid(before, *won);
    // If the wheel were still queued, this close would let it return; the two steps give it time
    // to show.
    popUps->Close(PopUpKeys::SellMultiplierSingle);
    game.Step(2);
    EXPECT_FALSE(popUps->IsAnyPopUpOpen()) << "the wheel left the queue";
    EXPECT_FALSE(popUp->gameObject().activeSelf());
}

}  // namespace
