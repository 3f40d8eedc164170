/*
 * Drives the creative menu in the real game scene through taps and typed text, then checks the
 * managers, money and stored preferences that its entries change. The fixture starts a level with
 * a remote configuration, opens the menu through the settings and offers helpers to fill a field
 * and to empty the tray. Tests call Start first and, where they use the menu, OpenMenu next.
 * Entries act on shared game state, so the tests clear or measure it before each step they check.
 */
#include "game/dev/creative_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/leveling/level_system.h"
#include "core/prefs/save_prefs.h"
#include "core/save/save_system.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/dev/cheats_canvas.h"
#include "game/dev/creative_menu_items.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/money/diamond_system.h"
#include "game/economy/money/money_system.h"
#include "game/economy/selling/sell_area_manager.h"
#include "game/events/creative_menu_events.h"
#include "game/ui/settings/settings_ui.h"
#include "platform/input/keyboard.h"
#include "support/headless_game.h"
#include "support/screen_taps.h"

namespace {

using Game::AgentGroupManager;
using Game::CreativeMenu;
using KelvraCore::Prefs::SavePrefs;

// Creative mode comes from the remote configuration, so a test turns it on or off by the text it
// passes to Start.
constexpr const char* kCreative = R"({"creative_menu_params":{"enabled":true}})";

// Adding 0.5 rounds to the nearest frame, since the cast alone would drop a whole frame when the
// product falls just below an integer: 0.6 s gives 36.
int Frames(float seconds) {
    return int(seconds * 60.f + 0.5f);
}

// An element that is missing or hidden has no screen centre, so one check serves for both.
bool OnScreen(HeadlessGame& game, const std::string& name) {
    return Engine::UI::ElementScreenCenter(game.runtime(), name).has_value();
}

// Sorted, so that a comparison depends on which levels are present and how often, not on the order
// in which the groups were made.
std::vector<int> Levels() {
    std::vector<int> levels;
    for (auto* g : AgentGroupManager::Instance()->Groups()) levels.push_back(g->LevelingIndex);
    std::sort(levels.begin(), levels.end());
    return levels;
}

// The game in creative mode with the menu opened the way a developer opens it: the gear, then
// the settings' creative-menu button.
class CreativeMenuSceneTest : public testing::Test {
protected:
    // The helpers return void because the ASSERT macros leave the function they are in with a
    // plain return.
    void Start(const std::string& remote = kCreative) {
        game = std::make_unique<HeadlessGame>(3, remote);
        ASSERT_TRUE(game->StartLevel());
        // The menu belongs to the game scene, so it is looked up once the level has started.
        menu = CreativeMenu::Instance();
        ASSERT_NE(menu, nullptr);
    }
    void OpenMenu() {
        ASSERT_TRUE(Tap(*game, "SettingsButton"));
        // The settings need these 36 frames to slide in before the button inside them can be
        // tapped.
        game->Step(Frames(0.6f));
        ASSERT_TRUE(Tap(*game, "CreativeMenuButton"));
        ASSERT_TRUE(menu->IsOpen());
        game->Step(Frames(0.6f));  // the settings slide away under the menu
    }
    // Taps the field, clears it and types the text with the keyboard, then taps the button.
    void TypeAndTap(const std::string& field, const std::string& text, const std::string& button) {
        ASSERT_TRUE(Tap(*game, field)) << field;
        auto& keyboard = Engine::Keyboard::Service(game->runtime());
        // Twenty backspaces empty a field of up to twenty characters, well above the longest text
        // typed here, so nothing from an earlier entry joins the new text.
        for (int i = 0; i < 20; ++i) keyboard.Queue({Engine::KeyAction::Backspace, {}});
        keyboard.QueueText(text);
        keyboard.Queue({Engine::KeyAction::Submit, {}});
        // The queued keys are handled in this frame. Tapping the button before it would read the
        // old text.
        game->Step();
        ASSERT_TRUE(Tap(*game, button)) << button;
    }
    void Clear() {
        ASSERT_TRUE(Tap(*game, "CreativeClearAllJelliesButton"));
        // The count is read after a frame, which gives the removal time to take effect.
        game->Step();
        ASSERT_EQ(AgentGroupManager::Instance()->groupCount, 0);
    }

    std::unique_ptr<HeadlessGame> game;
    // Not owned. It points into the current scene, so after a reload the menu has to be fetched
    // again through Instance.
    CreativeMenu* menu = nullptr;
};

TEST_F(CreativeMenuSceneTest, OutsideCreativeModeTheMenuCannotBeOpened) {
    Start("{}");
    EXPECT_FALSE(menu->IsOpen());
    ASSERT_TRUE(Tap(*game, "SettingsButton"));
    game->Step(Frames(0.6f));
    EXPECT_FALSE(OnScreen(*game, "CreativeMenuButton"));
    // Hiding the button is not enough: a direct call has to be refused as well.
    menu->OpenCreativeMenu();
    game->Step();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(OnScreen(*game, "CreativeAddJellyButton"));
    EXPECT_FALSE(OnScreen(*game, "MoneyCheatButton"));
}

TEST_F(CreativeMenuSceneTest, TheMenuOpensFromTheSettingsAndItsCrossClosesIt) {
    Start();
    EXPECT_FALSE(OnScreen(*game, "CreativeAddJellyButton")) << "closed when the scene starts";
    EXPECT_EQ(menu->MenuItems().size(), 13u) << "every entry initialised";
    OpenMenu();
    EXPECT_TRUE(OnScreen(*game, "CreativeAddJellyButton"));
    // The menu takes the place of the settings, so the two are not open together.
    EXPECT_NE(Game::SettingsUI::Instance()->state(), Game::SettingsUI::State::Opened);
    ASSERT_TRUE(Tap(*game, "CloseCreativeMenuButton"));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(OnScreen(*game, "CreativeAddJellyButton"));
}

TEST_F(CreativeMenuSceneTest, TheJellyEntriesAddTheTypedLevelEveryColourEveryLevelAndClear) {
    Start();
    OpenMenu();
    auto* manager = AgentGroupManager::Instance();
    auto* leveling = Game::AgentLevelingManager::Instance();
    Clear();
    // Text that is not entirely a whole number of 0 or more counts as level 0. So "2x" gives 0 and
    // not 2, and "-2" gives 0 as well.
    struct Case {
        const char* typed;
        int level;
    } cases[] = {{"3", 3}, {"abc", 0}, {"", 0}, {"-2", 0}, {"2x", 0}};
    for (const Case& c : cases) {
        TypeAndTap("CreativeAddJellyField", c.typed, "CreativeAddJellyButton");
        // Comparing the whole list also proves that one tap adds exactly one group.
        EXPECT_EQ(Levels(), std::vector<int>{c.level}) << '"' << c.typed << '"';
        Clear();
    }

    ASSERT_TRUE(Tap(*game, "CreativeAddAllColoringButton"));
    // A set keeps one of each, so its size is the number of different colours, however many groups
    // share one.
    std::set<int> colours;
    for (auto* g : manager->Groups()) {
        EXPECT_EQ(g->LevelingIndex, 0);
        colours.insert(g->ColoringIndex);
    }
    const int maxColour = leveling->MaxColoringIndex(0);
    ASSERT_GT(maxColour, leveling->ReachedColoringIndex()) << "also the colours not reached yet";
    // Colour indices start at 0, so this size together with the largest index leaves no gap: for a
    // maximum of 4 there must be five colours, 0 to 4.
    EXPECT_EQ(int(colours.size()), maxColour + 1);
    EXPECT_EQ(*colours.rbegin(), maxColour);
    Clear();

    ASSERT_TRUE(Tap(*game, "CreativeAddAllLevelingButton"));
    std::vector<int> every;
    // The entry adds one group for each level from 1 up to the maximum; level 0 is left out.
    for (int level = 1; level <= leveling->MaxLevelingIndex(); ++level) every.push_back(level);
    EXPECT_EQ(Levels(), every);
}

TEST_F(CreativeMenuSceneTest, TheMoneyDiamondColourAndAreaEntriesDoWhatTheySay) {
    Start();
    OpenMenu();
    using Game::DiamondSystem;
    using Game::MoneySystem;
    // Later sums are measured from this amount, so the test does not depend on what the game
    // starts with.
    const double money = MoneySystem::LevelCurrentMoney();
    TypeAndTap("CreativeMoneyField", "1234.5", "CreativeEarnMoneyButton");
    EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), money + 1234.5);
    TypeAndTap("CreativeMoneyField", "", "CreativeEarnMoneyButton");
    EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), money + 1234.5) << "nothing typed: 0";
    ASSERT_TRUE(Tap(*game, "CreativeResetMoneyButton"));
    EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), MoneySystem::StartMoney());
    ASSERT_TRUE(Tap(*game, "MoneyCheatButton"));
    // The reset just before makes the starting amount known. A double holds a sum of this size
    // without losing whole units.
    EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), MoneySystem::StartMoney() + 2147483647.0);

    const int64_t diamonds = DiamondSystem::Current();
    TypeAndTap("CreativeDiamondField", "25", "CreativeEarnDiamondButton");
    EXPECT_EQ(DiamondSystem::Current(), diamonds + 25);

    auto* leveling = Game::AgentLevelingManager::Instance();
    const int start = leveling->StartColorIndex();
    TypeAndTap("CreativeColoringField", "3", "CreativeSetColoringButton");
    // The typed colour counts from 1, so 3 means the third colour from the start: start + 2.
    EXPECT_EQ(leveling->ReachedColoringIndex(), start + 2);
    ASSERT_TRUE(Tap(*game, "CreativeResetColoringButton"));
    EXPECT_EQ(leveling->ReachedColoringIndex(), start);

    auto* area = Game::AreaExpandingManager::Instance();
    // With a single area level the largest and the first would be the same, and the two taps below
    // would prove nothing.
    ASSERT_GT(area->LevelCount(), 1);
    ASSERT_TRUE(Tap(*game, "CreativeAreaMaxButton"));
    EXPECT_TRUE(area->IsMaxLevel());
    ASSERT_TRUE(Tap(*game, "CreativeAreaResetButton"));
    EXPECT_EQ(area->CurrentIndex(), 0);
}

TEST_F(CreativeMenuSceneTest, TheSwitchesStoreTheirChoiceAndActOnTheGame) {
    Start();
    OpenMenu();
    std::vector<bool> shown;
    using Callback = KelvraCore::EventSystem::Callback<bool>;
    // The callback writes to a local vector and the event is static, so the listener is removed
    // before the test ends.
    const Callback listen = Callback::Closure([&](bool v) { shown.push_back(v); });
    Game::Events::CreativeMenuEvents::OnShowRewardedsChanged.AddListener(listen);

    ASSERT_TRUE(Tap(*game, "CreativeCanSellSwitch"));
    EXPECT_FALSE(menu->CanSellJellies);
    // The fallback is true, so a false can only come from a stored value. The auto-add check below
    // uses the opposite fallback for the same reason.
    EXPECT_FALSE(SavePrefs::GetBool(CreativeMenu::CAN_SELL_SAVE_KEY, true));
    ASSERT_TRUE(Tap(*game, "CreativeShowRewardedsSwitch"));
    EXPECT_EQ(shown, std::vector<bool>{false});
    EXPECT_FALSE(SavePrefs::GetBool(Game::CreativeMenuShowRewardeds::SAVE_KEY, true));
    Game::Events::CreativeMenuEvents::OnShowRewardedsChanged.RemoveListener(listen);

    // Auto-adding buys a group whenever the purchase allows: money, spacing and room.
    Game::MoneySystem::Earn(1e6, "test", true);
    // Room must not be what holds back the purchases, so the area is made as large as it gets.
    ASSERT_TRUE(Tap(*game, "CreativeAreaMaxButton"));
    AgentGroupManager::Instance()->StopMerge();  // the count then tells the purchases
    const int before = AgentGroupManager::Instance()->groupCount;
    ASSERT_TRUE(Tap(*game, "CreativeAutoAddSwitch"));
    EXPECT_TRUE(menu->AutoAddJellies);
    EXPECT_TRUE(SavePrefs::GetBool(CreativeMenu::AUTO_ADD_SAVE_KEY, false));
    game->Step(Frames(5.f));
    const int bought = AgentGroupManager::Instance()->groupCount - before;
    EXPECT_GE(bought, 3);
    // Five seconds hold ten half-second intervals, and the first purchase at the start makes
    // eleven. The lower bound is loose because a purchase may also have to wait for spacing.
    EXPECT_LE(bought, 11) << "at most one every half second, the first at once";
    ASSERT_TRUE(Tap(*game, "CreativeAutoAddSwitch"));
    const int after = AgentGroupManager::Instance()->groupCount;
    // One second covers two purchase intervals, so a switch that was still on would show.
    game->Step(Frames(1.f));
    EXPECT_EQ(AgentGroupManager::Instance()->groupCount, after) << "switched off";
}

TEST_F(CreativeMenuSceneTest, ResettingTheGameForgetsTheSaveAndThePreferences) {
    Start();
    OpenMenu();
    ASSERT_TRUE(Tap(*game, "CreativeAreaMaxButton"));
    ASSERT_TRUE(Tap(*game, "CreativeCanSellSwitch"));
    // The maximum area and the switch are written out first, so that the reset has both a save and
    // a preference to forget.
    ASSERT_TRUE(KelvraCore::Save::SaveSystem::WriteToFile());
    ASSERT_FALSE(SavePrefs::GetBool(CreativeMenu::CAN_SELL_SAVE_KEY, true));

    ASSERT_TRUE(Tap(*game, "CreativeResetGameButton"));
    // The value was false a moment ago, so reading the fallback shows that the key itself is gone.
    EXPECT_TRUE(SavePrefs::GetBool(CreativeMenu::CAN_SELL_SAVE_KEY, true));
    // The managers can be absent while the scene is replaced, so each is checked before use. The
    // area was at its maximum, so index 0 marks the fresh game.
    ASSERT_TRUE(game->StepUntil([] {
        return CreativeMenu::Instance() && Game::AreaExpandingManager::Instance() &&
               Game::AreaExpandingManager::Instance()->CurrentIndex() == 0;
    }));
    EXPECT_EQ(KelvraCore::Leveling::LevelSystem::LevelIndex(), 0);
    // The menu is fetched again here because the fixture's pointer belongs to the scene that was
    // replaced.
    EXPECT_TRUE(CreativeMenu::Instance()->CanSellJellies) << "the stored switch is gone";
    EXPECT_FALSE(CreativeMenu::Instance()->IsOpen());
}

TEST_F(CreativeMenuSceneTest, TheBenchmarkFreezesThePlayAreaAndEachSceneRebuildsTheCrowd) {
    Start();
    OpenMenu();
    ASSERT_TRUE(Tap(*game, "OpenBenchmarkButton"));
    auto* cheats = Game::CheatsCanvas::Instance();
    EXPECT_TRUE(cheats->IsBenchmarkOpen());
    // Opening the benchmark starts its 450 scene straight away, without a further tap.
    EXPECT_EQ(cheats->CurrentBenchmark(), 450);
    EXPECT_FALSE(OnScreen(*game, "CreativeAddJellyButton")) << "the menu steps aside";
    EXPECT_TRUE(OnScreen(*game, "FrameTimeReadout"));
    // Sales are off and the area and colours are at their maximum, so the crowd stays as it was
    // built and has the most room.
    EXPECT_FALSE(Game::SellAreaManager::Instance()->CanSell());
    EXPECT_TRUE(Game::AreaExpandingManager::Instance()->IsMaxLevel());
    auto* leveling = Game::AgentLevelingManager::Instance();
    EXPECT_EQ(leveling->ReachedColoringIndex(), leveling->MaxColoringIndex(0));
    EXPECT_EQ(game->runtime().targetFrameRate(), 120);
    // Seven groups of level 0 and one each of levels 1, 2, 4, 6 and 8.
    EXPECT_EQ(Levels(), (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 1, 2, 4, 6, 8}));

    ASSERT_TRUE(Tap(*game, "Benchmark550Button"));
    EXPECT_EQ(cheats->CurrentBenchmark(), 550);
    std::vector<int> expected(12, 0);
    expected.insert(expected.end(), {1, 2, 4, 6, 8});
    // These are 17 groups. Had the 12 of the previous scene stayed, there would be 29, so an exact
    // match proves that the crowd is rebuilt and not added to.
    EXPECT_EQ(Levels(), expected);
    const int jellies = AgentGroupManager::Instance()->AgentCount();
    game->Step(Frames(3.f));
    // An unchanged count over three seconds shows that the load stays constant while frame times
    // are read.
    EXPECT_EQ(AgentGroupManager::Instance()->AgentCount(), jellies) << "nothing merges or sells";

    ASSERT_TRUE(Tap(*game, "CloseBenchmarkButton"));
    // Closing the benchmark returns to the menu it was opened from, and the readout goes with it.
    EXPECT_TRUE(OnScreen(*game, "CreativeAddJellyButton"));
    EXPECT_FALSE(OnScreen(*game, "FrameTimeReadout"));
}

}  // namespace
