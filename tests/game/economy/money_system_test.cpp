/*
 * Checks the money balance that each level keeps for itself: its start value, its changes, the
 * move of an older single balance into it, and its survival across level switches and restarts. A
 * change is followed from the totals in memory to the saved record, the change event and the
 * analytics log. Balances are fractional while transactions are whole numbers, so several cases
 * pin down the conversion. The start money comes from the remote settings when a level is first
 * entered, so UseRemote() must run before that entry.
 */
#include "game/economy/money/money_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tests/game/economy/money_fixture.h"

namespace MoneyTests {
namespace {

using MoneyData = MoneySystem::MoneyData;

// Reads through the current level's accessors, so after a level switch it checks the level just
// entered. The comparison allows a few units in the last place for floating point rounding.
void ExpectBalance(const MoneyData& expected) {
    EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), expected.currentMoney);
    EXPECT_DOUBLE_EQ(MoneySystem::LevelTotalEarn(), expected.totalEarn);
    EXPECT_DOUBLE_EQ(MoneySystem::LevelTotalSpend(), expected.totalSpend);
}

MoneyData SavedLevel(int index) {
    const MoneySystem::LevelMoneyData saved = SavedLevels();
    // A null result means the level has no record. The record is returned by value, as the pointer
    // comes from a local that ends with this function.
    const MoneyData* record = saved.moneyData.Find(index);
    return record ? *record : MoneyData{-7, -7, -7};  // a value no case expects
}

using MoneySystemTest = MoneyFixture;

TEST_F(MoneySystemTest, AFreshInstallStartsFromTheStartMoneyWithOneSaveAndNoTransaction) {
    struct Case {
        const char* remote;
        double startMoney;
    };
    // An empty remote configuration gives the built-in 50; the second case overrides it.
    for (const Case& c : {Case{"{}", 50.0}, Case{R"({"start_money":75})", 75.0}}) {
        SCOPED_TRACE(c.remote);
        Wipe();
        // Set before Start(), because the start money is taken when the first level is entered
        // during start-up.
        UseRemote(c.remote);
        Start();
        EXPECT_EQ(MoneySystem::LevelIndex(), 0);
        // The start money counts as earned: Default(50) is a balance of 50, 50 earned and 0 spent.
        ExpectBalance(MoneyData::Default(c.startMoney));
        // Only the entered level has a record; the second level gets one on its own first entry.
        EXPECT_EQ(MoneySystem::Level().moneyData.Count(), 1);
        EXPECT_EQ(SavedLevels(), MoneySystem::Level());
        EXPECT_FALSE(IsStored(SaveKeys::Money));  // nothing to migrate, nothing written there
        EXPECT_TRUE(Transactions().empty());
        EXPECT_TRUE(moneyEvents_.empty());
    }
}

TEST_F(MoneySystemTest, SpendingMoreThanTheBalanceSpendsTheBalanceAndLogsTheShortfall) {
    Start();
    Engine::Log::Capture log;
    // 50 - 80 gives the -30 of the message, but only the 50 held are taken, so both the spend
    // total and the transaction show 50 and not 80.
    MoneySystem::Spend(80, "purchase_new_slime");

    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0], Red("[MoneySystem] Money can't be under '0' => -30"));
    ExpectBalance({0.0, 50.0, 50.0});
    EXPECT_EQ(moneyEvents_, std::vector<double>{0.0});
    EXPECT_EQ(SavedLevel(0), MoneyData({0.0, 50.0, 50.0}));
    EXPECT_EQ(Transactions(),
              std::vector<Json>{Transaction("money", -50, 0, "purchase_new_slime")});
}

TEST_F(MoneySystemTest, EachChangeMovesTheTotalsRaisesSavesAndReportsUnlessACheat) {
    struct Case {
        const char* name;
        bool earn;
        double value;
        bool isCheat;
        MoneyData after;              // from the start money of 50
        int64_t amount, finalAmount;  // of the transaction, when not a cheat
    };
    // The amount is rounded and the final balance truncated, each on its own, so they need not add
    // up. In the sale case 1.4f is slightly below 1.4 and the price is about 447.99999: the amount
    // rounds to 448, while the balance of about 497.99999 is cut to 497, not 498.
    const Case cases[] = {
        {"earning rounds the change, truncates the balance",
         true,
         12.75,
         false,
         {62.75, 62.75, 0.0},
         13,
         62},
        {"spending rounds halves away from zero", false, 20.5, false, {29.5, 50.0, 20.5}, -21, 29},
        {"a sale price a hair under whole",
         true,
         320.0 * 1.4f,
         false,
         {50.0 + 320.0 * 1.4f, 50.0 + 320.0 * 1.4f, 0.0},
         448,
         497},
        {"a negative earning spends", true, -15.0, false, {35.0, 50.0, 15.0}, -15, 35},
        {"a negative spending earns", false, -5.0, false, {55.0, 55.0, 0.0}, 5, 55},
        {"a cheat earning", true, 30.0, true, {80.0, 80.0, 0.0}, 0, 0},
        {"a cheat spending", false, 10.0, true, {40.0, 50.0, 10.0}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wipe();
        Start();
        Engine::Log::Capture log;
        if (c.earn)
            MoneySystem::Earn(c.value, "source", c.isCheat);
        else
            MoneySystem::Spend(c.value, "source", c.isCheat);

        ExpectBalance(c.after);
        EXPECT_TRUE(log.Errors().empty());
        // One event per change, cheats included, with the unrounded balance.
        EXPECT_EQ(moneyEvents_, std::vector<double>{c.after.currentMoney});
        EXPECT_EQ(SavedLevel(0), c.after);
        std::vector<Json> expected;
        if (!c.isCheat) expected.push_back(Transaction("money", c.amount, c.finalAmount, "source"));
        EXPECT_EQ(Transactions(), expected);
    }
}

TEST_F(MoneySystemTest, TransactionsStopOnceTheTotalSpendReachesTwoToTheSixtyThird) {
    struct Case {
        double totalSpend;
        bool reported;
    };
    // The first value past the range of a signed 64-bit integer. The double just below it is 1024
    // smaller, which is the largest total that still reports.
    const double limit = std::ldexp(1.0, 63);
    for (const Case& c :
         {Case{std::nextafter(limit, 0.0), true}, Case{limit, false}, Case{limit * 4, false}}) {
        SCOPED_TRACE(c.totalSpend);
        Wipe();
        Start();
        // Doubles of this size are 1024 apart, so the 5 spent below is lost in rounding and the
        // first case stays under the limit for both transactions.
        MoneySystem::SetLevelTotalSpend(c.totalSpend);
        MoneySystem::Earn(10, "sell");
        MoneySystem::Spend(5, "purchase_new_slime");
        EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), 55.0);  // the balance still moves
        EXPECT_EQ(Transactions().size(), c.reported ? 2u : 0u);
    }
}

TEST_F(MoneySystemTest, AmountsThatAreNotFiniteNumbersAreRefused) {
    Start();
    for (double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
          -std::numeric_limits<double>::infinity()}) {
        // A new capture for each bad value, so the count of two means one error from the earning
        // and one from the spending.
        Engine::Log::Capture log;
        MoneySystem::Earn(bad, "cheat");
        MoneySystem::Spend(bad, "cheat");
        EXPECT_EQ(log.Errors().size(), 2u) << bad;
    }
    // A single NaN let through would stick in every later sum, so the balance must be exactly as
    // it started.
    ExpectBalance(MoneyData::Default(50));
    EXPECT_TRUE(moneyEvents_.empty());
    EXPECT_TRUE(Transactions().empty());
}

TEST_F(MoneySystemTest, ResetPutsTheLevelBackToTheStartMoneyWithoutATransaction) {
    Start();
    MoneySystem::Earn(40, "sell");
    MoneySystem::Spend(25, "purchase_new_slime");
    // Drops the events of the earning and the spending, leaving only the one the reset raises.
    moneyEvents_.clear();
    MoneySystem::Reset();
    ExpectBalance(MoneyData::Default(50));
    EXPECT_EQ(moneyEvents_, std::vector<double>{50.0});
    EXPECT_EQ(SavedLevel(0), MoneyData::Default(50));
    EXPECT_EQ(Transactions().size(), 2u);  // the earning and the spending only
}

TEST_F(MoneySystemTest, EachLevelKeepsItsOwnBalanceStartedFromTheStartMoneyOfItsFirstEntry) {
    Start();
    MoneySystem::Earn(30, "sell");  // level 0: 80
    // Changed before level 1 is first entered, so that level starts from 70 while level 0 keeps
    // its 80.
    UseRemote(R"({"start_money":70})");
    LevelSystem::SetLevelIndex(1);
    EXPECT_EQ(MoneySystem::LevelIndex(), 1);
    ExpectBalance(MoneyData::Default(70));
    MoneySystem::Spend(10, "purchase_new_slime");  // level 1: 60

    LevelSystem::SetLevelIndex(0);
    ExpectBalance({80, 80, 0});
    UseRemote(
        R"({"start_money":90})");  // a later start money does not touch a level entered before
    LevelSystem::SetLevelIndex(1);
    ExpectBalance({60, 70, 10});

    Restart();  // the saved level index is 1
    ExpectBalance({60, 70, 10});
    EXPECT_EQ(SavedLevel(0), MoneyData({80, 80, 0}));
    // Going back to a level reuses its record, so several switches between two levels still leave
    // two records.
    EXPECT_EQ(MoneySystem::Level().moneyData.Count(), 2);
}

TEST_F(MoneySystemTest, AnOldSingleBalanceMovesIntoTheFirstLevelOnce) {
    struct Case {
        const char* name;
        MoneyData old;
        int levelIndex;
        bool converts;
    };
    // The move needs the first level, a balance above zero and some past spending; each refused
    // case breaks one of these or carries the -1 marker of an earlier move.
    const Case cases[] = {
        {"an old balance", {120, 300, 180}, 0, true},
        {"nothing ever spent", {120, 300, 0}, 0, false},
        {"no balance left", {0, 300, 180}, 0, false},
        {"already converted", {-1, -1, -1}, 0, false},
        {"a later level", {120, 300, 180}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wipe();
        // The callback runs once the save store is ready but before the level index is set, so the
        // old balance is already in place when the level is entered.
        Start([&] {
            SaveSystem::Save(SaveKeys::Money, c.old);
            SaveSystem::Save(SaveKeys::CurrentLevelIndex, c.levelIndex);
        });
        // A moved balance is overwritten with -1 in all three fields, while a refused one stays
        // untouched in the save.
        const MoneyData oldAfter = c.converts ? MoneyData{-1, -1, -1} : c.old;
        EXPECT_EQ(SaveSystem::LoadStruct(SaveKeys::Money, MoneyData{}), oldAfter);
        ExpectBalance(c.converts ? c.old : MoneyData::Default(50));
        EXPECT_EQ(SavedLevel(c.levelIndex), c.converts ? c.old : MoneyData::Default(50));
        EXPECT_TRUE(Transactions().empty());

        if (!c.converts) continue;
        // 120 - 20 leaves 100 and raises the spending from 180 to 200. A second move at the
        // restart would bring back 120 and 180.
        MoneySystem::Spend(20, "purchase_new_slime");
        Restart();  // the second run keeps the moved balance
        ExpectBalance({100, 300, 200});
        EXPECT_EQ(SaveSystem::LoadStruct(SaveKeys::Money, MoneyData{}), oldAfter);
    }
}

TEST(MoneyDataTest, TheTextFormNamesTheThreeFields) {
    // Whole amounts print without a decimal point, though the fields are doubles.
    EXPECT_EQ((MoneySystem::MoneyData{120.5, 300, 0}).ToString(),
              "Current: 120.5, TotalEarn: 300, TotalSpend: 0");
    EXPECT_EQ(MoneySystem::MoneyData::Default(50), (MoneySystem::MoneyData{50, 50, 0}));
}

}  // namespace
}  // namespace MoneyTests
