/*
 * Makes sales in the running game scene and checks what they leave behind: credited money and
 * diamonds, logged transactions, the texts and banner on screen, the counts per level and the drag
 * tip. A table drives the payout test: each row swaps the upgrade callbacks on the sell area,
 * clears the analytics, notes the balances, makes one sale and compares the results. The rows
 * share one game, so each has to undo what the row before it set and wait for its texts to
 * disappear. The other tests start a game of their own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/save/save_system.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/economy/selling/sell_area_save.h"
#include "game/economy/selling/sell_area_tip.h"
#include "game/events/agent_events.h"
#include "game/events/game_events.h"
#include "game/ui/floating_texts/bonus_or_critical_text.h"
#include "game/ui/floating_texts/earning_text.h"
#include "game/ui/floating_texts/information_text.h"
#include "platform/engine/log.h"
#include "sale_scene.h"

namespace {

using Game::SellAreaManager;
using Kelvra::Helpers::BonusOrCriticalText;
using Kelvra::Helpers::EarningText;
using Kelvra::Helpers::InformationText;
using namespace SaleScene;

// Pooled texts exist while hidden, so finding an object proves nothing by itself;
// activeInHierarchy also rules out one whose parent is switched off. Gives null when none is
// shown. With several, each extra one is reported as a failure and the last one found is returned.
template <class T>
T* ActiveOne() {
    T* found = nullptr;
    for (T* t : Engine::Runtime::Current().FindObjectsOfType<T>(true))
        if (t->gameObject().activeInHierarchy()) {
            EXPECT_EQ(found, nullptr) << "more than one shown";
            found = t;
        }
    return found;
}

// Joins the names of the holders that are on, so two of them lit together give a string such as
// "criticalbonus", which no row expects. No banner gives an empty string, the value a row uses for
// a sale without one.
std::string FaceOf(const BonusOrCriticalText* banner) {
    if (!banner) return "";
    std::string face;
    if (banner->moneyHolder->activeSelf()) face += "critical";
    if (banner->diamondHolder->activeSelf()) face += "bonus";
    if (banner->bothHolder->activeSelf()) face += "both";
    return face;
}

// One sale and its expected traces. levelingIndex counts from zero while the source names count
// from one, so index 4 is logged as sold_slime_level_5.
struct PayoutCase {
    const char* name;
    std::optional<float> criticalChance;  // none: the upgrade is not activated
    float criticalMultiplier;
    std::optional<float> bonusChance;
    int levelingIndex;
    float multiplyAmount;  // 1: a plain sale through Sold
    int64_t money;         // the money transaction
    std::string moneySource;
    // The order counts, because the whole list is compared: the bonus transaction comes before the
    // regular one, and the test reads the bonus amount from the front.
    std::vector<std::pair<int64_t, std::string>> diamonds;  // the diamond transactions
    int criticalEvents, bonusEvents;
    std::string shownDiamonds;  // the earning text's count; empty: the information text shows
    std::string banner;         // the banner's face; empty: none
};

// Chances of 1 and 0 settle the outcome, so no row depends on luck. A critical sale multiplies the
// money alone: 44 x 3 = 132 at index 1, 96 x 2 = 192 at index 2. A bonus adds a second diamond
// transaction of the same size, so index 4 gains 4 + 4 and the text shows 8.
TEST(SalePayoutTest, CriticalSalesBonusDiamondsAndSourcesFollowTheUpgrades) {
    // Prices with the built-in lists: level 1 sells for 44, level 2 for 96 and 1 diamond, level 4
    // for 20 x 16 x 1.4 and 4 diamonds; 1.4 as a float is a little less (447.99999), and the sale
    // pays, logs and shows it rounded: 448, not a $447 text beside a +448 transaction.
    const std::vector<PayoutCase> cases{
        {"CriticalAtChanceOne",
         1.f,
         3.f,
         {},
         1,
         1.f,
         132,
         "sold_slime_level_2",
         {},
         1,
         0,
         "",
         "critical"},
        {"ChanceZeroIsNeverCritical",
         0.f,
         3.f,
         {},
         1,
         1.f,
         44,
         "sold_slime_level_2",
         {},
         0,
         0,
         "",
         ""},
        {"NotActivatedIsNeverCritical",
         {},
         3.f,
         {},
         1,
         1.f,
         44,
         "sold_slime_level_2",
         {},
         0,
         0,
         "",
         ""},
        {"BonusDoublesTheDiamonds",
         {},
         1.f,
         1.f,
         4,
         1.f,
         448,
         "sold_slime_level_5",
         {{4, "sold_slime_level_5_bonus"}, {4, "sold_slime_level_5"}},
         0,
         1,
         "8",
         "bonus"},
        {"NoBonusWithoutTheUpgrade",
         {},
         1.f,
         {},
         4,
         1.f,
         448,
         "sold_slime_level_5",
         {{4, "sold_slime_level_5"}},
         0,
         0,
         "4",
         ""},
        {"CriticalAndBonusTogether",
         1.f,
         2.f,
         1.f,
         2,
         1.f,
         192,
         "sold_slime_level_3",
         {{1, "sold_slime_level_3_bonus"}, {1, "sold_slime_level_3"}},
         1,
         1,
         "2",
         "both"},
        {"MultipliedByTheOfferOnlyTheMoneyNamesIt",
         {},
         1.f,
         {},
         2,
         1.5f,
         144,
         "sold_slime_level_3_x1.5",
         {{1, "sold_slime_level_3"}},
         0,
         0,
         "1",
         ""},
    };

    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    auto* sellArea = SellAreaManager::Instance();
    auto* leveling = Game::AgentLevelingManager::Instance();
    for (const PayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Null stands for an upgrade that is not activated. Without this reset a chance set by an
        // earlier row would stay in force, and NotActivatedIsNeverCritical would still run with
        // the chance of the row before.
        sellArea->criticalSellChance = nullptr;
        sellArea->bonusDiamondChance = nullptr;
        if (c.criticalChance) sellArea->criticalSellChance = [v = *c.criticalChance] { return v; };
        if (c.bonusChance) sellArea->bonusDiamondChance = [v = *c.bonusChance] { return v; };
        // Set in every row, even where no critical sale can happen: with chance 0 and multiplier 3
        // the price has to stay 44, which shows that the multiplier does nothing without a
        // critical sale.
        sellArea->criticalSellMultiplier = [v = c.criticalMultiplier] { return v; };
        // Empties the log so that the exact counts below see this row's sale and not the
        // transactions of earlier rows.
        ClearAnalytics(game);
        // Balances carry over from row to row, so the payout is measured as a difference.
        const int64_t diamondsBefore = Game::DiamondSystem::Current();
        const double moneyBefore = Game::MoneySystem::LevelCurrentMoney();

        // The comparison is exact because the table writes a literal 1.f. Other rows look up the
        // price and diamonds themselves and hand them to ExecuteSell with the factor: 96 x 1.5 =
        // 144 money, while the single diamond stays 1 and its source carries no factor.
        if (c.multiplyAmount == 1.f)
            sellArea->Sold(c.levelingIndex);
        else
            sellArea->ExecuteSell(leveling->GetSellPrice(c.levelingIndex),
                                  leveling->GetDiamondEarning(c.levelingIndex), c.multiplyAmount,
                                  c.levelingIndex);

        auto money = Calls(game, "transaction", "money");
        // An assertion, since the first element is read next. A failure here ends the whole test,
        // so later rows do not run.
        ASSERT_EQ(money.size(), 1u);
        EXPECT_EQ(money[0]["amount"], c.money);
        // The sale pays whole money, and its text shows what was paid.
        const double earned = Game::MoneySystem::LevelCurrentMoney() - moneyBefore;
        // Exact on purpose: a credit of 447.99999 would fail against 448.
        EXPECT_EQ(earned, double(c.money));
        const std::string shownMoney = "$" + std::to_string(c.money);
        EXPECT_EQ(money[0]["source"], c.moneySource);
        std::vector<std::pair<int64_t, std::string>> diamonds;
        int64_t gained = 0;
        for (const Json& d : Calls(game, "transaction", "diamond")) {
            diamonds.emplace_back(d["amount"].get<int64_t>(), d["source"].get<std::string>());
            gained += d["amount"].get<int64_t>();
        }
        EXPECT_EQ(diamonds, c.diamonds);
        // Ties the log to the purse: the logged amounts, bonus included, have to add up to what
        // the balance gained.
        EXPECT_EQ(Game::DiamondSystem::Current() - diamondsBefore, gained);
        auto critical = Calls(game, "custom", "major_upgrade_used_critical_sell");
        ASSERT_EQ(int(critical.size()), c.criticalEvents);
        if (c.criticalEvents) {
            EXPECT_EQ(critical[0]["params"]["criticalMultiplier"], c.criticalMultiplier);
        }
        auto bonus = Calls(game, "custom", "major_upgrade_used_bonus_diamond");
        ASSERT_EQ(int(bonus.size()), c.bonusEvents);
        if (c.bonusEvents) {
            // The event carries the bonus share alone, 4 in the doubled row, not the total of 8
            // that the text shows.
            EXPECT_EQ(bonus[0]["params"]["count"], c.diamonds.front().first);
        }

        const bool critical_ = c.criticalEvents > 0;
        const Engine::Color moneyColour =
            critical_ ? sellArea->criticalMoneyColor : sellArea->normalMoneyColor;
        // The two texts exclude each other: a sale without diamonds uses the information text, one
        // with diamonds the earning text, and the other kind has to be absent. The money colour
        // follows the critical sale, the diamond colour the bonus.
        if (c.shownDiamonds.empty()) {
            InformationText* info = ActiveOne<InformationText>();
            ASSERT_NE(info, nullptr);
            EXPECT_EQ(info->infoText->text, shownMoney);
            EXPECT_EQ(info->infoText->color, moneyColour);
            EXPECT_EQ(ActiveOne<EarningText>(), nullptr);
        } else {
            EarningText* earning = ActiveOne<EarningText>();
            ASSERT_NE(earning, nullptr);
            EXPECT_EQ(earning->moneyText->text, shownMoney);
            EXPECT_EQ(earning->moneyText->color, moneyColour);
            EXPECT_EQ(earning->diamondText->text, c.shownDiamonds);
            EXPECT_EQ(earning->diamondText->color,
                      c.bonusEvents ? sellArea->bonusDiamondColor : sellArea->normalDiamondColor);
            EXPECT_EQ(ActiveOne<InformationText>(), nullptr);
        }
        BonusOrCriticalText* banner = ActiveOne<BonusOrCriticalText>();
        EXPECT_EQ(FaceOf(banner), c.banner);
        // The expected wording comes from the banner class itself, so the checks below cover which
        // multiplier reaches which label, not the phrasing.
        const std::string income = BonusOrCriticalText::IncreasedIncomeText(c.criticalMultiplier);
        if (c.banner == "critical") {
            EXPECT_EQ(banner->moneyText->text, income);
        }
        if (c.banner == "both") {
            EXPECT_EQ(banner->bothMoneyText->text, income);
        }
        // A text still on screen would be found by the next row's ActiveOne and fail it as a
        // second one.
        game.Step(120);  // every text has gone back to its pool
        EXPECT_EQ(ActiveOne<BonusOrCriticalText>(), nullptr);
    }
}

// Counts the announcements of a new highest leveling index and lists the finished sales.
struct SaleListener {
    // The events are static and call back into this object, so the destructor has to remove both
    // registrations. Declared after the game in the test, the listener is destroyed first.
    SaleListener() {
        Game::Events::AgentEvents::OnNewReachedLevelingIndex.AddListener(this,
                                                                         &SaleListener::Reached);
        Game::Events::GameEvents::OnAgentGroupAfterSold.AddListener(this, &SaleListener::After);
    }
    ~SaleListener() {
        Game::Events::AgentEvents::OnNewReachedLevelingIndex.RemoveListener(this,
                                                                            &SaleListener::Reached);
        Game::Events::GameEvents::OnAgentGroupAfterSold.RemoveListener(this, &SaleListener::After);
    }
    void Reached() { ++reached; }
    void After(int levelingIndex) { sold.push_back(levelingIndex); }
    int reached = 0;
    std::vector<int> sold;
};

// Sold in the order 2, 1, 2, 3, the highest index rises twice: the first sale sets 2, the next two
// do not exceed it, and the last sets 3.
TEST(SalePayoutTest, SalesAreCountedPerLevelingIndexAndTheHighestIsAnnouncedOnce) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    auto* sellArea = SellAreaManager::Instance();
    SaleListener listener;
    // Starts after the level has loaded, so only lines logged from the sales onwards are counted.
    Engine::Log::Capture log;
    for (int levelingIndex : {2, 1, 2, 3}) sellArea->Sold(levelingIndex);

    EXPECT_EQ(listener.sold, (std::vector<int>{2, 1, 2, 3}));
    EXPECT_EQ(sellArea->SoldCount(1), 1);
    EXPECT_EQ(sellArea->SoldCount(2), 2);
    EXPECT_EQ(sellArea->SoldCount(3), 1);
    EXPECT_EQ(sellArea->ReachedLevelingIndex(), 3);
    EXPECT_EQ(listener.reached, 2);  // 2, then 3
    int announced = 0;
    // rfind with position 0 matches only at the start of the line, which makes it a prefix test.
    for (const auto& line : log.Lines())
        announced += line.text.rfind("New reached leveling index: ", 0) == 0 ? 1 : 0;
    EXPECT_EQ(announced, 2);

    // The record belongs to the level: level 1 holds the counts, level 2 has none.
    const Game::SellAreaSave level1(1), level2(2);
    // Read through separate save objects instead of the manager, so the counts have to be in the
    // stored record. A level without one answers 0.
    EXPECT_EQ(level1.ReachedLevelingIndex(), 3);
    EXPECT_EQ(level1.SoldCount(2), 2);
    EXPECT_EQ(level2.ReachedLevelingIndex(), 0);
    EXPECT_EQ(level2.SoldCount(2), 0);

    // Index 1 was sold once above, so a count of 1 means this last call was ignored.
    sellArea->StopSell();
    sellArea->Sold(1);
    EXPECT_EQ(sellArea->SoldCount(1), 1) << "no sale once selling is stopped";
}

TEST(SalePayoutTest, TheRadiusGrowsWithTheArea) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    auto* sellArea = SellAreaManager::Instance();
    auto* area = Game::AreaExpandingManager::Instance();
    EXPECT_FLOAT_EQ(sellArea->SellAreaRadius(), sellArea->sellAreaRadius * area->ScaleFactor());
    const Engine::Vector2 before = sellArea->SellAreaPosition();
    area->ExpandAreaFree();
    // Guards the checks below: if the area had not grown, they would hold without testing
    // anything.
    ASSERT_GT(area->ScaleFactor(), 1.1f);
    EXPECT_FLOAT_EQ(sellArea->SellAreaRadius(), sellArea->sellAreaRadius * area->ScaleFactor());
    // The circle stays in its corner of the grown tray.
    const Engine::Vector2 after = sellArea->SellAreaPosition();
    // Scaling the old position by the new factor alone relies on the tray starting at a factor of
    // 1.
    EXPECT_NEAR(after.x, before.x * area->ScaleFactor(), 1e-4f);
    EXPECT_NEAR(after.y, before.y * area->ScaleFactor(), 1e-4f);
}

// TipControl takes the distance and the leveling index. The holder is at half size at 9 and full
// size at 3, and the tip is gone just past 10.
TEST(SalePayoutTest, TheTipShrinksWithDistanceAndHidesAtTheEndOfADragOrASale) {
    HeadlessGame game;
    ASSERT_TRUE(game.StartLevel());
    auto* tip = Game::SellAreaTip::Instance();
    ASSERT_NE(tip, nullptr);
    EXPECT_FALSE(tip->IsShown());

    tip->TipControl(9.f, 1);
    EXPECT_TRUE(tip->IsShown());
    EXPECT_FLOAT_EQ(tip->holder->localScale.x, 0.5f);
    EXPECT_EQ(tip->moneyCountText->text, "$44");
    EXPECT_FALSE(tip->diamondHolder->activeSelf()) << "level 1 pays no diamonds";

    // Called while the tip is still showing, so the same tip has to grow and switch its diamond
    // part back on.
    tip->TipControl(3.f, 4);
    EXPECT_FLOAT_EQ(tip->holder->localScale.x, 1.f);
    EXPECT_EQ(tip->moneyCountText->text, "$448") << "what the sale will pay";
    EXPECT_TRUE(tip->diamondHolder->activeSelf());
    EXPECT_EQ(tip->diamondCountText->text, "4");

    tip->TipControl(10.01f, 4);
    EXPECT_FALSE(tip->IsShown());

    tip->TipControl(8.f, 2);
    Game::Events::AgentEvents::OnAgentInputEnd.Invoke();
    EXPECT_FALSE(tip->IsShown());
    // The end of the drag has just hidden the tip, so it is brought back first; otherwise the last
    // check would pass without the sale doing anything.
    tip->TipControl(8.f, 2);
    SellAreaManager::Instance()->Sold(2);
    EXPECT_FALSE(tip->IsShown()) << "a sale begins";
}

}  // namespace
