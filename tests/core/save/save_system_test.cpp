// When the file is read and written, and what the store does with a file it cannot use.
#include "core/save/save_system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/events/core_events.h"
#include "core/save/save_test_support.h"
#include "platform/engine/log.h"
#include "platform/engine/runtime.h"
#include "platform/storage/data_directory.h"

namespace {

using namespace SaveTests;
using KelvraCore::Events::CoreEvents;
namespace fs = std::filesystem;

// Drives the store through its life: values change in memory, a lifecycle event or a forced write
// puts them on disk, and Restart() reads them back. MustSave() tells whether memory holds changes
// the file lacks, and the tests follow it through successful, failed and skipped writes. Log
// captures separate the quiet cases, such as a missing file or entry, from real errors, which must
// be logged once. The last two tests run without the fixture, so they build their own folders and
// reset the shared store themselves.
constexpr const char* kEmptySave = R"({"saveParamsMap":{"keys":[],"values":[]}})";

using SaveSystemTest = SaveFixture;

TEST_F(SaveSystemTest, SavesBetweenTriggersCostOneWriteAndACleanStoreWritesNothing) {
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 1);
    Save(DiamondRecord{3, 3, 0}, SaveKeys::Diamond);
    EXPECT_TRUE(SaveSystem::MustSave());
    // Saving touches memory only; no file exists until a trigger fires.
    EXPECT_FALSE(fs::exists(path_));

    CoreEvents::OnUnfocusPauseQuit.Invoke();
    EXPECT_FALSE(SaveSystem::MustSave());
    Restart();
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex), 1);
    EXPECT_EQ(SaveSystem::LoadStruct<DiamondRecord>(SaveKeys::Diamond), (DiamondRecord{3, 3, 0}));

    // Anything written now would replace the marker.
    PutFileText("marker");
    // Both triggers fire on a store with no changes, so neither may touch the file.
    CoreEvents::OnUnfocusPauseQuit.Invoke();
    CoreEvents::BeforeNewLevelLoading.Invoke();
    EXPECT_EQ(FileText(), "marker");

    // One new change is enough to make the next trigger write again, this time over the marker.
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 2);
    CoreEvents::BeforeNewLevelLoading.Invoke();
    Restart();
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex), 2);
}

TEST_F(SaveSystemTest, LevelsAndVariantsKeepTheirOwnEntries) {
    // The same record "other" goes to two keys, while AgentGroups gets three different ones, so a
    // mix-up of level or variant shows as a wrong record.
    const GroupRecord first{{1, 1}, "first"}, second{{2}, "second"}, other{{5}, "other"};
    SaveSystem::Save(SaveKeys::AgentGroups, first, SaveParams(1, "Main"));
    SaveSystem::Save(SaveKeys::AgentGroups, second, SaveParams(2, "Main"));
    SaveSystem::Save(SaveKeys::AgentGroups, other, SaveParams(1, "Other"));
    // This key is configured with levels but without variants, so its address names only the
    // level.
    SaveSystem::Save(SaveKeys::ElevatorFeature, other, SaveParams(2));
    ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());

    // The first pass reads what is in memory, the second what came back from the file; both must
    // agree.
    for (bool restarted : {false, true}) {
        SCOPED_TRACE(restarted ? "after a restart" : "in the same run");
        if (restarted) Restart();
        Engine::Log::Capture capture;
        EXPECT_EQ(SaveSystem::LoadStruct<GroupRecord>(SaveKeys::AgentGroups, SaveParams(1, "Main")),
                  first);
        EXPECT_EQ(SaveSystem::LoadStruct<GroupRecord>(SaveKeys::AgentGroups, SaveParams(2, "Main")),
                  second);
        EXPECT_EQ(
            SaveSystem::LoadStruct<GroupRecord>(SaveKeys::AgentGroups, SaveParams(1, "Other")),
            other);
        // Level 3 was never saved, so the default passed in comes back. The load of level 1
        // further down passes none and gets a zero record, whose name is empty and not "unnamed".
        EXPECT_EQ(SaveSystem::LoadStruct(SaveKeys::AgentGroups, first, SaveParams(3, "Main")),
                  first);
        EXPECT_EQ(SaveSystem::LoadStruct<GroupRecord>(SaveKeys::ElevatorFeature, SaveParams(2)),
                  other);
        EXPECT_EQ(SaveSystem::LoadStruct<GroupRecord>(SaveKeys::ElevatorFeature, SaveParams(1)),
                  (GroupRecord{{}, ""}));
        EXPECT_TRUE(capture.Lines().empty());
    }
}

TEST_F(SaveSystemTest, ARecordTakesOnlyWhatItsTextHolds) {
    // The raw text goes in directly, because saving a GroupRecord would write both of its fields.
    SaveSystem::SaveObject(SaveKeys::Tutorial, SaveDataType::Struct, SaveParams(1, "Main"),
                           std::string(R"({"levels":[4]})"));
    // The missing name is at zero: neither the default's nor a fresh record's "unnamed".
    EXPECT_EQ(SaveSystem::LoadStruct(SaveKeys::Tutorial, GroupRecord{{9}, "given"},
                                     SaveParams(1, "Main")),
              (GroupRecord{{4}, ""}));
    // Lists of records: each element's missing fields are at zero too.
    SaveSystem::SaveObject(SaveKeys::Tutorial, SaveDataType::Struct, SaveParams(1, "Main"),
                           std::string(R"({"groups":[{"levels":[2]},{"name":"b"}]})"));
    EXPECT_EQ(SaveSystem::LoadStruct<GroupList>(SaveKeys::Tutorial, SaveParams(1, "Main")).groups,
              (std::vector<GroupRecord>{{{2}, ""}, {{}, "b"}}));
    // Nothing stored and no default given: the zero record.
    EXPECT_EQ(SaveSystem::LoadStruct<GroupRecord>(SaveKeys::Tutorial, SaveParams(2, "Main")),
              (GroupRecord{{}, ""}));

    // Text that is not JSON, a field of the wrong type, and an array where an object belongs. Each
    // must give back the caller's default whole, with no field half filled in.
    for (const char* text : {"not json", R"({"levels":"four"})", "[1]"}) {
        SCOPED_TRACE(text);
        SaveSystem::SaveObject(SaveKeys::Tutorial, SaveDataType::Struct, SaveParams(1, "Main"),
                               std::string(text));
        Engine::Log::Capture capture;
        EXPECT_EQ(SaveSystem::LoadStruct(SaveKeys::Tutorial, GroupRecord{{9}, "given"},
                                         SaveParams(1, "Main")),
                  (GroupRecord{{9}, "given"}));
        // One error per failed load, and it has to name the key so that the log shows which record
        // was lost.
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_NE(capture.Errors()[0].find("Load Failed"), std::string::npos);
        EXPECT_NE(capture.Errors()[0].find("key: Tutorial"), std::string::npos);
    }
}

TEST_F(SaveSystemTest, AStoredValueOfAnotherTypeGivesTheDefaultAndStaysAsItWas) {
    // The entry lies under type key 0 (Int) but declares dataType 1, a float, with the text "2.5".
    // LoadInt must neither convert it to 2 nor fail silently.
    const std::string file =
        R"({"saveParamsMap":{"keys":[0],"values":[{"keys":[-1],"values":[{"keys":["DEFAULT_VARIANT"],)"
        R"("values":[{"keys":[0],"values":[{"dataType":1,"serializedValue":"2.5"}]}]}]}]}})";
    PutFileText(file);
    Restart();
    Engine::Log::Capture capture;
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex, 7), 7);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("key: CurrentLevelIndex"), std::string::npos);
    // A failed load leaves the document alone: after a forced write the mismatched entry is still
    // there, byte for byte.
    ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());
    EXPECT_EQ(FileText(), file);
}

TEST_F(SaveSystemTest, DeleteSaveDataEmptiesMemoryAndFile) {
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 5);
    SaveSystem::Save(SaveKeys::AgentGroups, GroupRecord{{1}, "g"}, SaveParams(1, "Main"));
    ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());

    SaveSystem::DeleteSaveData();
    // Deleting leaves a file with an empty document in place of the old one; the file itself is
    // not removed.
    EXPECT_EQ(FileText(), kEmptySave);
    EXPECT_FALSE(SaveSystem::MustSave());
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex, -3), -3);
    EXPECT_EQ(SaveSystem::LoadStruct<GroupRecord>(SaveKeys::AgentGroups, SaveParams(1, "Main")),
              (GroupRecord{{}, ""}));
    // The first loads only show that memory is empty. After the restart the answer comes from the
    // file.
    Restart();
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex, -3), -3);
}

TEST_F(SaveSystemTest, DeleteSaveDataWithoutAFileDoesNothing) {
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 5);
    Engine::Log::Capture capture;
    // With no file on disk the call leaves memory alone too: the unsaved 5 is still there
    // afterwards.
    SaveSystem::DeleteSaveData();
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_TRUE(capture.Lines().empty());
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex), 5);
}

TEST_F(SaveSystemTest, AnUnusableFileIsLoggedKeptAsideAndReplacedAtTheNextTrigger) {
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 3);
    ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());
    // Serves twice: cut in half it is the first damaged case, and in full it is the text expected
    // after each recovery.
    const std::string whole = FileText();

    // A truncated file, an empty one and a control character come first. In "\x01garbage" the
    // escape ends at the g, which is not a hex digit.
    const std::string cases[] = {whole.substr(0, whole.size() / 2), "", "\x01garbage",
                                 R"({"saveParamsMap":{"keys":"zero","values":[]}})",
                                 // JSON, but not a save: without its map it is kept aside too.
                                 R"({"a":{"a":{"a":{}}}})", "{}", "[]", "7"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        PutFileText(text);
        Engine::Log::Capture capture;
        Restart();
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_NE(capture.Errors()[0].find(path_), std::string::npos) << capture.Errors()[0];
        // The default of -1 shows that no value was rescued from the damaged text or kept from the
        // round before.
        EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex, -1), -1);
        // Every round uses the same ".damaged" name, so a later copy has to replace the earlier
        // one.
        EXPECT_EQ(Engine::Storage::ReadFile(path_ + ".damaged"), text);

        // The store must be usable straight away: saving 3 again and firing a trigger rebuilds
        // exactly the original file.
        SaveSystem::Save(SaveKeys::CurrentLevelIndex, 3);
        CoreEvents::OnUnfocusPauseQuit.Invoke();
        EXPECT_EQ(FileText(), whole);
    }
}

TEST_F(SaveSystemTest, AFreshInstallLoadsDefaultsWithoutAWord) {
    Engine::Log::Capture capture;
    Restart();
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex), SaveSystem::DEFAULT_INT);
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex, 4), 4);
    EXPECT_EQ(SaveSystem::LoadStruct(SaveKeys::Diamond, DiamondRecord{1, 0, 0}),
              (DiamondRecord{1, 0, 0}));
    EXPECT_EQ(SaveSystem::LoadStruct<GroupRecord>(SaveKeys::AgentGroups, SaveParams(1, "Main")),
              (GroupRecord{{}, ""}));
    // Loading defaults does not count as a change, so the trigger creates no file.
    CoreEvents::OnUnfocusPauseQuit.Invoke();
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SaveSystemTest, AFailedWriteIsLoggedAndRetriedAtTheNextTrigger) {
    // The folder "later" does not exist yet, which makes the write fail. Restart() has to follow,
    // because the store works with the path it was given at initialisation.
    path_ = (folder_.path() / "later" / SaveConstants::FILE_NAME).string();
    Restart();
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 8);
    {
        Engine::Log::Capture capture;
        CoreEvents::OnUnfocusPauseQuit.Invoke();
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_NE(capture.Errors()[0].find(path_), std::string::npos) << capture.Errors()[0];
    }
    // The failed write must leave the change marked as unsaved; otherwise the next trigger would
    // skip it and the 8 would be lost.
    EXPECT_TRUE(SaveSystem::MustSave());
    fs::create_directories(folder_.path() / "later");
    CoreEvents::OnUnfocusPauseQuit.Invoke();
    EXPECT_FALSE(SaveSystem::MustSave());
    Restart();
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex), 8);
}

TEST_F(SaveSystemTest, AfterResetTheStoreNoLongerListens) {
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 8);
    // The 8 is still unsaved here, so a store that kept its event subscriptions would write the
    // file at the next trigger. TearDown() resets once more, which means a repeated reset must be
    // harmless.
    SaveSystem::ResetState();
    CoreEvents::OnUnfocusPauseQuit.Invoke();
    EXPECT_FALSE(fs::exists(path_));
    EXPECT_TRUE(SaveSystem::ConfigMap().empty());
}

TEST(SaveSystemStartTest, TheStartUpOperationUsesTheAuthoredConfigsAndTheDataDirectory) {
    StorageTests::TestFolder folder;
    // The data directory outlives this test, so the earlier one is remembered here and put back at
    // the end.
    const std::string previous = Engine::Storage::DataDirectory();
    ASSERT_TRUE(Engine::Storage::PrepareDataDirectory(folder.path().string()).ok);
    Engine::Runtime runtime;
    SaveSystem::InitializeSystem();
    EXPECT_EQ(SaveSystem::GetSaveFilePath(), folder.File("Drovak_KelvraGames"));

    // One expected line of the authored configuration: the key, its type, and whether its entries
    // are split by level and by variant.
    struct Row {
        SaveKeys key;
        SaveDataType type;
        bool levels;
        bool variants;
    };
    const Row table[] = {
        {SaveKeys::CurrentLevelIndex, SaveDataType::Int, false, false},
        {SaveKeys::AgentGroups, SaveDataType::Struct, true, true},
        {SaveKeys::AgentLeveling, SaveDataType::Struct, true, true},
        {SaveKeys::Money, SaveDataType::Struct, false, false},
        {SaveKeys::AreaExpanding, SaveDataType::Struct, true, true},
        {SaveKeys::Tutorial, SaveDataType::Struct, true, true},
        {SaveKeys::GameTimer, SaveDataType::Struct, false, false},
        {SaveKeys::AdManager, SaveDataType::Struct, false, false},
        {SaveKeys::SellArea, SaveDataType::Struct, true, true},
        {SaveKeys::SellMultiplier, SaveDataType::Struct, true, true},
        {SaveKeys::ElevatorFeature, SaveDataType::Struct, true, false},
        {SaveKeys::LevelMoney, SaveDataType::Struct, false, false},
        {SaveKeys::BoxWithStickFeature, SaveDataType::Struct, true, false},
        {SaveKeys::SpinTheWheelOffer, SaveDataType::Struct, false, false},
        {SaveKeys::MajorUpgrades, SaveDataType::Struct, false, false},
        {SaveKeys::Diamond, SaveDataType::Struct, false, false},
    };
    const auto& configs = SaveSystem::ConfigMap();
    // The equal count closes the gap left by the loop, which finds missing keys but would not
    // notice an extra one. A newly authored key therefore needs a row in the table.
    EXPECT_EQ(configs.size(), std::size(table));
    for (const Row& row : table) {
        SCOPED_TRACE(ToString(row.key));
        auto it = configs.find(row.key);
        ASSERT_NE(it, configs.end());
        // The map key and the key inside the configuration are held separately, so they are
        // checked against each other.
        EXPECT_EQ(it->second.Key(), row.key);
        EXPECT_EQ(it->second.dataType, row.type);
        EXPECT_EQ(it->second.useLevels, row.levels);
        EXPECT_EQ(it->second.useVariants, row.variants);
    }

    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 2);
    CoreEvents::BeforeNewLevelLoading.Invoke();
    EXPECT_TRUE(fs::exists(folder.File("Drovak_KelvraGames")));
    SaveSystem::ResetState();
    // An empty name means no directory was set before, so there is nothing to restore.
    if (!previous.empty()) Engine::Storage::PrepareDataDirectory(previous);
}

TEST(SaveConfigTest, BrokenOrDuplicatedConfigurationsAreAuthoringErrors) {
    // One fault per asset: the type given as text instead of a number, no key at all, the key 42,
    // and the type 14, one past Struct at 13.
    const std::string assets[] = {
        R"({"key":3,"dataType":"Struct","useLevels":false,"useVariants":false})",
        R"({"dataType":13,"useLevels":false,"useVariants":false})",
        R"({"key":42,"dataType":13,"useLevels":false,"useVariants":false})",
        R"({"key":3,"dataType":14,"useLevels":false,"useVariants":false})",
    };
    for (const std::string& asset : assets) {
        SCOPED_TRACE(asset);
        StorageTests::TestFolder folder;
        // The folders must match the place where LoadAll looks under its root, or the broken asset
        // would not be found and nothing would be thrown.
        fs::create_directories(folder.path() / "_Kelvra" / "Save");
        ASSERT_TRUE(
            Engine::Storage::WriteFileAtomic(folder.File("_Kelvra/Save/Broken.json"), asset));
        try {
            SaveConfig::LoadAll(Engine::Resources(folder.path().string()));
            // Reached only if LoadAll returns normally, which counts as a failure.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            // The message must carry the asset's path, so that whoever edits the configurations
            // can find the bad one.
            EXPECT_NE(std::string(e.what()).find("_Kelvra/Save/Broken"), std::string::npos)
                << e.what();
        }
    }

    auto configs = AuthoredConfigs();
    // Repeating the first entry gives two configurations for one key, which Initialize has to
    // refuse instead of letting one win.
    configs.push_back(configs.front());
    EXPECT_THROW(SaveSystem::Initialize(configs, ""), std::runtime_error);
    // No fixture does the cleanup here, so the store is reset by hand after the refused start.
    SaveSystem::ResetState();
}

}  // namespace
