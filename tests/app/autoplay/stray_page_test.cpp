#include <gtest/gtest.h>

#include <variant>

#include "app/autoplay/strategy.h"
#include "situations.h"

namespace {

using App::Autoplay::ButtonKind;
using App::Autoplay::Strategy;
using App::Autoplay::TapPlan;
using AutoplayTests::Group;
using AutoplayTests::Situation;

// An upgrade page that a stray touch opened covers the play area: the player closes it before it
// does anything else, and waits while its cross is not pressable yet.
TEST(AutoplayStrayPageTest, AnUpgradePageFoundOpenIsClosedFirst) {
    Strategy strategy;
    auto s = Situation({Group(1, 0, 0, {0.f, 2.f}), Group(2, 0, 0, {3.f, 2.f})});
    s.upgrades.present = s.upgrades.open = true;
    auto plan = strategy.Decide(s);
    EXPECT_TRUE(std::holds_alternative<App::Autoplay::WaitPlan>(plan))
        << "no merge, no tap under the page";

    auto& close = s.button(ButtonKind::CloseUpgrades);
    close.shown = close.interactable = true;
    close.screen = {480.f, 80.f};
    plan = strategy.Decide(s);
    ASSERT_TRUE(std::holds_alternative<TapPlan>(plan));
    EXPECT_EQ(std::get<TapPlan>(plan).button, ButtonKind::CloseUpgrades);
}

}  // namespace
