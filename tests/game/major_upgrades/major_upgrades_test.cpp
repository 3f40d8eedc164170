/*
 * Checks the upgrade page from its default ladders to the effects that the rest of the game reads.
 * A page test follows a fixed order: remote ladders, Start(), then Build(), which starts the kinds
 * from the saved level indexes. Clicks on a row item go through the currencies to the kind, and
 * the result is read back from the kind, the save and the row's view. Rows and effects are mostly
 * checked without a frame in between, so they have to change within the click or the payment
 * itself; Frame() is called where an animation or a countdown needs time.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/prefs/save_prefs.h"
#include "game/major_upgrades/auto_add_jelly.h"
#include "game/major_upgrades/major_upgrade_buttons.h"
#include "game/major_upgrades/major_upgrade_config.h"
#include "game/major_upgrades/major_upgrade_effects.h"
#include "tests/game/major_upgrades/major_upgrades_fixture.h"

namespace MajorUpgradeTests {
namespace {

using MajorUpgradesTest = MajorUpgradesFixture;

TEST(MajorUpgradeConfigTest, EveryKindIsOnWithALadderThatGetsBetterAndDearer) {
    std::set<std::string> remoteKeys;
    int cheapestUnlock = 1 << 30;
    for (const MajorUpgradeConfig& config : DefaultMajorUpgradeConfigs()) {
        SCOPED_TRACE(EnumName(config.key));
        // insert() reports false for a key that is already in the set, so two kinds that share one
        // remote key fail here.
        EXPECT_TRUE(remoteKeys.insert(config.remoteConfigKey).second);
        // Addresses are compared, not contents: the lookup has to hand out the very entry of the
        // list, not a copy of it.
        EXPECT_EQ(&DefaultMajorUpgradeConfig(config.key), &config);
        const auto& params = config.defaultRemoteParams;
        EXPECT_TRUE(params.enabled);
        EXPECT_GT(params.unlockingCost, 0);
        cheapestUnlock = std::min(cheapestUnlock, params.unlockingCost);
        const auto& pairs = params.upgradeCostValuePairs;
        ASSERT_GE(pairs.size(), 5u);
        // A shorter Auto Click period is better; every other value is better higher.
        const bool lowerIsBetter = config.key == MajorUpgradeKey::AddJellyAutoBuy;
        // Starts at 1 because an entry is compared with the one before it. The comparisons are
        // strict, so two steps with the same cost or value fail too.
        for (size_t i = 1; i < pairs.size(); ++i) {
            EXPECT_GT(pairs[i].cost, pairs[i - 1].cost) << i;
            if (lowerIsBetter)
                EXPECT_LT(pairs[i].value, pairs[i - 1].value) << i;
            else
                EXPECT_GT(pairs[i].value, pairs[i - 1].value) << i;
        }
    }
    EXPECT_EQ(remoteKeys.size(), 7u);
}

TEST(MajorUpgradeKindTest, TitlesDescriptionsAndValueTextsReadAsThePlayerSeesThem) {
    // The expected texts hold curly quotes as UTF-8 bytes. The literal is cut after \x98 because a
    // hex escape swallows all hex digits that follow, and the "Add" behind it consists of nothing
    // else; joined up, it would be one oversized character.
    EXPECT_STREQ(MajorUpgradeAddJellyAutoBuy::INFO,
                 "Clicks \xE2\x80\x98"
                 "Add Jelly\xE2\x80\x99 for you.");
    EXPECT_STREQ(MajorUpgradeAddJellyFreeColoringChance::INFO,
                 "Increases chance of getting +1 jelly from \xE2\x80\x98"
                 "Add Jelly\xE2\x80\x99.");
    EXPECT_STREQ(MajorUpgradeAddJellyFreeLevelingChance::TITLE, "Spawn Precious Jelly");
    struct Case {
        std::string text;
        std::string expected;
    };
    // The percent sign stands before the number, a whole value drops its decimals (3 gives "3
    // sec.", 1.5 gives "1.5 sec."), and the discount adds a minus of its own, so a positive 10
    // reads "%-10".
    const Case cases[] = {
        {MajorUpgradeAddJellyAutoBuy::ValueText(1.5f), "1.5 sec."},
        {MajorUpgradeAddJellyAutoBuy::ValueText(3.f), "3 sec."},
        {MajorUpgradeAddJellyFreeColoringChance::ValueText(12.5f), "%12.5"},
        {MajorUpgradeAddJellyFreeLevelingChance::ValueText(4.f), "%4"},
        {MajorUpgradeBonusDiamondChance::ValueText(7.5f), "%7.5"},
        {MajorUpgradeCriticalSellChance::ValueText(100.f), "%100"},
        {MajorUpgradeCriticalSellMultiplier::ValueText(2.f), "x2"},
        {MajorUpgradeCriticalSellMultiplier::ValueText(2.5f), "x2.5"},
        {MajorUpgradeExpandCostDiscount::ValueText(10.f), "%-10"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

TEST_F(MajorUpgradesTest, TheSaveKeepsLevelIndexesAcrossARestart) {
    Start();
    {
        // The block ends this object's life before the restart, so the values below can't come
        // from its memory.
        MajorUpgradesSave save;
        EXPECT_EQ(save.GetLevelIndex(MajorUpgradeKey::BonusDiamondChance),
                  MajorUpgradesSave::LOCKED);
        save.SetLevelIndex(MajorUpgradeKey::BonusDiamondChance, 2);
        save.SetLevelIndex(MajorUpgradeKey::AddJellyAutoBuy, 0);
        // Overwrites the 2 after another kind was written in between: the later value must win and
        // the other kind must keep its 0.
        save.SetLevelIndex(MajorUpgradeKey::BonusDiamondChance, 3);
    }
    Restart();
    MajorUpgradesSave save;
    EXPECT_EQ(save.GetLevelIndex(MajorUpgradeKey::BonusDiamondChance), 3);
    EXPECT_EQ(save.GetLevelIndex(MajorUpgradeKey::AddJellyAutoBuy), 0);
    EXPECT_EQ(save.GetLevelIndex(MajorUpgradeKey::ExpandCostDiscount), MajorUpgradesSave::LOCKED);
}

// Each kind saved at a level index with a three-entry ladder (values 10, 20, 30): its state, its
// row and its effect variable.
TEST_F(MajorUpgradesTest, EachKindShowsItsRowAndSetsItsEffectFromTheSavedLevel) {
    // An entry's cost is the price of moving up to it. At index 0 the row therefore asks 7, the
    // cost of the second entry, and the 0 of the first is never shown as an upgrade price.
    const std::string pairs =
        R"({"value":10,"cost":0},{"value":20,"cost":7},{"value":30,"cost":9})";
    struct Case {
        int savedIndex;
        UpgradeState state;
        std::string levelText;
        bool unlockPanel, levelingPanel, maxedPanel;
        float chance01;  // of the chance kinds
        float multiplier;
        float autoBuyRate;
    };
    // Chances are the ladder value divided by 100, so index 1 with value 20 gives 0.2, while the
    // multiplier and the rate use the value as it is. A locked kind has chance and rate 0, but its
    // multiplier already reads 10, the first entry. Index 5 lies past the three entries: the text
    // still counts from the saved index, "Level 6", while the values stay at the last entry, 30.
    const Case cases[] = {
        {-1, UpgradeState::Locked, "", true, false, false, 0.f, 10.f, 0.f},
        {0, UpgradeState::Leveling, "Level 1", false, true, false, 0.1f, 10.f, 10.f},
        {1, UpgradeState::Leveling, "Level 2", false, true, false, 0.2f, 20.f, 20.f},
        {2, UpgradeState::Maxed, "Level 3", false, false, true, 0.3f, 30.f, 30.f},
        {5, UpgradeState::Maxed, "Level 6", false, false, true, 0.3f, 30.f, 30.f},
    };
    // Used as the names of the remote ladders and, by position, as the trace label for
    // MajorUpgradeKey(k). The ladders are all alike, so a wrong position would mislabel a failure
    // without changing the outcome.
    const char* kinds[] = {
        "AddJellyAutoBuy",    "AddJellyFreeColoringChance", "AddJellyFreeLevelingChance",
        "BonusDiamondChance", "CriticalSellChance",         "CriticalSellMultiplier",
        "ExpandCostDiscount"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedIndex);
        // Clears what the previous case saved before the remote ladders and the save of this one
        // are set up.
        Wipe();
        std::string remote = "{";
        for (const char* kind : kinds)
            remote += (remote.size() > 1 ? "," : "") + Ladder(kind, 50, pairs);
        UseRemote(remote + "}");
        // The indexes must be in the save before Build(), because the page takes its state from
        // there when it starts.
        Start([&] {
            MajorUpgradesSave save;
            for (int k = 0; k < 7; ++k) save.SetLevelIndex(MajorUpgradeKey(k), c.savedIndex);
        });
        Build();
        EXPECT_EQ(MajorUpgradeBonusDiamondChance::Instance()->State(), c.state);
        for (int k = 0; k < 7; ++k) {
            SCOPED_TRACE(kinds[k]);
            const MajorUpgradeRowView& row = Row(MajorUpgradeKey(k));
            EXPECT_EQ(row.unlockingButtonHolder, c.unlockPanel);
            EXPECT_EQ(row.valueInfoLevelingHolder, c.levelingPanel);
            EXPECT_EQ(row.valueInfoMaxedHolder, c.maxedPanel);
            EXPECT_EQ(row.levelHolder, c.levelingPanel);
            // The text of a locked row is left open, since its level holder is off. A maxed row
            // has that holder off as well, yet its text is still checked.
            if (!c.unlockPanel) {
                EXPECT_EQ(row.levelText, c.levelText);
            }
            // The maximum comes from the number of ladder entries and stays 3 even for the saved
            // index 5.
            EXPECT_EQ(row.maxLevel, 3);
        }
        // The Auto Click row has a switch and a small upgrade button beside it, so its full-size
        // button stays off in every state, whereas the Bonus Diamond row shows the full-size one
        // while leveling.
        EXPECT_EQ(Row(MajorUpgradeKey::AddJellyAutoBuy).toggleHolder, !c.unlockPanel);
        EXPECT_EQ(Row(MajorUpgradeKey::AddJellyAutoBuy).upgradeMiniButtonHolder, c.levelingPanel);
        EXPECT_FALSE(Row(MajorUpgradeKey::AddJellyAutoBuy).upgradeButtonHolder);
        EXPECT_EQ(Row(MajorUpgradeKey::BonusDiamondChance).upgradeButtonHolder, c.levelingPanel);
        EXPECT_EQ(Row(MajorUpgradeKey::BonusDiamondChance).titleText, "More Diamond");
        EXPECT_FLOAT_EQ(MajorUpgradeAddJellyFreeColoringChance::Instance()->Chance01(), c.chance01);
        EXPECT_FLOAT_EQ(MajorUpgradeAddJellyFreeLevelingChance::Instance()->Chance01(), c.chance01);
        EXPECT_FLOAT_EQ(MajorUpgradeBonusDiamondChance::Instance()->Chance01(), c.chance01);
        EXPECT_FLOAT_EQ(MajorUpgradeCriticalSellChance::Instance()->Chance01(), c.chance01);
        EXPECT_FLOAT_EQ(MajorUpgradeExpandCostDiscount::Instance()->Percent01(), c.chance01);
        EXPECT_FLOAT_EQ(MajorUpgradeCriticalSellMultiplier::Instance()->Multiplier(), c.multiplier);
        EXPECT_FLOAT_EQ(MajorUpgradeAddJellyAutoBuy::Instance()->AutoBuyRate(), c.autoBuyRate);
        // The seams read the same values, and nothing while locked.
        EXPECT_FLOAT_EQ(CriticalSellChance01(), c.chance01);
        EXPECT_FLOAT_EQ(ExpandCostDiscount01(), c.chance01);
        EXPECT_FLOAT_EQ(CriticalSellMultiplierValue(), c.multiplier);
        // At index 0 the current value comes from entry 0 (10), the next value from entry 1 (20)
        // and the price also from entry 1 (7).
        if (c.savedIndex == 0) {
            EXPECT_EQ(Row(MajorUpgradeKey::BonusDiamondChance).valueInfoCurrentText, "%10");
            EXPECT_EQ(Row(MajorUpgradeKey::BonusDiamondChance).valueInfoNextLevelText, "%20");
            EXPECT_EQ(Row(MajorUpgradeKey::BonusDiamondChance).upgradeCostText, "7");
            EXPECT_EQ(Row(MajorUpgradeKey::AddJellyAutoBuy).upgradeWithToggleCostText, "7");
            EXPECT_EQ(Row(MajorUpgradeKey::CriticalSellMultiplier).valueInfoCurrentText, "x10");
            EXPECT_EQ(Row(MajorUpgradeKey::ExpandCostDiscount).valueInfoNextLevelText, "%-20");
            EXPECT_EQ(Row(MajorUpgradeKey::AddJellyAutoBuy).valueInfoCurrentText, "10 sec.");
        }
        if (c.state == UpgradeState::Maxed) {
            EXPECT_EQ(Row(MajorUpgradeKey::CriticalSellChance).valueInfoMaxedText, "%30");
        }
        // The unlock price is the ladder's separate unlockingCost, not the cost of an entry.
        if (c.state == UpgradeState::Locked) {
            EXPECT_EQ(Row(MajorUpgradeKey::CriticalSellChance).unlockCostText, "50");
        }
    }
}

// Walks one kind from locked to maxed. Each price is first tried one unit short, which must change
// neither the balance nor the level, and then with enough in hand.
TEST_F(MajorUpgradesTest, UnlockPaysMoneyAndUpgradesPayDiamondsAndBothRefuseWhenShort) {
    UseRemote("{" +
              Ladder("CriticalSellChance", 100,
                     R"({"value":5,"cost":0},{"value":10,"cost":4},{"value":15,"cost":6})") +
              "}");
    Start();
    Build();
    auto* kind = MajorUpgradeCriticalSellChance::Instance();
    MajorUpgradeItem& item = Item(MajorUpgradeKey::CriticalSellChance);
    const double startMoney = MoneySystem::LevelCurrentMoney();
    // Empties the starting balance so that the 99 earned next is the whole of it, one below the
    // price of 100.
    MoneySystem::Spend(startMoney, "test");
    MoneySystem::Earn(99, "test");
    objects_.manager->OpenPage();  // the rows follow the currencies while the page is in

    item.UnlockClicked();  // one short
    EXPECT_EQ(kind->State(), UpgradeState::Locked);
    EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), 99);
    EXPECT_FALSE(Row(MajorUpgradeKey::CriticalSellChance).unlockInteractable);
    MoneySystem::Earn(1, "test");
    // No frame has passed since the coin was earned: the row reacts to the change of balance
    // itself. Exactly 100 is enough.
    EXPECT_TRUE(Row(MajorUpgradeKey::CriticalSellChance).unlockInteractable);
    EXPECT_TRUE(Row(MajorUpgradeKey::CriticalSellChance).costAffordable);

    item.UnlockClicked();
    EXPECT_EQ(kind->State(), UpgradeState::Leveling);
    EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), 0);
    // A new save object already finds the index, so the unlock was stored during the click.
    EXPECT_EQ(MajorUpgradesSave().GetLevelIndex(MajorUpgradeKey::CriticalSellChance), 0);
    EXPECT_EQ(Row(MajorUpgradeKey::CriticalSellChance).levelText, "Level 1");
    EXPECT_EQ(Row(MajorUpgradeKey::CriticalSellChance).valueInfoCurrentText, "%5");
    EXPECT_EQ(Row(MajorUpgradeKey::CriticalSellChance).valueInfoNextLevelText, "%10");
    EXPECT_EQ(Row(MajorUpgradeKey::CriticalSellChance).upgradeCostText, "4");
    EXPECT_FLOAT_EQ(CriticalSellChance01(), 0.05f);
    item.UnlockClicked();  // only once
    EXPECT_EQ(kind->LevelIndex(), 0);

    // The first upgrade costs 4, the cost of entry 1, so 3 diamonds are not enough.
    DiamondSystem::Earn(3, "test");
    EXPECT_FALSE(Row(MajorUpgradeKey::CriticalSellChance).upgradeInteractable);
    item.UpgradeClicked();  // one short
    EXPECT_EQ(kind->LevelIndex(), 0);
    EXPECT_EQ(DiamondSystem::Current(), 3);
    // 3 + 7 makes 10. The first upgrade takes 4 and leaves 6, and the second takes exactly those 6
    // and reaches index 2, the last entry, which makes the kind maxed.
    DiamondSystem::Earn(7, "test");
    item.UpgradeClicked();
    EXPECT_EQ(kind->LevelIndex(), 1);
    EXPECT_EQ(DiamondSystem::Current(), 6);
    item.UpgradeClicked();
    EXPECT_EQ(kind->State(), UpgradeState::Maxed);
    EXPECT_EQ(DiamondSystem::Current(), 0);
    EXPECT_EQ(Row(MajorUpgradeKey::CriticalSellChance).levelText, "Level 3");
    EXPECT_TRUE(Row(MajorUpgradeKey::CriticalSellChance).upgradeMaxedHolder);
    // With 50 diamonds at hand, the refusal below can't come from a lack of funds.
    DiamondSystem::Earn(50, "test");
    item.UpgradeClicked();  // nothing left to buy
    EXPECT_EQ(DiamondSystem::Current(), 50);
    EXPECT_EQ(MajorUpgradesSave().GetLevelIndex(MajorUpgradeKey::CriticalSellChance), 2);

    std::vector<std::string> sources;
    // Filtering by the kind's source keeps out the "test" earnings and spendings. Exactly three
    // entries may remain, so a refused click must not have left one. The amounts are signed and
    // printed as whole numbers.
    for (const auto& t : Transactions())
        if (t["source"] == MajorUpgradeCriticalSellChance::SOURCE)
            sources.push_back(std::string(t["type"]) + " " + std::to_string(int64_t(t["amount"])));
    EXPECT_EQ(sources, (std::vector<std::string>{"money -100", "diamond -4", "diamond -6"}));
}

TEST_F(MajorUpgradesTest, ADisabledKindHidesItsRowAndAllDisabledHidesThePageButtons) {
    std::string remote = "{";
    // Only index 3 is enabled, the Bonus Diamond kind checked below. One enabled kind is enough to
    // keep the whole page activated.
    for (int k = 0; k < 7; ++k)
        remote += (k ? "," : "") + Ladder(EnumName(MajorUpgradeKey(k)), 10,
                                          R"({"value":1,"cost":0},{"value":2,"cost":1})", k == 3);
    UseRemote(remote + "}");
    Start();
    Build();
    EXPECT_TRUE(objects_.manager->IsActivated());
    EXPECT_FALSE(Item(MajorUpgradeKey::AddJellyAutoBuy).gameObject().activeSelf());
    EXPECT_TRUE(Item(MajorUpgradeKey::BonusDiamondChance).gameObject().activeSelf());
    // A disabled kind still has its instance, so callers can ask it instead of testing for null.
    EXPECT_TRUE(MajorUpgradeAddJellyAutoBuy::Instance()->IsDisabled());

    remote = "{";
    for (int k = 0; k < 7; ++k)
        remote += (k ? "," : "") +
                  Ladder(EnumName(MajorUpgradeKey(k)), 10, R"({"value":1,"cost":0})", false);
    // The second half needs a new start, because the page built above was made from the first set
    // of ladders.
    Wipe();
    UseRemote(remote + "}");
    Start();
    Build();
    EXPECT_FALSE(objects_.manager->IsActivated());
    EXPECT_FALSE(objects_.menuButton->gameObject().activeSelf());
    EXPECT_FALSE(objects_.inGameButton->IsOpen());
    // With all kinds off, opening the page has to do nothing, even when the manager is called
    // directly.
    objects_.manager->OpenPage();
    EXPECT_FALSE(objects_.manager->IsUpgradeMenuOpened());
}

TEST_F(MajorUpgradesTest, ThePageButtonsFollowWhatCanBeBoughtOnlyWhileThePageIsClosed) {
    Start();
    Build();
    // No remote ladders are set here, so the test first empties the balance to make sure that
    // nothing can be bought.
    MoneySystem::Spend(MoneySystem::LevelCurrentMoney(), "test");
    ASSERT_FALSE(objects_.manager->AnyPurchasable());
    EXPECT_FALSE(objects_.inGameButton->IsOpen());
    EXPECT_TRUE(objects_.menuButton->gameObject().activeSelf());

    // The cheapest price is taken from the default configs, so the test keeps working when prices
    // are tuned. 1 << 30 is just a start value for the minimum.
    int cheapest = 1 << 30;
    for (const auto& config : DefaultMajorUpgradeConfigs())
        cheapest = std::min(cheapest, config.defaultRemoteParams.unlockingCost);
    MoneySystem::Earn(cheapest, "test");
    EXPECT_TRUE(objects_.inGameButton->IsOpen());
    EXPECT_TRUE(objects_.menuButton->IsBouncing());

    // Opening hides both buttons at once, but the page can't be closed yet: the close buttons take
    // clicks only once it has come in. 70 frames of 1/60 s are about 1.17 s.
    objects_.inGameButton->OpenPage();
    EXPECT_TRUE(objects_.manager->IsUpgradeMenuOpened());
    EXPECT_FALSE(objects_.inGameButton->IsOpen());
    EXPECT_FALSE(objects_.menuButton->gameObject().activeSelf());
    EXPECT_FALSE(objects_.manager->CloseButtonsInteractable());
    Frame(70);
    EXPECT_TRUE(objects_.manager->CloseButtonsInteractable());

    MoneySystem::Spend(MoneySystem::LevelCurrentMoney(), "test");  // no check while open
    // The balance is 0 by now, so this is the answer from before the page opened.
    EXPECT_TRUE(objects_.manager->AnyPurchasable());
    // Earned back before closing, so that a check made on closing gives the same answer as the
    // last one did.
    MoneySystem::Earn(cheapest, "test");
    objects_.manager->ClosePage();
    Frame(70);
    EXPECT_FALSE(objects_.manager->IsUpgradeMenuOpened());
    EXPECT_TRUE(objects_.menuButton->gameObject().activeSelf());
    // Still affordable, so nothing changed: the in-game button stays away.
    EXPECT_FALSE(objects_.inGameButton->IsOpen());
}

TEST_F(MajorUpgradesTest, AutoClickCountsDownOnlyWhileOnAndAShorterRateTakesOverAtOnce) {
    // The values are periods in seconds, 3, 2 and 1, so an upgrade shortens the wait.
    UseRemote("{" +
              Ladder("AddJellyAutoBuy", 10,
                     R"({"value":3,"cost":0},{"value":2,"cost":1},{"value":1,"cost":1})") +
              "}");
    Start();
    Build();
    MoneySystem::Earn(10, "test");
    DiamondSystem::Earn(5, "test");
    auto* autoBuy = MajorUpgradeAddJellyAutoBuy::Instance();
    AutoAddJelly& timer = *objects_.autoAddJelly;
    Frame(60);
    EXPECT_FLOAT_EQ(timer.Timer(), 0.f);  // locked: standing still
    Item(MajorUpgradeKey::AddJellyAutoBuy).UnlockClicked();
    ASSERT_TRUE(autoBuy->IsActivated());
    Frame();  // a fresh unlock buys on the next frame and starts the period
    EXPECT_FLOAT_EQ(timer.Timer(), 3.f);
    // 12 frames of 1/60 s are 0.2 s, so 3 goes down to 2.8. The small tolerance covers the
    // rounding of repeated float subtraction.
    Frame(12);
    EXPECT_NEAR(timer.Timer(), 2.8f, 1e-4f);
    Item(MajorUpgradeKey::AddJellyAutoBuy).ToggleClicked(false);
    EXPECT_FALSE(autoBuy->IsToggleEnabled());
    // A full second with the switch off leaves the 2.8 as it was: the countdown pauses and doesn't
    // start over.
    Frame(60);
    EXPECT_NEAR(timer.Timer(), 2.8f, 1e-4f);
    Item(MajorUpgradeKey::AddJellyAutoBuy).ToggleClicked(true);
    // The new period of 2 s is shorter than the 2.8 s still to wait, so the timer drops to 2
    // within the click. Otherwise the old, longer wait would run out first.
    Item(MajorUpgradeKey::AddJellyAutoBuy).UpgradeClicked();
    EXPECT_FLOAT_EQ(timer.Timer(), 2.f);
    // The switch is a device preference and comes back after a restart.
    Item(MajorUpgradeKey::AddJellyAutoBuy).ToggleClicked(false);
    Restart();
    Build();
    EXPECT_FALSE(MajorUpgradeAddJellyAutoBuy::Instance()->IsToggleEnabled());
    EXPECT_FALSE(Row(MajorUpgradeKey::AddJellyAutoBuy).toggle);
    // One upgrade after the unlock gives index 1, which comes back from the save, apart from the
    // switch.
    EXPECT_EQ(MajorUpgradeAddJellyAutoBuy::Instance()->LevelIndex(), 1);
    // Turns the switch on again, because the preference outlives a restart and would otherwise
    // stay off after this test.
    KelvraCore::Prefs::SavePrefs::SetBool(MajorUpgradeAddJellyAutoBuy::SAVE_KEY, true);
}

}  // namespace
}  // namespace MajorUpgradeTests
