/*
 * Starts games with remote configurations holding numbers that are negative or far too large, and
 * checks that the values the game goes on to use are sensible. The first test is a table: each row
 * starts a new game with one key, counts the warnings naming that key, then reads the value back
 * through the game object that uses it. Rows that check several entries pack them into one number
 * by powers of ten. The second test plays on with huge populations and checks the limits on the
 * tray.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/buttons/add_jelly_button.h"
#include "game/economy/buttons/next_level_button.h"
#include "game/economy/buttons/possibility_free_jelly.h"
#include "game/economy/money/money_system.h"
#include "game/offers/rate_us/rate_us_timer.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "game/ui/buttons/free_button.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"
#include "support/headless_game.h"

namespace {

using Game::AgentLevelingManager;

// The key is searched together with its quotes, so a longer key that merely contains it is not
// counted.
int WarningsNaming(const Engine::Log::Capture& log, const std::string& key) {
    int count = 0;
    for (const auto& line : log.Lines())
        if (line.level == Engine::Log::Level::Warning &&
            line.text.find("\"" + key + "\"") != std::string::npos)
            ++count;
    return count;
}

// A remote number outside what the game can use is read as its built-in value where the game
// uses it, with one warning naming the key; the numbers beside it stand.
TEST(RemoteValuesTest, OutOfRangeNumbersAreReadAsTheirBuiltInValuesWithOneWarning) {
    struct Case {
        const char* key;
        std::string remote;  // the value under the key
        std::function<double()> read;
        double expected;
    };
    // The manager is looked up at the time of each call, because the table is built before any
    // game exists and every row starts another one.
    const auto leveling = [] { return AgentLevelingManager::Instance(); };
    const Case cases[] = {
        {"start_money", "-3", [] { return Game::MoneySystem::StartMoney(); }, 50.0},
        {"next_level_costs", R"("-5/-5")",
         [] { return Game::NextLevelButton::CostForLevelIndex(1); }, 30000.0},
        {"area_expand_costs", R"("0/-200/-400")",
         [] { return Game::AreaExpandingManager::Instance()->GetAreaExpandNormalCost(); }, 200.0},
        {"group_populations", R"("2000000000/-5/0/30")",
         [&] {
             // Packs three entries: the first two fall back to 20 and 30 while the last keeps its
             // remote 30, giving 20,000,000 + 30,000 + 30 = 20,030,030.
             return leveling()->GetGroupPopulation(0) * 1e6 +
                    leveling()->GetGroupPopulation(1) * 1e3 + leveling()->GetGroupPopulation(3);
         },
         20e6 + 30e3 + 30},
        {"group_price_multipliers", R"("-1/1.5")", [&] { return leveling()->GetSellPrice(0); },
         20.0},
        {"diamond_earnings", R"("0/0/-7")",
         [&] { return double(leveling()->GetDiamondEarning(2)); }, 1.0},
        {"new_color_unlocking_counts", R"("0/-75/2000000000")",
         [&] {
             // Both bad entries fall back, to 75 and 150: 75 * 10,000 + 150 = 750,150.
             return leveling()->GetNewColorUnlockingCount(0, 1) * 1e4 +
                    leveling()->GetNewColorUnlockingCount(0, 2);
         },
         75e4 + 150},
        {"free_buttons_params",
         R"({"addJellyEnabled":true,"addJellyFirstShowTime":30,"addJellyShowFrequency":-5})",
         [] {
             Game::FreeButton* free =
                 Game::AddJellyButton::Instance()->costlyExtendedButton->freeButton;
             // The reset loads the timer anew; the expected 15 is neither the remote first show
             // time of 30 nor the bad frequency of -5.
             free->ResetFreeButtonTimer();
             return double(free->FreeButtonTimer());
         },
         15.0},
        {"possibility_free_jelly_params",
         R"({"enabled":true,"frequencies":[0,-1,45],"possibilitiesByLevels":[{"possibilities":[8]}]})",
         [] {
             // Expected 30 * 1,000 + 45 = 30,045: the 45 is the remote's own number, the 30 is a
             // built-in one.
             const auto* offer = Game::PossibilityFreeJelly::Instance();
             return offer->RemoteFrequency(1) * 1e3 + offer->RemoteFrequency(3);
         },
         30e3 + 45},
        // A negative chance is none: the first kind is never offered, and the row does not sum to
        // nothing.
        {"possibility_free_jelly_params",
         R"({"enabled":true,"frequencies":[30],"possibilitiesByLevels":[{"possibilities":[-100,50,50]}]})",
         [] {
             int first = 0;
             // The draw is random, so it is repeated 200 times, and not one may give the first
             // kind.
             for (int i = 0; i < 200; ++i)
                 first += Game::PossibilityFreeJelly::Instance()->GetIndex() == 1;
             return double(first);
         },
         0.0},
        // Shown at once, before the mend: a negative time is always reached.
        {"rate_us_params", R"({"enabled":true,"showTime":-4})",
         [] { return double(Game::RateUsTimer::WasShown()); }, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.remote);
        Engine::Log::SetConsoleEnabled(false);
        // Capturing has to begin before the game is constructed, or warnings logged while the
        // configuration is taken in would be missed.
        Engine::Log::Capture log;
        // The remote text is pasted in as raw JSON, so string values carry their own quotes; the
        // first row becomes {"start_money":-3}.
        HeadlessGame game(1, std::string(R"({")") + c.key + R"(":)" + c.remote + "}");
        ASSERT_TRUE(game.StartLevel());
        // Counted before the value is read, so a warning logged by the read itself is not part of
        // the number.
        EXPECT_EQ(WarningsNaming(log, c.key), 1);  // while the level started
        EXPECT_DOUBLE_EQ(c.read(), c.expected);
        Engine::Log::SetConsoleEnabled(true);
    }
}

// A configuration asking for groups of two billion jellies used to make the game allocate until
// the system stopped it. Every group stays within the tray.
TEST(RemoteValuesTest, HugePopulationsLeaveTheTrayWithinItsCapacity) {
    Engine::Log::SetConsoleEnabled(false);
    HeadlessGame game(3, R"({"group_populations":"2000000000/2000000000/2000000000/2000000000"})");
    ASSERT_TRUE(game.StartLevel());
    auto* groups = Game::AgentGroupManager::Instance();
    // Enough money that the twenty purchases below do not stop for lack of it.
    Game::MoneySystem::Earn(1e6, "test", true);
    for (int i = 0; i < 20; ++i) {
        groups->PurchaseAgentGroup();
        groups->CreateMultipleAgentGroup(2, 3);
        game.Step(40);
    }
    // Without more than one group on the tray, the limits below would hold without proving much.
    EXPECT_GT(groups->groupCount, 1);
    // Two separate limits: the total over all groups, and below it the size of each single group.
    EXPECT_LE(groups->AgentCount(), groups->ShowLimit());
    for (const Game::AgentGroup* group : groups->Groups())
        EXPECT_LE(group->AgentCount(), AgentLevelingManager::MAX_GROUP_POPULATION);
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
