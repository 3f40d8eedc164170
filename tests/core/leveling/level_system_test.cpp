/*
 * Runs the level system against real asset and save files in a temporary folder, covering
 * start-up, index correction, level changes and resuming from a save. Start writes the assets,
 * builds a runtime, sets up the save system and then the level system, boots, and raises the
 * loading scene's event; tests then call the static LevelSystem methods. A level change finishes
 * only when the runtime is stepped, so each one is followed by Step calls. The save and level
 * systems hold static state that outlives a runtime, so it is reset between starts where a clean
 * one matters.
 */
#include "core/leveling/level_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "core/events/core_events.h"
#include "core/leveling/level_asset.h"
#include "core/save/save_system.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"

namespace {

namespace fs = std::filesystem;
using KelvraCore::Events::CoreEvents;
using KelvraCore::EventSystem::Callback;
using KelvraCore::Leveling::LevelSystem;
using KelvraCore::Save::SaveKeys;
using KelvraCore::Save::SaveSystem;

// A throwaway assets folder with three levels (ids 3, 1, 2 in the order of play) and a save file.
class LevelSystemTest : public testing::Test {
protected:
    // The random suffix keeps tests running at the same time out of each other's files.
    fs::path dir =
        fs::temp_directory_path() / ("jm-levels-" + std::to_string(std::random_device{}()));

    void WriteAsset(const std::string& path, const std::string& json) {
        fs::create_directories((dir / "assets" / path).parent_path());
        std::ofstream(dir / "assets" / (path + ".json")) << json;
    }

    // The order text is pasted between the brackets of the JSON array, so it must hold quoted
    // paths separated by commas; an empty string gives an empty list. By default position 0 is
    // level C with id 3, which keeps positions and ids from being mistaken for each other.
    std::unique_ptr<Engine::Runtime> Start(int loopType, const std::string& order = R"(
        "_Kelvra/Levels/C", "_Kelvra/Levels/A", "_Kelvra/Levels/B")") {
        WriteAsset("KelvraCore/LevelSystem/LevelSystemSettings",
                   R"({"levelingLoopType":)" + std::to_string(loopType) + R"(,"defaultLevels":[)" +
                       order + "]}");
        WriteAsset("_Kelvra/Levels/A", R"({"levelPrefab":"","levelID":1,"levelInfo":"a"})");
        WriteAsset("_Kelvra/Levels/B", R"({"levelPrefab":"","levelID":2,"levelInfo":"b"})");
        WriteAsset("_Kelvra/Levels/C", R"({"levelPrefab":"","levelID":3,"levelInfo":"c"})");
        Engine::RuntimeOptions o;
        o.assetsDir = (dir / "assets").string();
        o.fixedStepMode = true;
        auto rt = std::make_unique<Engine::Runtime>(o);
        KelvraCore::Save::SaveConfig levelIndex;  // an int without level or variant
        SaveSystem::Initialize({levelIndex}, (dir / "save").string());
        // Static state from an earlier Start must go before the system is configured for the new
        // runtime.
        LevelSystem::ResetState();
        LevelSystem::ConfigureSystem();
        rt->RegisterScene(0, {"Game", [](Engine::Runtime&) {}});
        rt->Boot();
        // The only scene here is an empty one, so the event of the loading scene is raised by
        // hand.
        CoreEvents::OnLoadingSceneAwake.Invoke();
        return rt;
    }

    void TearDown() override {
        // The runtime is local to the test body and already destroyed here, so the static systems
        // are reset and the files removed with nothing running on them.
        LevelSystem::ResetState();
        SaveSystem::ResetState();
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

TEST_F(LevelSystemTest, AFreshInstallStartsOnTheFirstLevelOfThePlayOrderAndSavesIt) {
    auto rt = Start(0);
    ASSERT_TRUE(LevelSystem::IsInitialized());
    EXPECT_EQ(LevelSystem::LevelIndex(), 0);
    EXPECT_EQ(LevelSystem::Level(), 1);
    EXPECT_EQ(LevelSystem::LevelID(), 3);
    EXPECT_EQ(LevelSystem::CurrentLevelData().data.levelInfo, "c");
    // The fallback -5 tells a stored 0 apart from a key that was never saved.
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex, -5), 0);
}

TEST_F(LevelSystemTest, IndicesOutsideTheListAreCorrectedByLoopType) {
    struct Case {
        int loopType, index;
        int expectIndex, expectLevel, expectId, expectLoop;
        const char* expectedError;  // empty for none
    };
    // Loop type 0 pulls an index past the end back to the last level; loop type 1 keeps the index
    // and wraps only the position. With three levels, 7 % 3 = 1 picks level A with id 1, and 7 / 3
    // = 2 is the loop. A negative index becomes 0 in both.
    const Case cases[] = {
        {0, 2, 2, 3, 2, 0, ""},
        {0, 3, 2, 3, 2, 0, "LevelIndex out of range"},
        {0, -1, 0, 1, 3, 0, "LevelIndex can not be negative"},
        {1, 7, 7, 8, 1, 2, ""},  // position 1 on the third pass
        {1, 4, 4, 5, 1, 1, ""},
        {1, -3, 0, 1, 3, 0, "LevelIndex can not be negative"},
    };
    for (const Case& c : cases) {
        auto rt = Start(c.loopType);
        // Opened after Start, so only messages from SetLevelIndex and the getters are counted.
        Engine::Log::Capture log;
        LevelSystem::SetLevelIndex(c.index);
        SCOPED_TRACE(testing::Message() << "loop " << c.loopType << " index " << c.index);
        EXPECT_EQ(LevelSystem::LevelIndex(), c.expectIndex);
        EXPECT_EQ(LevelSystem::Level(), c.expectLevel);
        EXPECT_EQ(LevelSystem::LevelID(), c.expectId);
        EXPECT_EQ(LevelSystem::LoopIndex(), c.expectLoop);
        auto errors = log.Errors();
        if (*c.expectedError) {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.expectedError), std::string::npos) << errors[0];
        } else {
            EXPECT_TRUE(errors.empty());
        }
        LevelSystem::ResetState();
    }
}

TEST_F(LevelSystemTest, NextLevelWritesTheSaveWaitsAFrameThenReloads) {
    auto rt = Start(0);
    int loads = 0, beforeLoading = 0;
    rt->AddSceneLoadedListener([&](const Engine::Scene&) { ++loads; });
    auto onBefore = Callback<>::Closure([&] { ++beforeLoading; });
    // The listener goes in after start-up, so the count covers just the changes made below.
    CoreEvents::BeforeNewLevelLoading.AddListener(onBefore);

    rt->Step(0.f);
    LevelSystem::NextLevel();
    EXPECT_EQ(beforeLoading, 1);
    EXPECT_EQ(LevelSystem::LevelIndex(), 0);  // the index moves a frame later
    EXPECT_TRUE(fs::exists(dir / "save"));    // the save file was written first
    rt->Step(0.f);
    EXPECT_EQ(LevelSystem::LevelIndex(), 1);
    // A single step both moved the index and loaded the scene once.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(LevelSystem::HasNextLevel());

    LevelSystem::NextLevel();
    rt->Step(0.f);
    rt->Step(0.f);
    EXPECT_EQ(LevelSystem::Level(), 3);
    EXPECT_FALSE(LevelSystem::HasNextLevel());
    {
        Engine::Log::Capture log;
        LevelSystem::NextLevel();  // past the end in None mode: stays on the last level
        rt->Step(0.f);
        rt->Step(0.f);
        // Asking for a level beyond index 2 logs one error over the two steps, and the index stays
        // at 2.
        ASSERT_EQ(log.Errors().size(), 1u);
    }
    EXPECT_EQ(LevelSystem::LevelIndex(), 2);
    LevelSystem::ResetLevels();
    rt->Step(0.f);
    rt->Step(0.f);
    EXPECT_EQ(LevelSystem::LevelIndex(), 0);
    // The callback refers to a local counter while the event is static, so it has to be removed
    // before the test returns.
    CoreEvents::BeforeNewLevelLoading.RemoveListener(onBefore);
}

TEST_F(LevelSystemTest, LoopingEveryLevelHasANextOneEvenTheLastOfTheList) {
    auto rt = Start(1);
    rt->Step(0.f);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(LevelSystem::HasNextLevel()) << "level " << LevelSystem::Level();
        LevelSystem::NextLevel();
        rt->Step(0.f);
        rt->Step(0.f);
    }
    // Three moves from index 0 reach index 3: level 3 + 1 = 4, and loop 3 / 3 = 1.
    EXPECT_EQ(LevelSystem::Level(), 4);
    EXPECT_EQ(LevelSystem::LoopIndex(), 1);
    EXPECT_TRUE(LevelSystem::HasNextLevel());
}

// A damaged or edited save may hold any int: the game starts on the nearest valid level, says so
// once, and every level number made from it stays in range.
TEST_F(LevelSystemTest, ASavedIndexOutOfRangeStartsAtTheNearestValidLevelWithOneWarning) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const struct Case {
        // Level() is the index plus one, which the largest int could not hold, so looping needs a
        // cap of its own although it has no last level. Loop type 0 is bounded by the list
        // instead: index 2 for three levels.
        int loopType, saved, expectIndex;
    } cases[] = {
        {1, kMax, LevelSystem::MAX_LEVEL_INDEX},
        {1, LevelSystem::MAX_LEVEL_INDEX + 1, LevelSystem::MAX_LEVEL_INDEX},
        {1, -1, 0},
        {1, kMin, 0},
        {0, kMax, 2},
        {0, 3, 2},
        {0, kMin, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "loop " << c.loopType << " saved " << c.saved);
        {
            // This first run exists only to put the bad index on disk; its runtime ends with the
            // block, before the next Start builds another.
            auto rt = Start(c.loopType);
            SaveSystem::Save(SaveKeys::CurrentLevelIndex, c.saved);
            ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());
        }
        // Opened before Start, because the warning is given while the system starts up.
        Engine::Log::Capture log;
        auto rt = Start(c.loopType);
        EXPECT_EQ(LevelSystem::LevelIndex(), c.expectIndex);
        EXPECT_EQ(LevelSystem::Level(), c.expectIndex + 1);
        // The corrected index replaces the bad one in the save data too, not just in the level
        // system.
        EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex), c.expectIndex);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, Engine::Log::Level::Warning);
        EXPECT_NE(log.Lines()[0].text.find(std::to_string(c.saved)), std::string::npos);

        // Moving on from the last valid level stays there.
        rt->Step(0.f);
        LevelSystem::NextLevel();
        rt->Step(0.f);
        rt->Step(0.f);
        EXPECT_LE(LevelSystem::LevelIndex(), LevelSystem::LastValidIndex());
        EXPECT_GT(LevelSystem::Level(), 0);
        // The minimum covers both kinds of case: a start at index 0 has moved to 1 and may go on
        // to 2, while one already at the last valid index gets that same index again.
        EXPECT_EQ(LevelSystem::NextLevelIndex(),
                  std::min(LevelSystem::LevelIndex() + 1, LevelSystem::LastValidIndex()));
        LevelSystem::ResetState();
        SaveSystem::ResetState();
        // The next case must not find the index this one saved.
        fs::remove(dir / "save");
    }
}

// Whichever way a level change starts, the moved index is on disk before the next level loads:
// a game killed while it loads starts on the new level.
TEST_F(LevelSystemTest, EveryLevelChangeWritesTheMovedIndexBeforeTheSceneReloads) {
    auto rt = Start(1);
    rt->Step(0.f);
    // No valid index is -1, and LoadInt below falls back to it as well, so a scene that never
    // loads and a missing key both show up as a mismatch.
    int onDisk = -1;
    const int listener = rt->AddSceneLoadedListener([&](const Engine::Scene&) {
        SaveSystem::ResetState();  // what a game killed now finds on its next start
        KelvraCore::Save::SaveConfig levelIndex;
        SaveSystem::Initialize({levelIndex}, (dir / "save").string());
        onDisk = SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex, -1);
    });
    // The changes build on each other, so their order matters: from 0 the index goes to 1, 2, back
    // to 1, stays at 1 on the retry, and returns to 0.
    const struct {
        void (*change)();
        int expect;
    } changes[] = {{&LevelSystem::NextLevel, 1},
                   {&LevelSystem::NextLevel, 2},
                   {&LevelSystem::PreviousLevel, 1},
                   {&LevelSystem::RetryLevel, 1},
                   {&LevelSystem::ResetLevels, 0}};
    for (const auto& c : changes) {
        // Without this, the retry would pass on the 1 left by the change before it, even if no
        // scene had loaded.
        onDisk = -1;
        c.change();
        rt->Step(0.f);
        rt->Step(0.f);
        EXPECT_EQ(LevelSystem::LevelIndex(), c.expect);
        EXPECT_EQ(onDisk, c.expect);
    }
    // The listener writes to onDisk, which was declared after the runtime and so ends before it.
    rt->RemoveSceneLoadedListener(listener);
}

TEST_F(LevelSystemTest, ASavedIndexIsResumedAndAnEmptyOrderLeavesTheSystemUninitialised) {
    {
        auto rt = Start(1);
        // Index 5 lies beyond the three levels but is valid when looping, so it has to be saved
        // and resumed unwrapped.
        LevelSystem::SetLevelIndex(5);
        SaveSystem::ForceToWriteSaveData();
    }
    SaveSystem::ResetState();
    {
        auto rt = Start(1);  // reads the save file written above
        EXPECT_EQ(LevelSystem::LevelIndex(), 5);
        // 5 % 3 = 2 is the last position, level B with id 2.
        EXPECT_EQ(LevelSystem::LevelID(), 2);
    }
    Engine::Log::Capture log;
    // The empty order is reported during start-up, which is why the log capture is already open.
    auto rt = Start(0, "");
    EXPECT_FALSE(LevelSystem::IsInitialized());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("LevelSystem is can not initialized: No Default levels"),
              std::string::npos);
    int levelLoaded = 0;
    auto onLoaded = Callback<>::Closure([&] { ++levelLoaded; });
    CoreEvents::OnLevelLoaded.AddListener(onLoaded);
    LevelSystem::CreateLevel();  // uninitialised: no level, no event
    CoreEvents::OnLevelLoaded.RemoveListener(onLoaded);
    EXPECT_EQ(levelLoaded, 0);
}

}  // namespace
