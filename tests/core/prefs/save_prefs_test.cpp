/*
 * Checks typed preferences on top of a shared key-value store that lives in a file. A value set
 * through SavePrefs goes under a prefixed key into the store in memory, Save writes the store out,
 * and Restart reads it again from the file, so a value seen after Restart has really been on disk.
 * The tests look from both sides: through SavePrefs for the value and through the store for the
 * form it is kept in. The store and the pause event are shared by the whole process, so the
 * fixture resets both around each test.
 */
#include "core/prefs/save_prefs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "core/events/core_events.h"
#include "platform/engine/log.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/test_folder.h"

namespace {

using namespace std::chrono;
using Engine::Storage::PreferenceStore;
using KelvraCore::Events::CoreEvents;
using KelvraCore::Prefs::SavePrefs;

class SavePrefsTest : public testing::Test {
protected:
    void SetUp() override { Restart(); }
    void TearDown() override {
        // InitializeSystem hooks Save to a static event. Without this removal the hook would carry
        // over into later tests.
        CoreEvents::OnUnfocusPauseQuit.RemoveListener(&SavePrefs::Save);
        // TearDown runs before the members are destroyed, so the store is reset while the test
        // folder still exists.
        PreferenceStore::ResetShared();
    }
    // The next start of the game: the store is read again from its file.
    void Restart() { PreferenceStore::ResetShared(path_); }
    // Asks for the shared store on each call instead of keeping a reference, because Restart
    // resets it in the middle of a test.
    static PreferenceStore& Store() { return PreferenceStore::Shared(); }

    // Must stay declared before path_, which is initialized from it; members are built in
    // declaration order.
    StorageTests::TestFolder folder_;
    std::string path_ = folder_.File("prefs.json");
};

TEST_F(SavePrefsTest, ABoolIsThePrefixedIntOneAndOnlyOneReadsTrue) {
    EXPECT_EQ(SavePrefs::GetUniqueSaveTag("VibrationIsOn"), "KelvraGames_VibrationIsOn");
    SavePrefs::SetBool("VibrationIsOn", true);
    // The default of -1 keeps a missing key apart from a stored 0 or 1.
    EXPECT_EQ(Store().GetInt("KelvraGames_VibrationIsOn", -1), 1);
    EXPECT_FALSE(Store().HasKey("VibrationIsOn"));

    SavePrefs::SetBool("VibrationIsOn", false);
    EXPECT_EQ(Store().GetInt("KelvraGames_VibrationIsOn", -1), 0);

    // A stored 2 reads as false even with a default of true: the default stands in for a missing
    // key, not for an odd number.
    Store().SetInt("KelvraGames_VibrationIsOn", 2);
    EXPECT_FALSE(SavePrefs::GetBool("VibrationIsOn", true));
    EXPECT_TRUE(SavePrefs::GetBool("NeverSet", true));
    EXPECT_FALSE(SavePrefs::GetBool("NeverSet", false));
}

// An absent key is the normal state of a first start, so unlike a malformed text it must not log
// anything.
TEST_F(SavePrefsTest, MissingKeysGiveTheDefaultSilently) {
    Engine::Log::Capture capture;
    const auto date = local_days{2020y / May / 5} + 5h;
    EXPECT_EQ(SavePrefs::GetLong("Missing", 5), 5);
    EXPECT_EQ(SavePrefs::GetDouble("Missing", 2.5), 2.5);
    EXPECT_EQ(SavePrefs::GetVector3("Missing", {1.f, 2.f, 3.f}), (Engine::Vector3{1.f, 2.f, 3.f}));
    EXPECT_EQ(SavePrefs::GetColor("Missing", Engine::Color::Red()), Engine::Color::Red());
    EXPECT_EQ(SavePrefs::GetDateTime("Missing", date), date);
    EXPECT_EQ(SavePrefs::GetString("Missing", "text"), "text");
    EXPECT_EQ(SavePrefs::GetFloat("Missing", -80.f), -80.f);
    EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(SavePrefsTest, EveryTypeComesBackAfterARestartInItsStoredForm) {
    const auto date = local_days{2023y / December / 31} + 23h + 59min + 59s;
    SavePrefs::SetInt("Int", -3);
    SavePrefs::SetFloat("Float", 0.1f);
    SavePrefs::SetString("String", "jelly \"one\"");
    // The overloaded Set takes the value first and the key second, the reverse of the named
    // setters, and picks the stored form from the type of the value.
    SavePrefs::Set(true, "Bool");
    SavePrefs::SetLong("Long", std::numeric_limits<int64_t>::min());
    SavePrefs::Set(int64_t{9000000000}, "BigLong");
    SavePrefs::SetDouble("Double", 0.1 + 0.2);
    SavePrefs::Set(1e300, "HugeDouble");
    SavePrefs::SetVector2("Vector2", {1.5f, -2.f});
    SavePrefs::Set(Engine::Vector2Int{3, -4}, "Vector2Int");
    SavePrefs::SetVector3("Vector3", {0.25f, 0.f, -8.f});
    SavePrefs::SetVector3Int("Vector3Int", {1, 2, -3});
    SavePrefs::Set(Engine::Quaternion{0.f, 0.5f, 0.f, 1.f}, "Quaternion");
    SavePrefs::SetColor("Color", {1.f, 0.5f, 0.f, 1.f});
    SavePrefs::SetDateTime("DateTime", date + 750ms);
    // Restart alone would lose the values, since setting them does not write the file.
    SavePrefs::Save();
    Restart();

    EXPECT_EQ(SavePrefs::GetInt("Int", 0), -3);
    EXPECT_EQ(SavePrefs::GetFloat("Float", 0.f), 0.1f);
    EXPECT_EQ(SavePrefs::GetString("String", ""), "jelly \"one\"");
    EXPECT_TRUE(SavePrefs::GetBool("Bool", false));
    EXPECT_EQ(SavePrefs::GetLong("Long", 0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(SavePrefs::GetLong("BigLong", 0), 9000000000);
    EXPECT_EQ(SavePrefs::GetDouble("Double", 0.0), 0.1 + 0.2);
    EXPECT_EQ(SavePrefs::GetDouble("HugeDouble", 0.0), 1e300);
    EXPECT_EQ(SavePrefs::GetVector2("Vector2", {}), (Engine::Vector2{1.5f, -2.f}));
    EXPECT_EQ(SavePrefs::GetVector2Int("Vector2Int", {}), (Engine::Vector2Int{3, -4}));
    EXPECT_EQ(SavePrefs::GetVector3("Vector3", {}), (Engine::Vector3{0.25f, 0.f, -8.f}));
    EXPECT_EQ(SavePrefs::GetVector3Int("Vector3Int", {}), (Engine::Vector3Int{1, 2, -3}));
    EXPECT_EQ(SavePrefs::GetQuaternion("Quaternion", {}),
              (Engine::Quaternion{0.f, 0.5f, 0.f, 1.f}));
    EXPECT_EQ(SavePrefs::GetColor("Color", {}), (Engine::Color{1.f, 0.5f, 0.f, 1.f}));
    EXPECT_EQ(SavePrefs::GetDateTime("DateTime", {}), date);  // without its milliseconds

    struct Stored {
        const char* key;
        std::string text;
    };
    // The exact text matters because saves already on a device must stay readable: member names
    // and order are fixed, and whole floats keep their ".0" while integers have none.
    const Stored stored[] = {
        {"Long", "-9223372036854775808"},
        {"BigLong", "9000000000"},
        {"Vector2", R"({"x":1.5,"y":-2.0})"},
        {"Vector2Int", R"({"x":3,"y":-4})"},
        {"Vector3", R"({"x":0.25,"y":0.0,"z":-8.0})"},
        {"Vector3Int", R"({"x":1,"y":2,"z":-3})"},
        {"Quaternion", R"({"x":0.0,"y":0.5,"z":0.0,"w":1.0})"},
        {"Color", R"({"r":1.0,"g":0.5,"b":0.0,"a":1.0})"},
        {"DateTime", R"({"year":2023,"month":12,"day":31,"hour":23,"minute":59,"second":59})"},
    };
    for (const auto& s : stored)
        EXPECT_EQ(Store().GetString(SavePrefs::GetUniqueSaveTag(s.key)), s.text) << s.key;
    EXPECT_EQ(Store().GetFloat("KelvraGames_Float"), 0.1f);
}

// Each text fails in its own way: digits with a tail, missing members, a member of the wrong type,
// an array instead of an object, and well-formed fields that name no real date because of month
// 13.
TEST_F(SavePrefsTest, AStoredTextOfTheWrongFormGivesTheDefaultWithAWarning) {
    const auto date = local_days{2020y / May / 5};
    const char* texts[] = {"12abc", R"({"x":1})", R"({"x":1,"y":"two","z":3})", "[1,2,3]",
                           R"({"year":2023,"month":13,"day":1,"hour":0,"minute":0,"second":0})"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Store().SetString("KelvraGames_Stored", text);
        Engine::Log::Capture capture;
        EXPECT_EQ(SavePrefs::GetLong("Stored", 5), 5);
        EXPECT_EQ(SavePrefs::GetDouble("Stored", 0.5), 0.5);
        // A partly readable vector is not mixed with the default: {"x":1} gives the default whole.
        EXPECT_EQ(SavePrefs::GetVector3("Stored", {1.f, 1.f, 1.f}),
                  (Engine::Vector3{1.f, 1.f, 1.f}));
        EXPECT_EQ(SavePrefs::GetColor("Stored", Engine::Color::Red()), Engine::Color::Red());
        EXPECT_EQ(SavePrefs::GetDateTime("Stored", date), date);
        int warnings = 0;
        for (const auto& line : capture.Lines())
            warnings += line.level == Engine::Log::Level::Warning &&
                        line.text.find("KelvraGames_Stored") != std::string::npos;
        // One warning from each of the five reads above. Only warnings that name the full prefixed
        // key are counted.
        EXPECT_EQ(warnings, 5);
    }
}

TEST_F(SavePrefsTest, DeleteAllRemovesEveryStoredPreference) {
    SavePrefs::SetBool("VibrationIsOn", true);
    SavePrefs::SetLong("Coins", 12);
    Store().SetFloat(SavePrefs::GetUniqueSaveTag("MusicVolume"), -20.f);  // as the audio does
    Store().SetString("NotOurs", "x");
    // Puts the keys into the file first, so that their absence after the later Restart proves the
    // file was cleared too and not just the memory.
    SavePrefs::Save();

    SavePrefs::DeleteAll();
    SavePrefs::Save();
    Restart();
    // "NotOurs" has no prefix and still goes: DeleteAll empties the store rather than filtering by
    // prefix.
    for (const char* key :
         {"KelvraGames_VibrationIsOn", "KelvraGames_Coins", "KelvraGames_MusicVolume", "NotOurs"})
        EXPECT_FALSE(Store().HasKey(key)) << key;
    EXPECT_TRUE(SavePrefs::GetBool("VibrationIsOn", true));
}

TEST_F(SavePrefsTest, ThePreferencesAreWrittenWhenTheApplicationPausesOrQuits) {
    SavePrefs::InitializeSystem();
    SavePrefs::SetBool("RateUsTimer_Showed", true);
    // Neither the initialization nor the setter has written a file, so the value read at the end
    // can only have been saved by the event.
    EXPECT_FALSE(std::filesystem::exists(path_));
    CoreEvents::OnUnfocusPauseQuit.Invoke();
    Restart();
    EXPECT_TRUE(SavePrefs::GetBool("RateUsTimer_Showed", false));
}

}  // namespace
