/*
 * Runs the game from the loading scene into the game scene, then through a reload and a completed
 * level, checking what is rebuilt, what persists and in which order events arrive. SceneJournal
 * turns the static events into one list of names, so a test compares order as well as presence. It
 * has to be declared before the game boots, or the first events are missed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/events/core_events.h"
#include "core/initializer/core_manager.h"
#include "core/loading_scene/loading_scene_canvas.h"
#include "game/core/game_manager.h"
#include "game/events/game_events.h"
#include "platform/ui/event_system.h"
#include "support/headless_game.h"

namespace {

using KelvraCore::Events::CoreEvents;
using KelvraCore::EventSystem::Callback;
using KelvraCore::LoadingScene::LoadingSceneCanvas;

// Journals the framework's scene events while it lives.
struct SceneJournal {
    std::vector<std::string> events;
    // The callbacks are members because RemoveListener needs the same ones that were added. They
    // capture this, so a journal must stay at one address while it is registered.
    Callback<> awake = Callback<>::Closure([this] { events.push_back("GameSceneAwake"); });
    Callback<> start = Callback<>::Closure([this] { events.push_back("GameSceneStart"); });
    Callback<> loading = Callback<>::Closure([this] { events.push_back("LoadingSceneAwake"); });
    Callback<> loaded = Callback<>::Closure([this] { events.push_back("SceneLoaded"); });
    Callback<> started = Callback<>::Closure([this] { events.push_back("LevelStarted"); });
    SceneJournal() {
        CoreEvents::OnGameSceneAwake.AddListener(awake);
        CoreEvents::OnGameSceneStart.AddListener(start);
        CoreEvents::OnLoadingSceneAwake.AddListener(loading);
        CoreEvents::OnSceneLoaded.AddListener(loaded);
        Game::Events::GameEvents::OnLevelStarted.AddListener(started);
    }
    // The events are static and outlive the journal, so a listener left behind would push into a
    // destroyed vector.
    ~SceneJournal() {
        CoreEvents::OnGameSceneAwake.RemoveListener(awake);
        CoreEvents::OnGameSceneStart.RemoveListener(start);
        CoreEvents::OnLoadingSceneAwake.RemoveListener(loading);
        CoreEvents::OnSceneLoaded.RemoveListener(loaded);
        Game::Events::GameEvents::OnLevelStarted.RemoveListener(started);
    }
};

TEST(BootTest, TheLoadingBarFillsWithoutOvershootThenTheGameSceneReplacesTheLoadingScene) {
    // Declared before the game, the journal hears the boot and is destroyed after the game, so
    // events raised during shutdown still find it alive.
    SceneJournal journal;
    HeadlessGame game;
    game.Boot();
    ASSERT_NE(LoadingSceneCanvas::Instance(), nullptr);
    std::vector<float> bar;
    float lastTarget = 0.f;
    ASSERT_TRUE(game.StepUntil(
        [&] {
            // The canvas goes away with the loading scene. Sampling stops then, and lastTarget
            // keeps the last value seen.
            if (auto* canvas = LoadingSceneCanvas::Instance()) {
                bar.push_back(canvas->barValue());
                lastTarget = canvas->percentage();
            }
            return game.InGameScene();
        },
        100));  // two seconds: a 120-frame run ends in the game scene
    // Without enough samples the loop below would pass while checking next to nothing.
    ASSERT_GT(bar.size(), 10u);
    for (size_t i = 1; i < bar.size(); ++i) {
        EXPECT_GE(bar[i], bar[i - 1]);
        // At 3 bar lengths a second a frame may add 0.05, so filling the bar takes at least 20
        // frames. The small extra term absorbs float rounding.
        EXPECT_LE(bar[i] - bar[i - 1], 3.f / 60.f + 1e-6f);  // bounded speed
        EXPECT_LE(bar[i], 1.f);
    }
    EXPECT_FLOAT_EQ(lastTarget, 1.f);  // a progress of 0.9 reads as a full bar
    // A scene's creation steps run before the scene-loaded notification and its first frame.
    EXPECT_EQ(journal.events, (std::vector<std::string>{"LoadingSceneAwake", "SceneLoaded",
                                                        "GameSceneAwake", "SceneLoaded"}));
    // StepUntil returned as soon as the game scene was in place, before its first frame, which is
    // why the list above has no start events yet.
    game.Step();
    // The first frame announces the scene, the level system places the level, the level starts.
    ASSERT_GE(journal.events.size(), 2u);
    // The size check above matters here: size() is unsigned, and subtracting 2 from a shorter list
    // would wrap to a huge index.
    EXPECT_EQ(journal.events[journal.events.size() - 2], "GameSceneStart");
    EXPECT_EQ(journal.events.back(), "LevelStarted");
}

TEST(BootTest, TheFrameworkRootPersistsAndTheGameSceneIsRebuiltOnReload) {
    HeadlessGame game;
    game.Boot();
    ASSERT_TRUE(game.StepUntil([&] { return game.InGameScene(); }));
    game.Step();
    auto* core = KelvraCore::CoreManager::Instance();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->gameObject().name(), "KelvraCore");
    // A weak handle can still be asked about the object after it is destroyed, which a plain
    // pointer could not.
    auto manager = Game::GameManager::Instance()->gameObject().Weak();
    ASSERT_NE(game.runtime().FindObjectOfType<Engine::UI::EventSystem>(), nullptr)
        << "the checker adds the UI dispatcher to the game scene";

    game.runtime().LoadScene(Scenes::kGameScene);
    game.Step(2);
    EXPECT_FALSE(manager.IsAlive());
    EXPECT_NE(Game::GameManager::Instance(), nullptr);
    // The same pointer as before the reload shows that the root was kept, not destroyed and made
    // again.
    EXPECT_EQ(KelvraCore::CoreManager::Instance(), core);
    // One dispatcher means that the old scene's went with it and the new scene added just one.
    EXPECT_EQ(game.runtime().FindObjectsOfType<Engine::UI::EventSystem>().size(), 1u);
}

TEST(BootTest, CompletingALevelReportsItAndLoadsTheNextLevel) {
    SceneJournal journal;
    HeadlessGame game;
    game.Boot();
    ASSERT_TRUE(game.StepUntil([&] { return game.InGameScene(); }));
    game.Step();
    EXPECT_EQ(KelvraCore::Leveling::LevelSystem::Level(), 1);
    int completed = 0;
    auto onCompleted = Callback<>::Closure([&] { ++completed; });
    // The counter is a local captured by reference, so the listener is removed right after the
    // call it is meant to observe.
    Game::Events::GameEvents::OnLevelCompleted.AddListener(onCompleted);
    auto manager = Game::GameManager::Instance()->gameObject().Weak();
    Game::GameManager::Instance()->LevelCompleted();
    Game::Events::GameEvents::OnLevelCompleted.RemoveListener(onCompleted);
    // No frame has run since LevelCompleted, so the event is raised inside that call.
    EXPECT_EQ(completed, 1);
    // The level's end is celebrated for a while in the same scene; then a frame's wait, the
    // reload and the new scene's first frame.
    game.Step(int(Game::GameManager::LEVEL_END_DELAY * 60.f) - 2);
    // The steps above stop two frames short of the delay, so a scene already replaced here would
    // have gone too early.
    EXPECT_TRUE(manager.IsAlive());
    // Completion alone leaves the level number as it is; it reads 2 once the next scene has had
    // its first frame.
    EXPECT_EQ(KelvraCore::Leveling::LevelSystem::Level(), 1);
    ASSERT_TRUE(game.StepUntil([&] { return !manager.IsAlive(); }, 10));
    game.Step();
    EXPECT_EQ(KelvraCore::Leveling::LevelSystem::Level(), 2);
    EXPECT_EQ(journal.events.back(), "LevelStarted");

    // The analytics log: started 1, completed 1, started 2, in that order.
    Engine::Services::AnalyticsService::Instance().Flush();
    // The log is opened after the flush, so that entries still held in memory are in the file.
    // Each line is a JSON object of its own.
    std::ifstream log(game.dataDir() / "analytics.jsonl");
    std::vector<std::string> levels;
    std::vector<int> started;  // the finer level count's starts
    for (std::string line; std::getline(log, line);) {
        auto json = nlohmann::json::parse(line);
        // Entries differ in their fields, so a missing name or call reads as empty and the line is
        // passed over.
        std::string name = json.value("name", "");
        // Finding the prefix at position 0 is a starts-with test.
        if (name.rfind("real_level_", 0) == 0)
            levels.push_back(name + " " + std::to_string(json["params"]["real_level"].get<int>()));
        if (json.value("call", "") == "level_started") started.push_back(json["level"].get<int>());
    }
    EXPECT_EQ(levels, (std::vector<std::string>{"real_level_started 1", "real_level_completed 1",
                                                "real_level_started 2"}));
    // One start each: the copy of the level counter that the new scene brings never reports.
    ASSERT_EQ(started.size(), 2u);
    // Only the order is checked, since the finer count need not match the level number.
    EXPECT_LT(started[0], started[1]);
}

}  // namespace
