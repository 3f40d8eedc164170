/*
 * Runs the value table system over real asset files: loading by key, damaged input, the refresh
 * from remote texts, the authoring rules and the shipped examples. Tests on the fixture write
 * assets into a temporary folder, then call Configure(), which starts a runtime on that folder and
 * loads the tables, and then read values by key. The system's state is static and outlives a test,
 * so the fixture resets it before and after each one. The ValueTableAsset tests need neither
 * runtime nor system and work on a single asset.
 */
#include "core/value_tables/value_table_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/events/core_events.h"
#include "core/value_tables/value_table.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/engine/runtime.h"
#include "platform/json/json.h"

namespace {

namespace fs = std::filesystem;
using namespace KelvraCore::ValueTables;
using KelvraCore::Events::CoreEvents;

// Lets the tests number their keys freely instead of depending on the names in the enum.
ValueTableKeys Key(unsigned n) {
    return static_cast<ValueTableKeys>(n);
}

// A table asset as the authoring side writes it.
std::string AssetText(unsigned key, ValueTableType type, const std::string& remoteKey,
                      double firstValue = 1.0) {
    ValueTable asset;
    asset.key = Key(key);
    asset.tableType = type;
    asset.remoteKey = remoteKey;
    // Only entry 0 changes; the rest of the default list 1 to 5 stays, which later tests rely on.
    // front() needs that default list to be non-empty.
    asset.manualTable_Settings.values.front() = firstValue;
    // Has to come after the settings and before the serialization: this step derives remoteData
    // and the remoteValue text from them, and the file carries that text.
    asset.ApplyAuthoringRules();
    return Engine::Json::Serialize(asset);
}

// A runtime over a throwaway folder of table assets.
class ValueTableSystemTest : public testing::Test {
protected:
    // The random suffix keeps test processes running side by side out of each other's folders.
    fs::path assets_ =
        fs::temp_directory_path() / ("jm-value-tables-" + std::to_string(std::random_device{}()));
    std::unique_ptr<Engine::Runtime> runtime_;

    // The console is muted because several tests provoke errors on purpose; they check them
    // through Log::Capture instead.
    ValueTableSystemTest() {
        fs::create_directories(assets_ / ValueTableSystem::kTablesFolder);
        Engine::Log::SetConsoleEnabled(false);
        ValueTableSystem::ResetState();
    }
    // The system is reset while the runtime it was configured with still exists. Passing an
    // error_code keeps a failed removal from throwing out of the destructor.
    ~ValueTableSystemTest() override {
        ValueTableSystem::ResetState();
        runtime_.reset();
        std::error_code ec;
        fs::remove_all(assets_, ec);
        Engine::Log::SetConsoleEnabled(true);
    }

    // Call it before Configure(), which does the loading. The temporary stream closes at the end
    // of the statement, so the text is on disk by then.
    void WriteAsset(const std::string& name, const std::string& text) {
        std::ofstream(assets_ / ValueTableSystem::kTablesFolder / (name + ".json")) << text;
    }
    void Configure(const std::string& assetsDir) {
        Engine::RuntimeOptions options;
        options.assetsDir = assetsDir;
        // make_unique alone would build the new runtime while the old one is still alive; the
        // reset keeps them from overlapping. ConfigureSystem() takes no folder, so the runtime
        // that knows it has to exist first.
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(options);
        ValueTableSystem::ConfigureSystem();
    }
    void Configure() { Configure(assets_.string()); }
};

TEST_F(ValueTableSystemTest, LoadsEveryAssetUnderItsKey) {
    WriteAsset("Formula", AssetText(1, ValueTableType::Mathematical, "formula"));
    WriteAsset("List", AssetText(2, ValueTableType::ManualTable, "list", 7.0));
    Engine::Log::Capture capture;
    Configure();
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_TRUE(ValueTableSystem::IsSystemInitialized());
    EXPECT_EQ(ValueTableSystem::TableCount(), 2);
    // The default formula at level 2: base 20, plus 25 × 2, plus 30 × (1 + 2), is 160.
    EXPECT_DOUBLE_EQ(ValueTableSystem::GetValue(Key(1), 2), 160.0);
    EXPECT_DOUBLE_EQ(ValueTableSystem::GetValue(Key(2), 0), 7.0);
    ValueTable list;
    // Only the key is filled in here. The expected 5 is entry 4 of the stored list, whose entry 0
    // alone was replaced by 7.
    list.key = Key(2);
    EXPECT_DOUBLE_EQ(list.GetValue(4), 5.0);
}

// The letters in front of the names settle the loading order, on which the order of the errors and
// the winner of key 1 depend.
TEST_F(ValueTableSystemTest, DamagedAssetsAreLoggedAndFallBackSafely) {
    WriteAsset("A_Good", AssetText(1, ValueTableType::ManualTable, "good", 3.0));
    WriteAsset("B_NotJson", "{\"key\": 2, \"tableType\": ");
    // The table text is damaged, the settings beside it are whole: they build the table.
    auto damaged = Engine::Json::Parse(AssetText(3, ValueTableType::Mathematical, "damaged"));
    (*damaged)["remoteValue"] = "{\"tableType\":2,";
    WriteAsset("C_DamagedText", Engine::Json::Dump(*damaged));
    WriteAsset("D_SameKey", AssetText(1, ValueTableType::ManualTable, "again", 9.0));
    Engine::Log::Capture capture;
    Configure();

    const auto errors = capture.Errors();
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("B_NotJson"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("C_DamagedText"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("D_SameKey"), std::string::npos) << errors[2];
    // Keys 1 and 3 remain: the unreadable file adds no table, and the second file with key 1 does
    // not replace the first.
    EXPECT_EQ(ValueTableSystem::TableCount(), 2);
    EXPECT_DOUBLE_EQ(ValueTableSystem::GetValue(Key(1), 0), 3.0);  // the first of the two
    EXPECT_DOUBLE_EQ(ValueTableSystem::GetValue(Key(3), 2), 160.0);
    EXPECT_FALSE(ValueTableSystem::HasTable(Key(2)));

    // A key without a table answers 0, with an error, rather than stopping the game.
    capture.Clear();
    EXPECT_EQ(ValueTableSystem::GetValue(Key(2), 0), 0.0);
    EXPECT_EQ(capture.Errors().size(), 1u);
    // The refresh keeps the rebuilt table of the damaged text.
    ValueTableSystem::InitializeRemote();
    EXPECT_DOUBLE_EQ(ValueTableSystem::GetValue(Key(3), 2), 160.0);
}

TEST_F(ValueTableSystemTest, MissingFolderLeavesNoTablesAndSaysSo) {
    Engine::Log::Capture capture;
    Configure((assets_ / "elsewhere").string());
    EXPECT_EQ(ValueTableSystem::TableCount(), 0);
    // Counting lines of every level shows that the missing folder gives one warning and no error
    // beside it.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Engine::Log::Level::Warning);
}

TEST_F(ValueTableSystemTest, LoadingSceneWakeRefreshesOnceAndDefaultsChangeNothing) {
    WriteAsset("Formula", AssetText(1, ValueTableType::Mathematical, "formula"));
    WriteAsset("Ease", AssetText(2, ValueTableType::EaseGraph, "ease"));
    Configure();
    const double formula = ValueTableSystem::GetValue(Key(1), 7);
    const double ease = ValueTableSystem::GetValue(Key(2), 7);
    // No remote values are set up here, so this first wake refreshes each table from its own
    // authored text and the numbers must stay exactly equal.
    CoreEvents::OnLoadingSceneAwake.Invoke();
    EXPECT_EQ(ValueTableSystem::GetValue(Key(1), 7), formula);
    EXPECT_EQ(ValueTableSystem::GetValue(Key(2), 7), ease);
    // The refresh unsubscribed itself: a later wake cannot undo an override.
    ValueTableSystem::RefreshFromRemote([](std::string_view, std::string_view) {
        return std::string(R"({"tableType":3,
            "manualTable_Settings":{"values":[4,5]}})");
    });
    CoreEvents::OnLoadingSceneAwake.Invoke();
    // Entry 1 of the override list. Had the second wake refreshed again, the formula's 20 + 25 +
    // 30 = 75 would be back.
    EXPECT_EQ(ValueTableSystem::GetValue(Key(1), 1), 5.0);
}

TEST_F(ValueTableSystemTest, RemoteValueReplacesItsTableOnly) {
    WriteAsset("Formula", AssetText(1, ValueTableType::Mathematical, "formula"));
    WriteAsset("List", AssetText(2, ValueTableType::ManualTable, "list"));
    WriteAsset("Ease", AssetText(3, ValueTableType::EaseGraph, "ease"));
    Configure();
    std::vector<std::string> asked;
    Engine::Log::Capture capture;
    // The callback gets a table's remote key and its authored text; returning that text unchanged
    // means there is no override.
    ValueTableSystem::RefreshFromRemote([&](std::string_view key, std::string_view fallback) {
        asked.emplace_back(key);
        if (key == "list")
            return std::string(R"({"tableType":3,"useWholeNumbers":true,
            "manualTable_Settings":{"values":[10.5,11.5]}})");
        if (key == "ease") return std::string("not a table");
        return std::string(fallback);
    });
    // Each table is asked for once, in the order of keys 1, 2, 3 and not of the file names, which
    // would put Ease first.
    EXPECT_EQ(asked, (std::vector<std::string>{"formula", "list", "ease"}));
    EXPECT_DOUBLE_EQ(ValueTableSystem::GetValue(Key(1), 2), 160.0);
    // The remote text also switches on whole numbers: 10.5 and 11.5 are ties and go to the even
    // neighbours 10 and 12.
    EXPECT_DOUBLE_EQ(ValueTableSystem::GetValue(Key(2), 0), 10.0);
    EXPECT_DOUBLE_EQ(ValueTableSystem::GetValue(Key(2), 1), 12.0);
    // A remote text that is not a table keeps the authored one and says so.
    EXPECT_NEAR(ValueTableSystem::GetValue(Key(3), 29), 1000.0, 1e-3);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("\"ease\""), std::string::npos);
}

// Graph and formula counts are raised to at least 2, the formula count is capped at 1,000,000, and
// a short list is padded with zeros to two entries. Settings of kinds not in use are corrected
// too: the first row is an ease graph, yet its custom graph count also goes from 1 to 2. The
// asset's own levelCount comes from the chosen kind, so the formula row with −5 ends at 2 although
// its graphs have 10.
TEST(ValueTableAsset, AuthoringRulesKeepCountsInRange) {
    struct Case {
        ValueTableType type;
        int graphCount, formulaCount;
        std::vector<double> list;
        int expectedGraph, expectedFormula;
        std::vector<double> expectedList;
        int expectedLevelCount;
    };
    const Case cases[] = {
        {ValueTableType::EaseGraph, 1, 40, {1, 2}, 2, 40, {1, 2}, 2},
        {ValueTableType::CustomGraph, 2, 40, {1, 2}, 2, 40, {1, 2}, 2},
        {ValueTableType::EaseGraph, 3, 40, {1, 2}, 3, 40, {1, 2}, 3},
        {ValueTableType::Mathematical, 10, -5, {1, 2}, 10, 2, {1, 2}, 2},
        {ValueTableType::Mathematical, 10, 2'000'000, {}, 10, 1'000'000, {0, 0}, 1'000'000},
        {ValueTableType::ManualTable, 10, 10, {7}, 10, 10, {7, 0}, 2},
        {ValueTableType::ManualTable, 10, 10, {1, 2, 3}, 10, 10, {1, 2, 3}, 3},
    };
    for (const Case& c : cases) {
        ValueTable asset;
        asset.tableType = c.type;
        asset.easeGraph_Settings.levelCount = c.graphCount;
        asset.customGraph_Settings.levelCount = c.graphCount;
        asset.mathematical_Settings.levelCount = c.formulaCount;
        asset.manualTable_Settings.values = c.list;
        asset.ApplyAuthoringRules();
        EXPECT_EQ(asset.easeGraph_Settings.levelCount, c.expectedGraph);
        EXPECT_EQ(asset.customGraph_Settings.levelCount, c.expectedGraph);
        EXPECT_EQ(asset.mathematical_Settings.levelCount, c.expectedFormula);
        EXPECT_EQ(asset.manualTable_Settings.values, c.expectedList);
        EXPECT_EQ(asset.levelCount, c.expectedLevelCount);
        // The game builds the table from exactly what the settings say.
        EXPECT_EQ(asset.remoteData, asset.GetRemoteData());
        ValueTableRemoteData fromText;
        ASSERT_TRUE(Engine::Json::Deserialize(asset.remoteValue, fromText));
        EXPECT_EQ(fromText, asset.remoteData);
    }
}

TEST(ValueTableAsset, CurveSurvivesTheAssetFile) {
    ValueTable asset;
    // The two tangents differ, so a file format that swapped them would fail the comparison. The
    // new key joins the two of the default curve, which makes three.
    asset.customGraph_Settings.curve.AddKey({0.5f, 0.25f, 1.5f, 0.75f});
    ValueTable read;
    ASSERT_TRUE(Engine::Json::Deserialize(Engine::Json::Serialize(asset), read));
    EXPECT_EQ(read.customGraph_Settings, asset.customGraph_Settings);
    EXPECT_EQ(read.customGraph_Settings.curve.Length(), 3);
}

// The example tables shipped with the game: one of each kind, loaded without a complaint, and
// their table texts match their settings.
TEST_F(ValueTableSystemTest, ShippedExamplesLoadCleanly) {
    Engine::Log::Capture capture;
    Configure(Engine::Resources::DefaultAssetsDir());
    // Checks all lines, not just errors, so a mere warning about a shipped table fails the test as
    // well.
    EXPECT_TRUE(capture.Lines().empty());
    std::set<ValueTableType> kinds;
    for (const auto& [path, json] :
         runtime_->resources().LoadAllData(ValueTableSystem::kTablesFolder)) {
        ValueTable asset;
        ASSERT_TRUE(Engine::Json::FromJson(json, asset)) << path;
        kinds.insert(asset.tableType);
        EXPECT_FALSE(asset.remoteKey.empty()) << path;
        // Applying the rules to a copy must change nothing; a difference means the file was edited
        // without bringing its derived members up to date.
        ValueTable validated = asset;
        validated.ApplyAuthoringRules();
        EXPECT_EQ(validated.levelCount, asset.levelCount) << path;
        EXPECT_EQ(validated.remoteData, asset.remoteData) << path;
        // The texts are compared after parsing, so spacing in the shipped file does not matter.
        EXPECT_EQ(Engine::Json::Parse(validated.remoteValue),
                  Engine::Json::Parse(asset.remoteValue))
            << path;
        // Every level of the table answers a finite number.
        for (int level = 0; level < asset.levelCount; ++level)
            EXPECT_TRUE(std::isfinite(asset.GetValue(level))) << path << " level " << level;
    }
    // A set counts a kind once however many examples use it, so 4 means that each kind is present.
    EXPECT_EQ(kinds.size(), 4u);
}

}  // namespace
