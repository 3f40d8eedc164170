/*
 * Checks the rules around a sale that need no running game: the source name reported for the
 * money, the chance roll, the banner text and the reading of the sell area settings. The text and
 * chance checks call static or free functions with fixed inputs. The settings tests parse under a
 * log capture, since a malformed value is reported there and replaced by its default.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/economy/area/play_area_settings.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/economy/selling/sell_area_settings.h"
#include "game/economy/upgrade_chance.h"
#include "game/ui/floating_texts/bonus_or_critical_text.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace {

using Game::SellAreaManager;

TEST(SaleRulesTest, MoneySourceNamesTheNextLevelAndAMultiplierAboveOne) {
    EXPECT_EQ(SellAreaManager::MoneySource(2, 1.f), "sold_slime_level_3");
    EXPECT_EQ(SellAreaManager::MoneySource(2, 1.5f), "sold_slime_level_3_x1.5");
    EXPECT_EQ(SellAreaManager::MoneySource(2, 2.f), "sold_slime_level_3_x2");
    // Level indices start at 0 and names at 1. As a float 1.255 lies slightly below that value, so
    // two decimals give 1.25 and not 1.26.
    EXPECT_EQ(SellAreaManager::MoneySource(0, 1.255f), "sold_slime_level_1_x1.25");
    EXPECT_EQ(SellAreaManager::MoneySource(4, 0.5f), "sold_slime_level_5");
    EXPECT_EQ(SellAreaManager::SaleName(9), "sold_slime_level_10");
}

TEST(SaleRulesTest, CertainAndImpossibleChancesAreDecidedWithoutLuck) {
    // Repeated because a single lucky draw could hide a chance that is not certain; NaN counts as
    // impossible.
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(Game::PassesChance(1.f));
        EXPECT_TRUE(Game::PassesChance(1.5f));
        EXPECT_FALSE(Game::PassesChance(0.f));
        EXPECT_FALSE(Game::PassesChance(-0.5f));
        EXPECT_FALSE(Game::PassesChance(std::numeric_limits<float>::quiet_NaN()));
    }
    int passed = 0;
    for (int i = 0; i < 2000; ++i) passed += Game::PassesChance(0.25f) ? 1 : 0;
    // The expected count is 2000 x 0.25 = 500 with a standard deviation of about 19, so a margin
    // of 120 practically never fails by chance.
    EXPECT_NEAR(passed, 500, 120);
}

TEST(SaleRulesTest, TheBannerShowsTheMultiplierInItsShortestForm) {
    using Kelvra::Helpers::BonusOrCriticalText;
    EXPECT_EQ(BonusOrCriticalText::IncreasedIncomeText(2.f), "x2 Increased Income");
    EXPECT_EQ(BonusOrCriticalText::IncreasedIncomeText(1.5f), "x1.5 Increased Income");
    // 1.1f is not exactly 1.1, so printing all its digits would show a longer number.
    EXPECT_EQ(BonusOrCriticalText::IncreasedIncomeText(1.1f), "x1.1 Increased Income");
}

TEST(SellAreaSettingsTest, MalformedValuesAreLoggedAndKeepTheirDefaults) {
    // Compared against a default-constructed object, so the test holds when a default changes.
    const Game::SellAreaSettings defaults;
    Engine::Log::Capture log;
    const auto s = Game::SellAreaSettings::FromJson(Engine::Resources::Json::parse(R"({
        "position": [1, 2],
        "sellAreaRadius": -1,
        "minAgentCount": "three",
        "textPoint": [1],
        "normalMoneyColor": "green",
        "criticalMoneyColor": "#102030"
    })"));
    // Two numbers are enough for a position: z becomes 0 and no error is logged.
    EXPECT_EQ(s.position, (Engine::Vector3{1.f, 2.f, 0.f}));
    EXPECT_EQ(s.sellAreaRadius, defaults.sellAreaRadius);
    EXPECT_EQ(s.minAgentCount, defaults.minAgentCount);
    EXPECT_EQ(s.textPoint, defaults.textPoint);
    EXPECT_EQ(s.normalMoneyColor, defaults.normalMoneyColor);
    EXPECT_EQ(s.criticalMoneyColor, Engine::Color::FromBytes(0x10, 0x20, 0x30));
    EXPECT_EQ(log.Errors().size(), 4u);  // the radius, the count, the text point, the colour
}

TEST(SellAreaSettingsTest, TheShippedSellAreaReadsCleanlyAndSitsInsideThePlayArea) {
    Engine::Log::Capture log;
    const Engine::Resources resources;
    const auto s = Game::SellAreaSettings::Load(resources);
    EXPECT_TRUE(log.Errors().empty());
    const auto area = Game::PlayAreaSettings::Load(resources).playAreaBounds;
    // Only the centre is tested, in x and y; the radius plays no part.
    EXPECT_TRUE(area.Contains({s.position.x, s.position.y}));
}

}  // namespace
