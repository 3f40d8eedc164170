/*
 * Drives the leveling manager through prices, colour unlocking, random colour choice, saved
 * progress and texture lookup, each time in a small scene started by the fixture. A test first
 * sets the remote values, then calls Run, which builds the scene and initializes the manager;
 * after that it calls the manager and checks its answers, the colour bar events gathered in bars
 * and the analytics calls. Restarting with the levels kept shows what survives in the save.
 */
#include "game/agents/leveling/agent_leveling_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/save/save_system.h"
#include "platform/engine/log.h"
#include "tests/game/agents/leveling/level_scene_fixture.h"

namespace {

using Game::AgentLevelingManager;
using Game::ColorBarValues;
using LevelSceneTests::Json;

// A level with `colours` colours at leveling index 0 and one colour on each of nine more levels;
// level 2 (when bare is set) has no colours at all.
Json LevelingSet(int colours, bool bareLevelTwo = false) {
    // Red depends on the level and green on the colour, so neighbouring levels and colours differ:
    // level 1, colour 0 is #1E1EC8. The mask keeps each channel at two hex digits when many
    // colours are asked for.
    Json list = Json::array();
    for (int l = 0; l < 10; ++l) {
        Json colors = Json::array();
        const int count = l == 0 ? colours : (bareLevelTwo && l == 2 ? 0 : 1);
        for (int c = 0; c < count; ++c) {
            const std::string hex =
                fmt::format("#{:02X}{:02X}{:02X}", (20 * l + 10) & 0xFF, (20 * c + 30) & 0xFF, 200);
            colors.push_back({{"coloringIndex", c}, {"baseColor", hex}});
        }
        list.push_back({{"levelingIndex", l},
                        {"name", "Jelly " + std::to_string(l)},
                        {"decoration", l == 4 ? "Star" : "Plain"},
                        {"coloringDataList", colors}});
    }
    return {{"agentLevelingDataList", list}};
}

// Starts or restarts a scene that holds one leveling manager and records what the manager reports.
// The bars list is not emptied between runs, so tests read its last entry or compare sizes.
class AgentLevelingManagerTest : public LevelSceneTests::LevelSceneFixture {
protected:
    // With restart set, the levels of the previous Run stay in place, and colours and bareLevelTwo
    // have no effect.
    void Run(int colours = 8, int levelIndex = 0, bool bareLevelTwo = false, bool restart = false) {
        if (!restart) SetLevels(LevelingSet(colours, bareLevelTwo), Json::object());
        auto build = [](Engine::Runtime& rt) {
            rt.CreateObject("AgentLevelingManager").AddComponent<AgentLevelingManager>();
        };
        // A failed assertion here leaves only this lambda; the test body goes on after Run. The
        // listener is added before Init so that a bar change raised during Init is recorded too.
        auto init = [this] {
            manager = AgentLevelingManager::Instance();
            ASSERT_NE(manager, nullptr);
            manager->OnColorBarChanged.AddListener(onBar_);
            manager->Init();
        };
        if (restart)
            Restart(build, init, levelIndex);
        else
            Start(build, init, levelIndex);
    }

    // The colour levels reported by NewColorUnlocked since the last clear.
    std::vector<int> UnlockReports() const {
        // The reported level counts from the start colour, beginning at 1: with start colour 0,
        // reaching colour 1 is reported as 2.
        std::vector<int> out;
        for (const Json& call : AnalyticsCalls())
            if (call.value("name", "") == "new_color_unlocked")
                out.push_back(call["params"]["color_level"].get<int>());
        return out;
    }

    // Fetched anew by each Run; a pointer kept from before a restart must not be used.
    AgentLevelingManager* manager = nullptr;
    std::vector<ColorBarValues> bars;

private:
    // The closure captures this and appends to bars, so it must not be called once the fixture is
    // gone.
    KelvraCore::EventSystem::Callback<ColorBarValues> onBar_ =
        KelvraCore::EventSystem::Callback<ColorBarValues>::Closure(
            [this](ColorBarValues v) { bars.push_back(v); });
};

TEST_F(AgentLevelingManagerTest, BuiltInTuningAnswersPricesPopulationsAndDiamondsByIndex) {
    Run();
    EXPECT_EQ(manager->GetFirstLevelCost(), 20.0);
    // The price is the first level's cost doubled once per index, times a multiplier: 20 * 2 * 1.1
    // at index 1, 20 * 8 * 1.3 at index 3. The multipliers are floats, so the expected value
    // widens 1.1f; a double 1.1 differs by about 2e-8 and would fail the exact comparison.
    EXPECT_DOUBLE_EQ(manager->GetSellPrice(1), 40.0 * static_cast<double>(1.1f));
    EXPECT_DOUBLE_EQ(manager->GetSellPrice(3), 160.0 * static_cast<double>(1.3f));
    EXPECT_NEAR(manager->GetSellPrice(3), 208.0, 1e-4);
    struct Case {
        int index, population;
        int64_t diamonds;
    };
    // Indices outside the ten levels take the nearest end: 12 answers like 9, and -3 like 0.
    for (Case c : {Case{0, 20, 0}, {2, 40, 1}, {9, 110, 128}, {12, 110, 128}, {-3, 20, 0}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(manager->GetGroupPopulation(c.index), c.population);
        EXPECT_EQ(manager->GetDiamondEarning(c.index), c.diamonds);
    }
    EXPECT_FALSE(manager->CanSell(0));
    EXPECT_TRUE(manager->CanSell(1));
    EXPECT_EQ(manager->MaxLevelingIndex(), 9);
    EXPECT_TRUE(manager->CanLevelUp(8));
    EXPECT_FALSE(manager->CanLevelUp(9));
}

TEST_F(AgentLevelingManagerTest, RemoteListsReplaceTheBuiltInTuning) {
    // The first population doubles as the first level's cost, so prices start from 10 here. Each
    // list may be shorter than the ten levels; its last entry then serves for the rest, as 15 does
    // for index 5.
    UseRemote(R"({"group_populations":"10/15","group_price_multipliers":"2/3",)"
              R"("diamond_earnings":"5/6/7"})");
    Run();
    EXPECT_EQ(manager->GetFirstLevelCost(), 10.0);
    EXPECT_EQ(manager->GetGroupPopulation(5), 15);
    EXPECT_DOUBLE_EQ(manager->GetSellPrice(1), 10.0 * 2.0 * 3.0);
    // Past the multiplier list its last entry serves instead of reading beyond it.
    EXPECT_DOUBLE_EQ(manager->GetSellPrice(4), 10.0 * 16.0 * 3.0);
    EXPECT_EQ(manager->GetDiamondEarning(0), 5);
    EXPECT_EQ(manager->GetDiamondEarning(8), 7);
}

TEST_F(AgentLevelingManagerTest, SellingUnlocksColoursUntilTheLastHidesTheBar) {
    // Entry i is what it takes to go from colour i to colour i + 1. Colour 1 thus costs 0 and
    // colour 2 costs 75; with three colours the 150 is not used.
    UseRemote(R"({"new_color_unlocking_counts":"0/75/150"})");
    Run(3);
    ASSERT_FALSE(bars.empty());
    EXPECT_TRUE(bars.back().visible);
    EXPECT_EQ(bars.back().currentLevel, 1);
    EXPECT_EQ(bars.back().percentage, 0.f);

    manager->Collect(20);  // colour 1 needs nothing: it unlocks at once, 20 count towards 2
    EXPECT_EQ(manager->ReachedColoringIndex(), 1);
    EXPECT_EQ(manager->CollectCount(), 20);
    EXPECT_EQ(UnlockReports(), (std::vector<int>{2}));
    EXPECT_TRUE(bars.back().visible);
    EXPECT_FLOAT_EQ(bars.back().percentage, 20.f / 75.f);
    EXPECT_EQ(bars.back().currentLevel, 2);

    // 20 + 300 makes 320, of which 75 pay for colour 2. The remaining 245 are dropped, since no
    // colour is left to save for.
    manager->Collect(300);  // colour 2 is the last one
    EXPECT_EQ(manager->ReachedColoringIndex(), 2);
    EXPECT_EQ(manager->CollectCount(), 0);
    EXPECT_TRUE(manager->IsMaxColoringIndexReached());
    EXPECT_FALSE(bars.back().visible);
    EXPECT_EQ(UnlockReports(), (std::vector<int>{2, 3}));

    // Once the last colour is reached, further sales must cause neither a report nor a bar event.
    const size_t barsBefore = bars.size();
    manager->Collect(1000);
    EXPECT_EQ(UnlockReports().size(), 2u);
    EXPECT_EQ(bars.size(), barsBefore);
}

TEST_F(AgentLevelingManagerTest, OneSaleCanCrossSeveralThresholdsWithOneReportPerColour) {
    struct Case {
        const char* counts;
        int colours, sold;
        int reached, left;
        std::vector<int> reports;
    };
    // In the first case colours 1 to 4 cost 0, 10, 20 and 30, together 60, so 65 sold reach colour
    // 4 with 5 left. Selling 9 reaches only the free colour 1 and keeps the 9 towards the next 10.
    const Case cases[] = {
        {"0/10/20/30/40", 6, 65, 4, 5, {2, 3, 4, 5}},
        {"0/10/20/30/40", 6, 60, 4, 0, {2, 3, 4, 5}},  // exactly reaching a threshold unlocks it
        {"0/10/20/30/40", 6, 9, 1, 9, {2}},
        {"0/0/0/50/60", 6, 49, 3, 49, {2}},  // starts at colour 2; colour 3 needs nothing
        {"30/60", 4, 10, 0, 10, {}},         // a first count above 0 still leaves colour 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counts + std::string(" sold ") + std::to_string(c.sold));
        UseRemote(std::string(R"({"new_color_unlocking_counts":")") + c.counts + "\"}");
        // Reports add up across runs, so each case starts from an empty list.
        ClearAnalytics();
        Run(c.colours);
        manager->Collect(c.sold);
        EXPECT_EQ(manager->ReachedColoringIndex(), c.reached);
        EXPECT_EQ(manager->CollectCount(), c.left);
        EXPECT_EQ(UnlockReports(), c.reports);
        // Without this, the next case could load the colour and count this one saved.
        KelvraCore::Save::SaveSystem::DeleteSaveData();
    }
}

TEST_F(AgentLevelingManagerTest, TheStartColourIsTheLastOneThatNeedsNothing) {
    UseRemote(R"({"new_color_unlocking_counts":"0/0/0/50/60"})");
    Run(6);
    EXPECT_EQ(manager->StartColorIndex(), 2);
    EXPECT_EQ(manager->ReachedColoringIndex(), 2);
    EXPECT_EQ(bars.back().currentLevel, 1);
    // The leading zeros put the start at colour 2. Entry 2 is 0 and entry 3 is 50, so this sale
    // gains two colours, reported as levels 2 and 3 because levels count from the start colour.
    manager->Collect(50);  // colour 3 needs nothing, colour 4 the 50
    EXPECT_EQ(UnlockReports(), (std::vector<int>{2, 3}));
    EXPECT_EQ(manager->ReachedColoringIndex(), 4);
    EXPECT_EQ(bars.back().currentLevel, 3);
}

TEST_F(AgentLevelingManagerTest, NewGroupsNeverRepeatTheLastColourNorPassTheReachedOne) {
    UseRemote(R"({"new_color_unlocking_counts":"0/0/0/100"})");  // colours 0 to 2 at start
    Run(8);
    ASSERT_EQ(manager->NextColorIndex(), 3);
    std::set<int> seen;
    // No colour has index -1, so the first draw is free to be any of the three.
    int previous = -1;
    for (int i = 0; i < 300; ++i) {
        const int colour = manager->GetRandomColoringIndexForCreation(0);
        ASSERT_GE(colour, 0);
        ASSERT_LT(colour, 3);
        ASSERT_NE(colour, previous);
        previous = colour;
        seen.insert(colour);
    }
    EXPECT_EQ(seen.size(), 3u);
    for (int i = 0; i < 300; ++i) {
        // The second argument is the colour to avoid, here 1, which leaves 0 and 2.
        const int wish = manager->GetRandomColoringIndex(0, 1);
        ASSERT_NE(wish, 1);
        ASSERT_LT(wish, 3);
    }
    // The elevator's draw leaves the creation memory alone.
    const int next = manager->GetRandomColoringIndexForCreation(0);
    EXPECT_NE(next, previous);
}

TEST_F(AgentLevelingManagerTest, OneOrTwoColoursGiveFixedOrAlternatingChoices) {
    UseRemote(R"({"new_color_unlocking_counts":"0/100"})");
    Run(8);
    // With a single colour the rule against repeats has to give way: 0 comes back even when 0 is
    // the colour to avoid.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(manager->GetRandomColoringIndexForCreation(0), 0);
        EXPECT_EQ(manager->GetRandomColoringIndex(0, 0), 0);
    }
    manager->SetColoringLevel(2);  // two colours
    int previous = manager->GetRandomColoringIndexForCreation(0);
    for (int i = 0; i < 20; ++i) {
        const int colour = manager->GetRandomColoringIndexForCreation(0);
        // With two colours, avoiding the last one leaves exactly one choice, so the draws
        // alternate between 0 and 1.
        EXPECT_EQ(colour, 1 - previous);
        previous = colour;
    }
    Engine::Log::Capture log;
    // There are ten levels, so 42 has no colours to draw from: the answer is -1 with one logged
    // error.
    EXPECT_EQ(manager->GetRandomColoringIndexForCreation(42), -1);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(AgentLevelingManagerTest, DeveloperLevelsCountFromTheStartColourAndAreCapped) {
    UseRemote(R"({"new_color_unlocking_counts":"0/10/10/10/10/10"})");
    Run(5);
    // Colour 1 is free and colour 2 takes 10, which leaves 5 counted. The first case can therefore
    // show that setting a level clears the count.
    manager->Collect(15);
    struct Case {
        int level, reached;
    };
    // Level n stands for the start colour plus n - 1, so 3 gives colour 2. Levels below 1 give the
    // start colour, and 99 stops at colour 4, the last of five.
    for (Case c : {Case{3, 2}, {1, 0}, {0, 0}, {-4, 0}, {99, 4}, {5, 4}}) {
        SCOPED_TRACE(c.level);
        manager->SetColoringLevel(c.level);
        EXPECT_EQ(manager->ReachedColoringIndex(), c.reached);
        EXPECT_EQ(manager->CollectCount(), 0);
    }
    EXPECT_FALSE(bars.back().visible);  // level 5 of 5 colours: nothing left to unlock
    manager->ResetColoringLevel();
    EXPECT_EQ(manager->ReachedColoringIndex(), 0);
    EXPECT_TRUE(bars.back().visible);
}

// Numbers from the remote configuration and the save that count jellies or pick colours are
// brought into range where they are read, once, with one warning each: a population out of range
// takes the built-in one, saved progress is clamped.
TEST_F(AgentLevelingManagerTest, PopulationsAndSavedProgressOutOfRangeAreMendedOnce) {
    UseRemote(R"({"group_populations":"2000000000/-5/30",)"
              R"("new_color_unlocking_counts":"0/75/150"})");
    Run(3);
    // Written between the two runs, under the same key and parameters the manager's own progress
    // is stored with, so that the restart loads it. Colour 999 does not exist, and 2147483647 is
    // the largest 32-bit integer.
    KelvraCore::Save::SaveSystem::Save(Game::AgentLevelingSave::SAVE_KEY,
                                       Game::AgentLevelingSaveData{999, 2'147'483'647},
                                       KelvraCore::Save::SaveParams(1, "Main"));
    // Capturing starts after the first run, so only warnings from the restart onwards are counted.
    Engine::Log::Capture log;
    Run(3, 0, false, true);
    // The first two populations are out of range and give way to the built-in 20 and 30; the third
    // is the remote 30.
    EXPECT_EQ(manager->GetGroupPopulation(0), 20);
    EXPECT_EQ(manager->GetGroupPopulation(1), 30);
    EXPECT_EQ(manager->GetGroupPopulation(2), 30);
    EXPECT_EQ(manager->ReachedColoringIndex(), manager->MaxColoringIndex(0));
    EXPECT_GE(manager->CollectCount(), 0);
    // Added to an unclamped count of 2147483647, these 100 would overflow a 32-bit integer.
    manager->Collect(100);  // no sum overflows
    EXPECT_GE(manager->CollectCount(), 0);
    int warnings = 0;
    for (const auto& line : log.Lines())
        warnings += line.level == Engine::Log::Level::Warning ? 1 : 0;
    // Four numbers are out of range, two populations and both saved values, yet only two warnings
    // may appear.
    EXPECT_EQ(warnings, 2);
}

TEST_F(AgentLevelingManagerTest, ColourProgressIsKeptPerLevel) {
    UseRemote(R"({"new_color_unlocking_counts":"0/75/150"})");
    Run(3, 0);
    manager->Collect(30);
    // The default of -9 in both fields can't pass for real progress, so the comparison fails if
    // nothing was saved.
    const auto stored = KelvraCore::Save::SaveSystem::LoadStruct(
        Game::AgentLevelingSave::SAVE_KEY, Game::AgentLevelingSaveData{-9, -9},
        KelvraCore::Save::SaveParams(1, "Main"));
    EXPECT_EQ(stored, (Game::AgentLevelingSaveData{1, 30}));

    Run(3, 1, false, true);  // the next level starts over
    EXPECT_EQ(manager->ReachedColoringIndex(), 0);
    EXPECT_EQ(manager->CollectCount(), 0);
    // Progress made on the second level must not show up in the first one's, which is checked
    // after the next restart.
    manager->Collect(5);

    Run(3, 0, false, true);  // and the first one kept its progress
    EXPECT_EQ(manager->ReachedColoringIndex(), 1);
    EXPECT_EQ(manager->CollectCount(), 30);
    EXPECT_FLOAT_EQ(bars.back().percentage, 30.f / 75.f);
}

TEST_F(AgentLevelingManagerTest, LookupsAnswerOutOfRangeIndicesWithLoggedDefaults) {
    Run(8, 0, true);
    EXPECT_EQ(manager->GetNewColorUnlockingCount(0, 40), 8000);  // the last of the 16
    EXPECT_EQ(manager->GetNewColorUnlockingCount(0, 1), 75);
    // Leveling index 1 has a single colour in this set, and the answer is -1 rather than a count.
    EXPECT_EQ(manager->GetNewColorUnlockingCount(1, 0), -1);
    EXPECT_EQ(manager->GetNameOfLevel(4), "Jelly 4");
    // A negative colour index reads as colour 0.
    EXPECT_EQ(manager->GetColor(3, -1), manager->GetColor(3, 0));
    EXPECT_EQ(manager->DataSet().GetColorCount(0), 8);
    EXPECT_EQ(manager->DataSet().GetColorCount(10), -1);
    EXPECT_EQ(manager->DataSet().GetColoring(4, 0)->look.decoration,
              Game::Art::JellyDecoration::Star);

    struct Case {
        int level;
        bool hasColoring;
        int maxColoring;
        std::vector<std::string> errors;
    };
    // The expected errors are those of both lookups below together, in the order they are logged.
    // Level 2 exists but has no colours, so it gives one error; a level outside the list gives
    // three.
    const Case cases[] = {
        {0, true, 7, {}},
        {2, false, -1, {"levelIndex 2 has no coloring data"}},
        {10,
         false,
         -1,
         {"levelIndex 10 is out of range", "levelIndex 10 is out of range",
          "levelIndex 10 has no coloring data"}},
        {-1,
         false,
         -1,
         {"levelIndex -1 is out of range", "levelIndex -1 is out of range",
          "levelIndex -1 has no coloring data"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Engine::Log::Capture log;
        EXPECT_EQ(manager->HasColoring(c.level), c.hasColoring);
        EXPECT_EQ(manager->MaxColoringIndex(c.level), c.maxColoring);
        EXPECT_EQ(log.Errors(), c.errors);
    }
}

TEST_F(AgentLevelingManagerTest, TexturesAreGeneratedOncePerLookWhenSomethingDraws) {
    // Must be set before Run, which starts the scene.
    withRenderer = true;
    Run(8);
    const auto first = manager->GetTexture(0, 0);
    EXPECT_NE(first, Engine::kNoTexture);
    // Asking again for the same look must return the same texture, while another colour or another
    // mesh gets one of its own.
    EXPECT_EQ(manager->GetTexture(0, 0), first);
    EXPECT_NE(manager->GetTexture(0, 1), first);
    EXPECT_EQ(manager->GetTexture(5, -1), manager->GetTexture(5, 0));
    EXPECT_NE(manager->GetTexture(0, 0, Game::Art::JellyMesh{2, 64}), first);
    EXPECT_NE(manager->GetSprite(0, 0), Engine::kNoTexture);
    EXPECT_NE(manager->GetSprite(0, 0), first);
    // At the start colour 0 is reached, so the bar shows the sprite of colour 1 as the next one.
    EXPECT_EQ(bars.back().nextLevelSprite, manager->GetSprite(0, 1));
}

}  // namespace
