/*
 * Checks how placement files become request parameters. The shipped ones must load without a
 * logged error, each with an item of its own; missing or damaged ones, read from a temporary
 * folder, must log an error and still give usable values.
 */
#include "game/offers/ads/drovak_event_params.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace {

using Engine::Services::RewardedAdCategory;
using Engine::Services::RewardedAdSource;
using Game::DrovakEventParams;

// The errors these cases cause are expected: keep them off the console.
struct QuietConsole {
    // Being tied to scope, the console comes back even when an ASSERT leaves the test early.
    // Log::Capture still collects errors while the console is off.
    QuietConsole() { Engine::Log::SetConsoleEnabled(false); }
    ~QuietConsole() { Engine::Log::SetConsoleEnabled(true); }
};

TEST(DrovakEventParamsTest, EveryShippedPlacementLoadsCleanlyWithItsOwnItem) {
    Engine::Resources resources;
    Engine::Log::Capture log;
    std::set<std::string> items;
    const auto assets = resources.LoadAllData(DrovakEventParams::kFolder);
    ASSERT_FALSE(assets.empty());
    for (const auto& [path, json] : assets) {
        const auto params = DrovakEventParams::Load(resources, path);
        EXPECT_FALSE(params.item.empty()) << path;
        // insert() reports false for a repeated item; analytics name a placement by its item, so
        // two sharing one could not be told apart there.
        EXPECT_TRUE(items.insert(params.item).second) << "item used twice: " << params.item;
    }
    EXPECT_TRUE(log.Errors().empty());
    for (const char* needed :
         {"FreeAddJelly", "FreeAreaExpand", "PossibilityFreeJelly", "SellMultiplier"})
        EXPECT_TRUE(resources.HasData(std::string(DrovakEventParams::kFolder) + "/" + needed))
            << needed;
}

TEST(DrovakEventParamsTest, MissingOrDamagedPlacementsAreLoggedAndStillUsable) {
    namespace fs = std::filesystem;
    // mkdtemp writes the final name over the X's, so it needs a writable string, and the path is
    // taken from it afterwards.
    std::string pattern = (fs::temp_directory_path() / "jm-ads-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    const fs::path dir = pattern;
    fs::create_directories(dir / "_Kelvra/Ads");
    auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is read.
        std::ofstream(dir / "_Kelvra/Ads" / (name + ".json")) << text;
    };
    write("Unknown", R"({"category": 42, "source": 99, "item": "unknown_numbers"})");
    write("WrongTypes", R"({"category": "Income", "source": 3, "item": 7})");
    write("NotAnObject", R"([1, 2])");
    write("Broken", R"({"category": )");
    Engine::Resources resources(dir.string());
    QuietConsole quiet;

    // Each field falls back by itself. In WrongTypes the text category becomes Other and the
    // numeric item becomes the file name, while source 3 still gives Meta.
    struct Case {
        const char* name;
        DrovakEventParams expected;
    } cases[] = {
        {"Missing", {RewardedAdCategory::Other, RewardedAdSource::Other, "Missing"}},
        {"Broken", {RewardedAdCategory::Other, RewardedAdSource::Other, "Broken"}},
        {"NotAnObject", {RewardedAdCategory::Other, RewardedAdSource::Other, "NotAnObject"}},
        {"Unknown", {RewardedAdCategory::Other, RewardedAdSource::Other, "unknown_numbers"}},
        {"WrongTypes", {RewardedAdCategory::Other, RewardedAdSource::Meta, "WrongTypes"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case ties the error to that one file.
        Engine::Log::Capture log;
        const std::string path = std::string("_Kelvra/Ads/") + c.name;
        EXPECT_EQ(DrovakEventParams::Load(resources, path), c.expected);
        ASSERT_FALSE(log.Errors().empty());
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
