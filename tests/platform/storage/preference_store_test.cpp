/*
 * Checks a key-value store that keeps ints, floats and strings in memory and moves them to and
 * from one JSON file. Changes stay in memory and mark the store dirty; Save writes the file and
 * clears the mark if the write succeeds. The tests therefore save through one store and read
 * through a second on the same path, or compare the raw text. Captured log errors show how a
 * damaged file or a failed write is reported.
 */
#include "platform/storage/preference_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "platform/engine/log.h"
#include "platform/storage/files.h"
#include "platform/storage/test_folder.h"

namespace {

namespace fs = std::filesystem;
using Engine::Storage::PreferenceStore;
using Engine::Storage::ReadFile;
using Engine::Storage::WriteFileAtomic;
using StorageTests::TestFolder;

// The marker text keeps a missing file apart from an empty one, which gives an empty string.
std::string Contents(const std::string& path) {
    return ReadFile(path).value_or("<no file>");
}

TEST(PreferenceStoreTest, EachKeyHoldsOneTypeAndOtherTypesReadAsTheDefault) {
    TestFolder folder;
    PreferenceStore store(folder.File("prefs.json"));
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.GetInt("volume", 7), 7);

    store.SetInt("count", -12);
    store.SetFloat("volume", 0.25f);
    store.SetString("name", "jelly");
    EXPECT_EQ(store.GetInt("count"), -12);
    EXPECT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("name"), "jelly");

    // No conversion takes place: the int -12 read as a float gives the default 3, not -12.
    EXPECT_EQ(store.GetFloat("count", 3.f), 3.f);
    EXPECT_EQ(store.GetString("volume", "d"), "d");
    EXPECT_EQ(store.GetInt("name", 9), 9);

    store.SetString("count", "now a text");  // another type replaces the value
    EXPECT_EQ(store.GetInt("count", 1), 1);
    EXPECT_EQ(store.GetString("count"), "now a text");

    store.DeleteKey("count");
    EXPECT_FALSE(store.HasKey("count"));
    EXPECT_TRUE(store.HasKey("volume"));
}

TEST(PreferenceStoreTest, ChangesAreWrittenOnlyAtSaveAndOnlyWhenSomethingChanged) {
    TestFolder folder;
    const std::string path = folder.File("prefs.json");
    PreferenceStore store(path);
    store.SetInt("KelvraGames_VibrationIsOn", 1);
    store.SetFloat("Music", 0.5f);
    store.SetString("Name", "a \"quoted\" name");
    store.SetInt("KelvraGames_VibrationIsOn", 0);
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(store.IsDirty());

    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(Contents(path), R"({"ints":{"KelvraGames_VibrationIsOn":0},"floats":{"Music":0.5},)"
                              R"("strings":{"Name":"a \"quoted\" name"}})");

    // With nothing changed (setting a value it already has included) Save leaves the file alone.
    ASSERT_TRUE(WriteFileAtomic(path, "untouched"));
    // 0.5 equals the stored value, so the store stays clean and Save returns true without writing;
    // a write would replace the planted text.
    store.SetFloat("Music", 0.5f);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Contents(path), "untouched");
}

TEST(PreferenceStoreTest, ANewStoreReadsWhatTheLastOneWrote) {
    TestFolder folder;
    const std::string path = folder.File("prefs.json");
    const float kInf = std::numeric_limits<float>::infinity();
    {
        PreferenceStore store(path);
        // Passing an int through a float would break this one: 2147483647 would become 2147483648.
        store.SetInt("max", std::numeric_limits<int32_t>::max());
        store.SetInt("min", std::numeric_limits<int32_t>::min());
        store.SetFloat("tenth", 0.1f);
        store.SetFloat("decibels", -80.f);
        store.SetFloat("whole", 2.f);  // must come back a float, not an int
        store.SetFloat("tiny", 1e-30f);
        // JSON numbers cannot express infinity or NaN, so these three need some other form in the
        // file and must still come back as floats.
        store.SetFloat("up", kInf);
        store.SetFloat("down", -kInf);
        store.SetFloat("nan", std::nanf(""));
        store.SetString("empty", "");
        // The literal is split because a hex escape takes in the hex digits that follow it:
        // unbroken, the e would join the A9 before it.
        store.SetString("unicode",
                        "Gel\xC3\xA9"
                        "e \xF0\x9F\x8D\xAC");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(path);
    EXPECT_EQ(store.GetInt("max"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(store.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(store.GetFloat("decibels"), -80.f);
    EXPECT_EQ(store.GetFloat("whole"), 2.f);
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    EXPECT_EQ(store.GetFloat("tiny"), 1e-30f);
    EXPECT_EQ(store.GetFloat("up"), kInf);
    EXPECT_EQ(store.GetFloat("down"), -kInf);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    // A stored empty string counts as present, so the default must not replace it.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("unicode"),
              "Gel\xC3\xA9"
              "e \xF0\x9F\x8D\xAC");
}

TEST(PreferenceStoreTest, ADamagedFileIsLoggedReadAsFarAsPossibleAndReplacedAtTheNextWrite) {
    struct Case {
        std::string text;
        bool keepsGoodEntry;
    };
    // Text that breaks off, is empty or has no object at its root loses "good", even where it
    // precedes the damage. So does the first text, which is balanced but nests 300000 arrays.
    // Where the structure holds, only unfit entries are dropped: a string among the ints,
    // 4294967296, which is 2^32 and too big for int32_t, or a group that is not an object. In the
    // last text "good" stands under two types, and the int must still read back.
    const Case cases[] = {
        {R"({"ints":{"good":5},"strings":{"deep":)" + std::string(300000, '[') +
             std::string(300000, ']') + "}}",
         false},
        {"", false},
        {R"({"ints":{"good":5},"floats")", false},
        {"[1,2,3]", false},
        {R"({"ints":{"good":5,"bad":"five","big":4294967296},"floats":{"f":true}})", true},
        {R"({"ints":{"good":5},"floats":{"good":1.5},"strings":7})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        TestFolder folder;
        const std::string path = folder.File("prefs.json");
        ASSERT_TRUE(WriteFileAtomic(path, c.text));

        // Started before the store exists, so an error logged during loading is caught whether the
        // constructor or the first read triggers it.
        Engine::Log::Capture capture;
        PreferenceStore store(path);
        EXPECT_EQ(store.GetInt("good", -1), c.keepsGoodEntry ? 5 : -1);
        // One error per file, not per bad entry: the fifth text has three bad entries and still
        // logs once.
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_NE(capture.Errors()[0].find(path), std::string::npos) << capture.Errors()[0];
        EXPECT_EQ(Contents(path), c.text);  // not touched until something is written

        store.SetString("after", "repair");
        ASSERT_TRUE(store.Save());
        PreferenceStore reread(path);
        EXPECT_EQ(reread.GetString("after"), "repair");
        EXPECT_EQ(reread.GetInt("good", -1), c.keepsGoodEntry ? 5 : -1);
        // Still one, so the rewritten file loads in the new store without an error.
        EXPECT_EQ(capture.Errors().size(), 1u);
    }
}

TEST(PreferenceStoreTest, DeleteAllEmptiesTheStoreAndTheFile) {
    TestFolder folder;
    const std::string path = folder.File("prefs.json");
    {
        PreferenceStore store(path);
        store.SetInt("KelvraGames_VibrationIsOn", 1);
        store.SetFloat("MasterVolume", 0.3f);
        store.SetString("unprefixed", "x");
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(path);
    store.DeleteAll();
    for (const char* key : {"KelvraGames_VibrationIsOn", "MasterVolume", "unprefixed"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Contents(path), R"({"ints":{},"floats":{},"strings":{}})");
}

TEST(PreferenceStoreTest, AFailedWriteIsLoggedAndRetriedAtTheNextSave) {
    TestFolder folder;
    const std::string path = (folder.path() / "later" / "prefs.json").string();
    PreferenceStore store(path);
    store.SetInt("a", 1);
    {
        Engine::Log::Capture capture;
        EXPECT_FALSE(store.Save());
        ASSERT_EQ(capture.Errors().size(), 1u);
        EXPECT_NE(capture.Errors()[0].find(path), std::string::npos) << capture.Errors()[0];
    }
    // The failed write keeps the mark, so the next Save tries again although nothing has changed
    // since.
    EXPECT_TRUE(store.IsDirty());
    fs::create_directories(folder.path() / "later");
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(path).GetInt("a"), 1);
}

TEST(PreferenceStoreTest, TheSharedStoreCanBePointedAtAFileAndReset) {
    TestFolder folder;
    PreferenceStore::ResetShared(folder.File("one.json"));
    PreferenceStore::Shared().SetInt("written", 1);
    ASSERT_TRUE(PreferenceStore::Shared().Save());
    // Not saved before the reset, so it must be lost rather than written out or carried over.
    PreferenceStore::Shared().SetInt("dropped", 2);

    PreferenceStore::ResetShared(folder.File("one.json"));
    EXPECT_EQ(PreferenceStore::Shared().GetInt("written"), 1);
    EXPECT_FALSE(PreferenceStore::Shared().HasKey("dropped"));
    EXPECT_EQ(PreferenceStore::Shared().Path(), folder.File("one.json"));

    PreferenceStore::ResetShared(folder.File("two.json"));
    EXPECT_FALSE(PreferenceStore::Shared().HasKey("written"));
    // The shared store outlives this test but the folder does not, so the test ends with a reset
    // that names no file in it.
    PreferenceStore::ResetShared();
}

}  // namespace
