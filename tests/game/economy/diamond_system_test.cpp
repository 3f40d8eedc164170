/*
 * Drives the diamond balance through earning, spending, level changes, resets and restarts, and
 * checks each change where it shows: the totals in memory, the saved record, the change event and
 * the analytics log. Start() has to come before any call on the currency, since it sets up the
 * save store and the services. Table cases call Wipe() first, so no case sees the balance, events
 * or transactions of the one before.
 */
#include "game/economy/money/diamond_system.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/game/economy/money_fixture.h"

namespace MoneyTests {
namespace {

using DiamondData = DiamondSystem::DiamondData;
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
// The magnitude of this value is one more than kMax, so its negation does not fit in 64 bits.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

// The fallback of -7 matches no expected value, so a record that was never saved fails the
// comparison instead of passing as zeros.
DiamondData Saved() {
    return SaveSystem::LoadStruct(SaveKeys::Diamond, DiamondData{-7, -7, -7});
}

using DiamondSystemTest = MoneyFixture;

TEST_F(DiamondSystemTest, AFreshInstallHasNoDiamondsAndWritesNothingForThem) {
    Start();
    EXPECT_EQ(DiamondSystem::Data(), DiamondData::Default());
    // Reading the data gives zeros without storing them; the key appears in the save only after a
    // change.
    EXPECT_FALSE(IsStored(SaveKeys::Diamond));
    EXPECT_TRUE(diamondEvents_.empty());
}

TEST_F(DiamondSystemTest, EachChangeMovesTheTotalsRaisesSavesAndReportsUnlessACheat) {
    struct Case {
        const char* name;
        bool earn;
        int64_t value;
        bool isCheat;
        DiamondData after;  // from a balance of 5 earned
        int64_t amount;     // of the transaction, when not a cheat
        const char* error;  // empty for none
    };
    // In the overdraft case 5 - 8 gives the -3 of the message, but only the 5 available are taken,
    // so the spend total and the transaction both show 5.
    const Case cases[] = {
        {"earning", true, 7, false, {12, 12, 0}, 7, ""},
        {"spending", false, 2, false, {3, 5, 2}, -2, ""},
        {"overdraft", false, 8, false, {0, 5, 5}, -5, "Diamond can't be under '0' => -3"},
        {"a negative earning spends", true, -4, false, {1, 5, 4}, -4, ""},
        {"a negative spending earns", false, -4, false, {9, 9, 0}, 4, ""},
        {"a cheat earning", true, 10, true, {15, 15, 0}, 0, ""},
        {"a cheat spending", false, 1, true, {4, 5, 1}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wipe();
        Start();
        // The opening balance is earned as a cheat to keep it out of the transactions, and its
        // event is cleared, so what remains belongs to the change under test.
        DiamondSystem::Earn(5, "sell", true);
        diamondEvents_.clear();
        Engine::Log::Capture log;
        if (c.earn)
            DiamondSystem::Earn(c.value, "source", c.isCheat);
        else
            DiamondSystem::Spend(c.value, "source", c.isCheat);

        EXPECT_EQ(DiamondSystem::Data(), c.after);
        EXPECT_EQ(Saved(), c.after);
        // Exactly one event per change, carrying the new balance and not the difference.
        EXPECT_EQ(diamondEvents_, std::vector<int64_t>{c.after.current});
        std::vector<std::string> errors;
        if (*c.error) errors.push_back(Red(std::string("[MoneySystem] ") + c.error));
        EXPECT_EQ(log.Errors(), errors);
        std::vector<Json> expected;
        if (!c.isCheat)
            expected.push_back(Transaction("diamond", c.amount, c.after.current, "source"));
        EXPECT_EQ(Transactions(), expected);
    }
}

TEST_F(DiamondSystemTest, TransactionsHaveNoTotalSpendLimitAndSumsStopAtTheEndsOfTheRange) {
    Start();
    DiamondSystem::SetTotalSpend(kMax);
    DiamondSystem::SetCurrent(kMax - 1);
    // kMax - 1 plus 10 stops at kMax, yet the transaction below still reports the full 10 that was
    // asked for.
    DiamondSystem::Earn(10, "sell");
    EXPECT_EQ(DiamondSystem::Current(), kMax);
    DiamondSystem::Spend(kMin, "cheat");  // a negative spending of the lowest value earns the most
    EXPECT_EQ(DiamondSystem::Current(), kMax);
    DiamondSystem::Spend(kMax, "purchase");
    // The spend total was already kMax, so spending kMax more leaves it there while the balance
    // drops to 0.
    EXPECT_EQ(DiamondSystem::Data(), (DiamondData{0, kMax, kMax}));
    EXPECT_EQ(Transactions(), (std::vector<Json>{Transaction("diamond", 10, kMax, "sell"),
                                                 Transaction("diamond", kMax, kMax, "cheat"),
                                                 Transaction("diamond", -kMax, 0, "purchase")}));
}

TEST_F(DiamondSystemTest, DiamondsAreGlobalAcrossLevelsAndRuns) {
    Start();
    DiamondSystem::Earn(9, "sell");
    LevelSystem::SetLevelIndex(1);
    EXPECT_EQ(DiamondSystem::Data(), (DiamondData{9, 9, 0}));
    DiamondSystem::Spend(4, "major_upgrade");
    LevelSystem::SetLevelIndex(0);
    EXPECT_EQ(DiamondSystem::Data(), (DiamondData{5, 9, 4}));
    // The run's state is dropped and set up again, so these totals must come back from the save
    // file.
    Restart();
    EXPECT_EQ(DiamondSystem::Data(), (DiamondData{5, 9, 4}));
}

TEST_F(DiamondSystemTest, ResetZeroesEverythingWithoutATransaction) {
    Start();
    DiamondSystem::Earn(9, "sell");
    DiamondSystem::Spend(4, "major_upgrade");
    diamondEvents_.clear();
    DiamondSystem::Reset();
    EXPECT_EQ(DiamondSystem::Data(), DiamondData::Default());
    EXPECT_EQ(Saved(), DiamondData::Default());
    EXPECT_EQ(diamondEvents_, std::vector<int64_t>{0});
    // These two are the earning and the spending above; the reset adds none.
    EXPECT_EQ(Transactions().size(), 2u);
    EXPECT_EQ((DiamondData{5, 7, 2}).ToString(), "Current: 5, TotalEarn: 7, TotalSpend: 2");
}

}  // namespace
}  // namespace MoneyTests
