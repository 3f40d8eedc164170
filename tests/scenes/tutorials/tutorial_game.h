/*
 * Runs the headless game for the tutorial tests on one data folder per test, so that progress
 * saved by one game is there for the next. A test calls Launch first, may restart with lessons
 * recorded as done, and then reads the manager, the lessons, the hand, the highlights and the
 * saved flags through the helpers.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/leveling/level_system.h"
#include "game/economy/buttons/add_jelly_button.h"
#include "game/economy/buttons/area_expand_button.h"
#include "game/tutorials/tutorial_manager.h"
#include "game/tutorials/tutorial_save.h"
#include "game/tutorials/two_point_tutorial_hand.h"
#include "platform/ui/rect_transform.h"
#include "support/headless_game.h"

namespace TutorialTests {

namespace fs = std::filesystem;
using Game::TutorialSystem::TutorialManager;
using Game::TutorialSystem::TutorialSave;
using Game::TutorialSystem::TwoPointTutorialHand;

inline constexpr const char* kBuyMergeSell = "BuyMergeSellTutorial";
inline constexpr const char* kExpandArea = "ExpandAreaTutorial";
inline constexpr const char* kElevator = "ElevatorFeatureTutorial";
inline constexpr const char* kBox = "BoxWithStickFeatureTutorial";

// The real game on level 1 in a data folder that outlives restarts.
class TutorialGameTest : public testing::Test {
protected:
    // The game goes before its folder, which HeadlessGame leaves in place when it is given one.
    // The error code keeps a failed removal from throwing out of the destructor.
    ~TutorialGameTest() override {
        game.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void Launch(const std::string& remote = "{}") {
        // A running game must be reset before this: make_unique builds the new one first, and the
        // old one's destructor would then reset the process-wide services under it.
        game = std::make_unique<HeadlessGame>(1, remote, dir);
        ASSERT_TRUE(game->StartLevel());
    }
    // The lessons given are recorded as done on the current level, and the game starts again.
    void RestartWithCompleted(const std::vector<std::string>& keys,
                              const std::string& remote = "{}") {
        // The level is read while the old game lives, since that game's destructor resets
        // LevelSystem.
        TutorialSave save(KelvraCore::Leveling::LevelSystem::Level(), "Main");
        for (const auto& key : keys) save.SetTutorialCompleted(key);
        game.reset();
        Launch(remote);
    }

    TutorialManager& Manager() { return *TutorialManager::Instance(); }
    template <class T>
    T& Tutorial() {
        return *game->runtime().FindObjectOfType<T>(true);
    }
    TwoPointTutorialHand* Hand() {
        auto* hand = game->runtime().FindObjectOfType<TwoPointTutorialHand>();
        return hand && !hand->gameObject().IsPendingDestroy() ? hand : nullptr;
    }
    // A null rect and one under an inactive parent both count as not shown.
    static bool Shown(const Engine::UI::RectTransform* rect) {
        return rect && rect->gameObject().activeInHierarchy();
    }
    static bool BuyHighlighted() {
        return Shown(Game::AddJellyButton::Instance()->purchaseAgentGroupTutorialRect);
    }
    static bool ExpandHighlighted() {
        return Shown(Game::AreaExpandButton::Instance()->purchaseAreaExpandTutorialRect);
    }
    static bool Completed(const char* key, int level = 1) {
        return TutorialSave(level, "Main").IsTutorialCompleted(key);
    }

    fs::path dir =
        fs::temp_directory_path() / ("jm-tutorials-" + std::to_string(std::random_device{}()));
    std::unique_ptr<HeadlessGame> game;
};

}  // namespace TutorialTests
