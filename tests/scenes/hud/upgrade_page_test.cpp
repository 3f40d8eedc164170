/*
 * Plays one purchase from end to end: opens the upgrade page, unlocks the expansion discount with
 * money, raises it with diamonds, closes the page and reads the new price on the expansion button.
 * Balances are set so that each payment can be checked exactly. Buttons are found by row and name
 * and tapped at their screen centre, so the layout is exercised too.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/buttons/area_expand_button.h"
#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "game/major_upgrades/major_upgrade_item.h"
#include "game/major_upgrades/major_upgrades_manager.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"
#include "support/headless_game.h"
#include "support/screen_taps.h"

namespace {

using Game::MoneySystem;
using Game::MajorUpgrades::MajorUpgradeKey;
using Game::MajorUpgrades::MajorUpgradesManager;

// The screen centre of a row's button, while the row shows it.
std::optional<Engine::Vector2> RowButton(HeadlessGame& game, const std::string& kind,
                                         const std::string& button) {
    // Several rows can hold buttons of the same name, so the search starts from the row's own
    // object. A missing row and a missing button both give an empty result.
    Engine::GameObject* row = game.runtime().FindObject("MajorUpgradeItem_" + kind);
    if (!row) return std::nullopt;
    for (auto* rect : row->GetComponentsInChildren<Engine::UI::RectTransform>())
        if (rect->gameObject().name() == button) return rect->GetScreenRect().Center();
    return std::nullopt;
}

// A missing text gives a readable mismatch in the test's output instead of a null access.
std::string TextOf(Engine::UI::Text* text) {
    return text ? text->text : "<none>";
}

// The whole way through the screen: the page opens from its button, an unlock with money and a
// level with diamonds are bought on it, and the expansion button's price follows at once.
TEST(UpgradePageTest, BuyingTheDiscountOnThePageLowersTheExpansionPrice) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel(120));
    auto* area = Game::AreaExpandingManager::Instance();
    area->SetCurrentIndex(2);  // the next step costs 800
    MoneySystem::SetLevelCurrentMoney(0.0);
    // 8000 of this pays for the unlock. The 800 left over covers the reduced expansion price, so
    // the button can be pressed at the end.
    MoneySystem::Earn(8800.0, "test", true);
    Game::DiamondSystem::SetCurrent(0);
    Game::DiamondSystem::Earn(45, "test", true);
    game.Step();
    auto* expand = Game::AreaExpandButton::Instance();
    EXPECT_FALSE(expand->discountHolder->activeSelf());

    auto* manager = MajorUpgradesManager::Instance();
    ASSERT_TRUE(Tap(game, "UpgradeInGameButton"));
    // The close buttons become usable once the page has opened, so they serve as the sign that its
    // rows can be tapped.
    ASSERT_TRUE(game.StepUntil([&] { return manager->CloseButtonsInteractable(); }, 120));

    auto unlock = RowButton(game, "ExpandCostDiscount", "UnlockButton");
    ASSERT_TRUE(unlock);
    TapAt(game, *unlock);
    EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), 800.0);
    auto* upgrade = manager->Upgrade(MajorUpgradeKey::ExpandCostDiscount);
    ASSERT_NE(upgrade, nullptr);
    // Looked up only now, after the unlock has been paid for.
    auto level = RowButton(game, "ExpandCostDiscount", "UpgradeButton");
    ASSERT_TRUE(level);
    TapAt(game, *level);  // 45 diamonds: 5 % off becomes 7.5 %
    EXPECT_EQ(Game::DiamondSystem::Current(), 0);

    ASSERT_TRUE(Tap(game, "CloseButton"));
    ASSERT_TRUE(game.StepUntil([&] { return !manager->IsUpgradeMenuOpened(); }, 120));
    game.Step(90);
    EXPECT_TRUE(expand->discountHolder->activeSelf());
    EXPECT_EQ(TextOf(expand->discountOldText), "800");
    // 800 x (1 - 0.075) = 740. The unlock alone, at 5 %, would have given 760.
    EXPECT_EQ(TextOf(expand->discountText), "740");
    EXPECT_TRUE(expand->costlyExtendedButton->Interactable());
}

}  // namespace
