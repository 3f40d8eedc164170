#include "app/autoplay/upgrade_shopper.h"

#include <gtest/gtest.h>

#include <variant>

namespace App::Autoplay {
namespace {

Engine::Vector2 TapPoint(const std::optional<Plan>& plan) {
    EXPECT_TRUE(plan && std::holds_alternative<TapPlan>(*plan));
    return plan && std::holds_alternative<TapPlan>(*plan) ? std::get<TapPlan>(*plan).screen
                                                          : Engine::Vector2{-1.f, -1.f};
}

UpgradeOffer Offer(std::optional<Engine::Vector2> at, double moneyCost = 0.0,
                   std::string kind = "CriticalSellChance") {
    UpgradeOffer offer;
    offer.at = at;
    offer.moneyCost = moneyCost;
    offer.kind = std::move(kind);
    return offer;
}

Snapshot At(double time, UpgradePageView page, double money = 0.0) {
    Snapshot s;
    s.inGame = true;
    s.time = time;
    s.money = money;
    s.upgrades = std::move(page);
    return s;
}

TEST(UpgradeShopperTest, VisitsWhenTheButtonShowsBuysWhatItCanThenClosesAndWaitsBeforeComingBack) {
    UpgradeShopper shopper({30.0, 0.5});
    UpgradePageView page;
    page.present = true;
    page.inGameButton = Engine::Vector2{100.f, 800.f};
    EXPECT_FALSE(shopper.Decide(At(1.0, page)));  // the button, but nothing offered: no visit

    page.offers = {UpgradeOffer{}, UpgradeOffer{}};  // two diamond upgrades
    EXPECT_EQ(TapPoint(shopper.Decide(At(2.0, page))), (Engine::Vector2{100.f, 800.f}));

    page.open = true;
    page.inGameButton.reset();
    auto sliding = shopper.Decide(At(2.5, page));  // no close button yet: the page is sliding in
    ASSERT_TRUE(sliding);
    EXPECT_TRUE(std::holds_alternative<WaitPlan>(*sliding));

    page.closeButton = Engine::Vector2{500.f, 100.f};
    page.offers = {Offer(Engine::Vector2{400.f, 300.f}), Offer(Engine::Vector2{400.f, 500.f})};
    EXPECT_EQ(TapPoint(shopper.Decide(At(3.0, page))), (Engine::Vector2{400.f, 300.f}));
    EXPECT_TRUE(std::holds_alternative<WaitPlan>(*shopper.Decide(At(3.2, page))));  // between taps
    page.offers = {Offer(Engine::Vector2{400.f, 500.f})};
    EXPECT_EQ(TapPoint(shopper.Decide(At(3.6, page))), (Engine::Vector2{400.f, 500.f}));
    page.offers.clear();
    EXPECT_EQ(TapPoint(shopper.Decide(At(4.2, page))), (Engine::Vector2{500.f, 100.f}));
    EXPECT_EQ(shopper.purchases(), 2);

    page.open = false;
    page.closeButton.reset();
    page.inGameButton = Engine::Vector2{100.f, 800.f};
    page.offers = {UpgradeOffer{}};
    EXPECT_FALSE(shopper.Decide(At(20.0, page)));  // too soon after the last visit
    EXPECT_TRUE(shopper.Decide(At(40.0, page)));
    EXPECT_EQ(shopper.visits(), 2);
    // The in-game button stays away after a visit; the bouncing menu button opens the page too.
    page.inGameButton.reset();
    page.menuButton = Engine::Vector2{60.f, 300.f};
    EXPECT_EQ(TapPoint(shopper.Decide(At(80.0, page))), (Engine::Vector2{60.f, 300.f}));
}

// Unlocks are paid in the level's money: only a small share of the purse goes on them, and never
// the money the next expansion needs.
TEST(UpgradeShopperTest, AnUnlockIsBoughtOnlyWhenThePurseCanSpareIt) {
    const UpgradeShopper shopper;  // a tenth of the purse
    const UpgradeOffer unlock = Offer(std::nullopt, 1000.0);
    struct Case {
        double money;
        bool expansionShown;
        double expandCost;
        bool wanted;
    } cases[] = {
        {9999.0, false, 0.0, false},      // more than a tenth
        {10000.0, false, 0.0, true},      // exactly a tenth
        {20000.0, true, 19500.0, false},  // the expansion it would put out of reach goes first
        {20000.0, true, 19000.0, true},
        {20000.0, true, 25000.0, true},  // an expansion still out of reach waits
    };
    for (const Case& c : cases) {
        Snapshot s = At(0.0, {});
        s.money = c.money;
        s.expandCost = c.expandCost;
        s.button(ButtonKind::AreaExpand).shown = c.expansionShown;
        s.button(ButtonKind::AreaExpand).interactable = c.expansionShown;
        EXPECT_EQ(shopper.Wants(s, unlock), c.wanted) << c.money << " " << c.expandCost;
        EXPECT_TRUE(shopper.Wants(s, UpgradeOffer{}));  // diamonds are spent whenever they can be
        // Auto Click would buy into the room kept for the player's own pairs.
        EXPECT_FALSE(shopper.Wants(s, Offer(std::nullopt, 0.0, "AddJellyAutoBuy")));
    }
}

// On the open page an unlock the purse cannot spare is passed over for the next row.
TEST(UpgradeShopperTest, OnThePageTheUnwantedUnlockIsSkipped) {
    UpgradeShopper shopper;
    UpgradePageView page;
    page.present = page.open = true;
    page.closeButton = Engine::Vector2{500.f, 100.f};
    page.offers = {Offer(Engine::Vector2{400.f, 300.f}, 6500.0), Offer(Engine::Vector2{400.f, 500.f})};
    EXPECT_EQ(TapPoint(shopper.Decide(At(10.0, page, 20000.0))), (Engine::Vector2{400.f, 500.f}));
}

}  // namespace
}  // namespace App::Autoplay
