/*
 * Feeds malformed settings files to LevelSystemSettings::Load through a real assets folder,
 * expecting each to fail with an error that carries the settings path, and then loads a
 * well-formed one. The same file is rewritten for each attempt under one runtime, so a failed load
 * must not affect the next.
 */
#include "core/leveling/level_system_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/engine/resources.h"
#include "platform/engine/runtime.h"

namespace {

namespace fs = std::filesystem;
using KelvraCore::Leveling::LevelSystemSettings;

TEST(LevelSystemSettingsTest, ASettingsAssetOfTheWrongShapeIsAFailureNamingIt) {
    const fs::path dir =
        fs::temp_directory_path() / ("jm-level-settings-" + std::to_string(std::random_device{}()));
    const fs::path file = dir / (std::string(LevelSystemSettings::kResourcePath) + ".json");
    fs::create_directories(file.parent_path());
    fs::create_directories(dir / "Levels");
    std::ofstream(dir / "Levels" / "A.json") << R"({"levelPrefab":"","levelID":7,"levelInfo":"a"})";
    Engine::RuntimeOptions options;
    options.assetsDir = dir.string();
    Engine::Runtime runtime(options);

    // The four shapes are a number given as a string, a list given as a string, a number inside
    // the list of paths, and an array as the whole document.
    for (const char* text : {R"({"levelingLoopType":"1","defaultLevels":["Levels/A"]})",
                             R"({"levelingLoopType":1,"defaultLevels":"Levels/A"})",
                             R"({"levelingLoopType":1,"defaultLevels":[7]})", "[1]"}) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it.
        std::ofstream(file) << text;
        try {
            LevelSystemSettings::Load();
            ADD_FAILURE() << "loaded";
        } catch (const Engine::MissingResourceError& e) {
            EXPECT_EQ(e.path(), LevelSystemSettings::kResourcePath);
        }
    }
    std::ofstream(file) << R"({"levelingLoopType":0,"defaultLevels":["Levels/A"]})";
    const auto settings = LevelSystemSettings::Load();
    // The one listed level has levelID 7, which comes out as "7/".
    EXPECT_EQ(settings.GetDefaultLevels(), "7/");
    fs::remove_all(dir);
}

}  // namespace
