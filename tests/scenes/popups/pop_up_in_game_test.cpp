/*
 * Runs a pop-up inside the started game scene and drives it with taps, frame by frame. The fixture
 * swaps the scene's pop-up canvas for one built with the sample offer; each test then opens that
 * offer through the manager and taps elements by name. What the taps did is read back from the
 * manager, the level money, the group count and the HUD parts. The level has to be started first,
 * because the canvas and manager being replaced come with its scene.
 */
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
#include "support/sample_offer.h"
#include "support/screen_taps.h"

namespace {

using Game::PopUp::PopUpKeys;
using Game::PopUp::PopUpManager;
namespace P = Scenes::PopUpBuild;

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
        // Fetched again after the swap, since the earlier pointer belonged to the object just
        // destroyed.
        manager = PopUpManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    Game::UIOnOffObject* HudPart(const std::string& name) {
        // The search has to reach switched-off parts too: the tests look parts up and dereference
        // them while the HUD is hidden.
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
    // Measured while the HUD is still showing; once the pop-up is open the lookup gives nothing,
    // and the later tap needs the old spot.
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
    // 2.6 s at 60 frames a second is 156 frames, time enough for the button to appear.
    game.Step(int(2.6f * 60.f));
    ASSERT_TRUE(Tap(game, "NoThanksButton"));
    EXPECT_FALSE(manager->IsAnyPopUpOpen());
}

}  // namespace
