#include <gtest/gtest.h>

#include <string>

#include "game/economy/money/money_system.h"
#include "game/offers/popups/ad_pop_up.h"
#include "game/offers/popups/no_thanks.h"
#include "game/offers/popups/pop_up_claim_button.h"
#include "game/offers/popups/pop_up_manager.h"
#include "game/ui/on_off/ui_on_off_object.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "scenes/popups/pop_up_canvas.h"
#include "scenes/popups/pop_up_card.h"
#include "support/headless_game.h"

namespace {

using Game::PopUp::PopUpKeys;
using Game::PopUp::PopUpManager;
namespace P = Scenes::PopUpBuild;

// An offer as the game's pop-ups are laid out: the card, a big number, the two answers and the
// delayed no-thanks. Claiming pays 100 at once; the video would pay 300.
class SampleOffer : public Game::PopUp::OfferPopUp {
public:
    void GiveReward() override { Game::MoneySystem::Earn(300.0, "sample_offer", true); }
    void Claim() {
        Game::MoneySystem::Earn(100.0, "sample_offer", true);
        PopUpDone();
    }
};

void BuildSampleOffer(Engine::GameObject& safe) {
    auto card = P::Card(safe, "SampleOffer", "Sale bonus!");
    auto& offer = card.root.AddComponent<SampleOffer>();
    offer.key = PopUpKeys::SellMultiplierSingle;
    offer.drovakEventParams.item = "sample_offer";
    P::BigNumber(card, "Money", -60.f, Engine::kNoTexture).text = "100";
    auto answers = P::Answers(card, "100", "x3");
    answers.claim.button.onClickEvent.Add([&offer] { offer.Claim(); });
    answers.rewarded.button.onClickEvent.Add([&offer] { offer.RewardedTapped(); });
    offer.noThanks = &P::NoThanksButton(card);
    offer.noThanks->button->onClickEvent.Add([&offer] { offer.NoThanks(); });
}

void TapAt(HeadlessGame& game, Engine::Vector2 at) {
    auto& input = Engine::Input::Service(game.runtime());
    input.Queue({Engine::PointerAction::Down, at, 0});
    game.Step();
    input.Queue({Engine::PointerAction::Up, at, 0});
    game.Step(2);
}

// Only what is on screen can be found by name.
bool Tap(HeadlessGame& game, const std::string& name) {
    auto centre = Engine::UI::ElementScreenCenter(game.runtime(), name);
    if (centre) TapAt(game, *centre);
    return centre.has_value();
}

// The game scene with the sample offer on its pop-up canvas in place of the shipped one.
class PopUpInGameTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.StartLevel(60));
        auto* shipped = PopUpManager::Instance();
        ASSERT_NE(shipped, nullptr) << "the game scene has a pop-up manager";
        game.runtime().Destroy(shipped->gameObject());
        game.Step();
        Scenes::BuildPopUpCanvas(game.runtime(), {&BuildSampleOffer});
        game.Step();
        manager = PopUpManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    Game::UIOnOffObject* HudPart(const std::string& name) {
        for (auto* part : game.runtime().FindObjectsOfType<Game::UIOnOffObject>(true))
            if (part->name() == name) return part;
        return nullptr;
    }

    HeadlessGame game;
    PopUpManager* manager = nullptr;
};

constexpr const char* kHudParts[] = {"LevelBadge", "Money",    "Diamonds",
                                     "ColorBar",   "LevelBar", "Buttons"};

TEST_F(PopUpInGameTest, TheHudMakesWayForAPopUpAndTheCardTakesEveryTouch) {
    for (const char* part : kHudParts) ASSERT_NE(HudPart(part), nullptr) << part;
    Game::MoneySystem::SetLevelCurrentMoney(1000.0);
    const int groups = Game::AgentGroupManager::Instance()->groupCount;
    auto buy = Engine::UI::ElementScreenCenter(game.runtime(), "AddJellyButton");
    ASSERT_TRUE(buy.has_value());

    manager->OpenPopUp(PopUpKeys::SellMultiplierSingle, true);
    game.Step();
    for (const char* part : kHudParts) EXPECT_FALSE(HudPart(part)->IsActive()) << part;
    // The buy button is gone from under the dim and cannot be pressed; the no-thanks is not
    // there yet.
    EXPECT_FALSE(Engine::UI::ElementScreenCenter(game.runtime(), "AddJellyButton"));
    TapAt(game, *buy);
    EXPECT_EQ(Game::AgentGroupManager::Instance()->groupCount, groups);
    ASSERT_TRUE(Tap(game, "NoThanksButton"));
    EXPECT_TRUE(manager->IsAnyPopUpOpen());

    ASSERT_TRUE(Tap(game, "ClaimButton"));
    EXPECT_FALSE(manager->IsAnyPopUpOpen());
    EXPECT_DOUBLE_EQ(Game::MoneySystem::LevelCurrentMoney(), 1100.0);
    for (const char* part : kHudParts) EXPECT_TRUE(HudPart(part)->IsActive()) << part;
    EXPECT_TRUE(Tap(game, "AddJellyButton"));
    EXPECT_EQ(Game::AgentGroupManager::Instance()->groupCount, groups + 1);
}

TEST_F(PopUpInGameTest, TheDeclineButtonWorksOnceItHasAppeared) {
    manager->OpenPopUp(PopUpKeys::SellMultiplierSingle, false);
    game.Step(int(2.6f * 60.f));
    ASSERT_TRUE(Tap(game, "NoThanksButton"));
    EXPECT_FALSE(manager->IsAnyPopUpOpen());
}

}  // namespace
