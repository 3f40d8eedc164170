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

TEST(UpgradeShopperTest, VisitsWhenTheButtonShowsBuysWhatItCanThenClosesAndWaitsBeforeComingBack) {
    UpgradeShopper shopper({30.0, 0.5});
    UpgradePageView page;
    page.present = true;
    EXPECT_FALSE(shopper.Decide(page, 1.0));  // nothing to buy: no business

    page.inGameButton = Engine::Vector2{100.f, 800.f};
    EXPECT_FALSE(shopper.Decide(page, 1.5, true));  // the money goes to the expansion first
    EXPECT_EQ(TapPoint(shopper.Decide(page, 2.0)), (Engine::Vector2{100.f, 800.f}));

    page.open = true;
    page.inGameButton.reset();
    auto sliding = shopper.Decide(page, 2.5);  // no close button yet: the page is sliding in
    ASSERT_TRUE(sliding);
    EXPECT_TRUE(std::holds_alternative<WaitPlan>(*sliding));

    page.closeButton = Engine::Vector2{500.f, 100.f};
    page.affordable = {{400.f, 300.f}, {400.f, 500.f}};
    EXPECT_EQ(TapPoint(shopper.Decide(page, 3.0)), (Engine::Vector2{400.f, 300.f}));
    EXPECT_TRUE(std::holds_alternative<WaitPlan>(*shopper.Decide(page, 3.2)));  // between taps
    page.affordable = {{400.f, 500.f}};
    EXPECT_EQ(TapPoint(shopper.Decide(page, 3.6)), (Engine::Vector2{400.f, 500.f}));
    page.affordable.clear();
    EXPECT_EQ(TapPoint(shopper.Decide(page, 4.2)), (Engine::Vector2{500.f, 100.f}));
    EXPECT_EQ(shopper.purchases(), 2);

    page.open = false;
    page.closeButton.reset();
    page.inGameButton = Engine::Vector2{100.f, 800.f};
    EXPECT_FALSE(shopper.Decide(page, 20.0));  // too soon after the last visit
    EXPECT_TRUE(shopper.Decide(page, 40.0));
    EXPECT_EQ(shopper.visits(), 2);
}

}  // namespace
}  // namespace App::Autoplay
