#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/leveling/level_system.h"
#include "core/save/save_system.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/input/input_system.h"
#include "game/core/game_manager.h"
#include "game/economy/area/area_expanding_manager.h"
#include "game/economy/buttons/next_level_button.h"
#include "game/economy/money/money_system.h"
#include "game/ui/hud/in_game_canvas.h"
#include "game/ui/hud/level_complete_celebration.h"
#include "game/ui/hud/win_lose_panel.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using Game::GameManager;
using Game::MoneySystem;
using KelvraCore::Leveling::LevelSystem;

struct TempDir {
    fs::path path =
        fs::temp_directory_path() / ("jm-level-end-" + std::to_string(std::random_device{}()));
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void Tap(HeadlessGame& game, const std::string& name) {
    auto centre = Engine::UI::ElementScreenCenter(game.runtime(), name);
    ASSERT_TRUE(centre) << name;
    auto& input = Engine::Input::Service(game.runtime());
    input.Queue({Engine::PointerAction::Down, *centre, 0});
    game.Step();
    input.Queue({Engine::PointerAction::Up, *centre, 0});
    game.Step();
}

int Frames(float seconds) {
    return int(seconds * 60.f);
}

// Level 1's money as saved, from the save store's record of every level's balance.
double SavedFirstLevelMoney() {
    const auto record = KelvraCore::Save::SaveSystem::Load<MoneySystem::LevelMoneyData>(
        MoneySystem::LEVEL_SAVE_KEY);
    const auto* first = record.moneyData.Find(0);
    return first ? first->currentMoney : -1.0;
}

// The whole end of a level: the player pays, the celebration plays in the same scene with the
// touches off, and the next level loads only after it. The save file already holds the payment
// and the new level when the celebration starts: a game killed then (its folder copied as it
// was, without a quit) starts again on the next level with the level's money paid.
TEST(LevelCompleteTest, TheNextLevelIsSavedBeforeTheCelebrationAndLoadsAfterIt) {
    TempDir played, killed;
    double moneyLeft = 0.0;
    {
        HeadlessGame game(1, "{}", played.path);
        ASSERT_TRUE(game.StartLevel(30));
        auto* area = Game::AreaExpandingManager::Instance();
        while (!area->IsMaxLevel()) area->ExpandAreaFree();
        const double cost = Game::InGameCanvas::Instance()->nextLevelButton->Cost();
        MoneySystem::SetLevelCurrentMoney(cost + 500.0);
        MoneySystem::Earn(0.0, "test", true);
        GameManager* manager = GameManager::Instance();
        auto* celebration = game.runtime().FindObjectOfType<Game::LevelCompleteCelebration>();
        ASSERT_TRUE(manager && celebration && celebration->panel);

        Tap(game, "NextLevelButton");
        ASSERT_TRUE(manager->IsLevelCompleting());
        moneyLeft = MoneySystem::LevelCurrentMoney();
        EXPECT_DOUBLE_EQ(moneyLeft, 500.0);
        fs::copy(played.path, killed.path, fs::copy_options::recursive);

        EXPECT_TRUE(celebration->IsCelebrating());
        EXPECT_TRUE(celebration->panel->gameObject().activeInHierarchy());
        EXPECT_EQ(celebration->panel->titleText->text, "Level 1 complete!");
        EXPECT_FALSE(Game::InputSystem::Instance()->isActive());
        // The panel takes the touches: the buttons below it buy nothing, and a second press of
        // the next-level button, however it arrives, pays nothing more.
        const int groups = Game::AgentGroupManager::Instance()->groupCount;
        Tap(game, "AddJellyButton");
        EXPECT_EQ(Game::AgentGroupManager::Instance()->groupCount, groups);
        Game::InGameCanvas::Instance()->nextLevelButton->OnClick();
        EXPECT_DOUBLE_EQ(MoneySystem::LevelCurrentMoney(), moneyLeft);

        game.Step(Frames(GameManager::LEVEL_END_DELAY) - 10);
        EXPECT_EQ(GameManager::Instance(), manager) << "the scene waits for the celebration";
        EXPECT_EQ(LevelSystem::LevelIndex(), 0);
        ASSERT_TRUE(game.StepUntil([] { return LevelSystem::LevelIndex() == 1; }, 30));
        game.Step(2);
        ASSERT_TRUE(game.InGameScene());
        ASSERT_NE(GameManager::Instance(), manager);
        EXPECT_FALSE(GameManager::Instance()->IsLevelCompleting());
        EXPECT_TRUE(Game::InputSystem::Instance()->isActive());
    }

    HeadlessGame restarted(1, "{}", killed.path);
    restarted.Boot();
    EXPECT_EQ(LevelSystem::LevelIndex(), 1);
    EXPECT_DOUBLE_EQ(SavedFirstLevelMoney(), moneyLeft);
    ASSERT_TRUE(restarted.StepUntil([&] { return restarted.InGameScene(); }));
}

}  // namespace
