// The save file byte for byte, and every value family through it and back.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "core/save/save_system.h"
#include "core/save/save_test_support.h"
#include "platform/engine/log.h"

namespace {

using namespace SaveTests;
using namespace std::chrono;

// Pins the text of the save document and sends sample values through memory, disk and back. The
// document nests pairs of parallel "keys" and "values" arrays: key number, level, variant, then
// data type, with the stored entry innermost. Tests save, force a write and compare the text, then
// call Restart() so that later loads come from the file and not from memory. SaveFamilyTest swaps
// the authored configurations for one key per data type, and RoundTrip takes a value through that
// whole path.
constexpr const char* kLevelIndexFile =
    R"({"saveParamsMap":{"keys":[0],"values":[{"keys":[-1],"values":[{"keys":["DEFAULT_VARIANT"],)"
    R"("values":[{"keys":[0],"values":[{"dataType":0,"serializedValue":"3"}]}]}]}]}})";

using SaveFileFormatTest = SaveFixture;

TEST_F(SaveFileFormatTest, TheLevelIndexAloneIsTheDocumentedFile) {
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 3);
    ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());
    EXPECT_EQ(FileText(), kLevelIndexFile);
}

// The record sits under type key 13 (Struct), yet its entry says dataType 2, the number of a
// string, because what is stored is the record's JSON text with its quotes escaped.
TEST_F(SaveFileFormatTest, ARecordIsStoredAsItsJsonTextUnderStruct) {
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 3);
    Save(DiamondRecord{5, 7, 2}, SaveKeys::Diamond);  // the value-first form
    ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());
    EXPECT_EQ(FileText(),
              R"({"saveParamsMap":{"keys":[0,19],"values":[)"
              R"({"keys":[-1],"values":[{"keys":["DEFAULT_VARIANT"],"values":[{"keys":[0],)"
              R"("values":[{"dataType":0,"serializedValue":"3"}]}]}]},)"
              R"({"keys":[-1],"values":[{"keys":["DEFAULT_VARIANT"],"values":[)"
              R"({"keys":[13],"values":[{"dataType":2,"serializedValue":)"
              R"("{\"current\":5,\"totalEarn\":7,\"totalSpend\":2}"}]}]}]}]}})");

    // This is a copy, taken before Restart() replaces the store's document. Comparing the whole
    // tree also catches entries that were added or lost on the way.
    const SaveData before = SaveSystem::Data();
    Restart();
    EXPECT_EQ(SaveSystem::Data(), before);
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex), 3);
    EXPECT_EQ(SaveSystem::LoadStruct<DiamondRecord>(SaveKeys::Diamond), (DiamondRecord{5, 7, 2}));
    EXPECT_EQ(SaveSystem::Load<DiamondRecord>(SaveKeys::Diamond), (DiamondRecord{5, 7, 2}));
}

// Nothing is saved between the read and the forced write, so loading a value must not alter the
// document either.
TEST_F(SaveFileFormatTest, AReadFileIsWrittenBackUnchanged) {
    PutFileText(kLevelIndexFile);
    Restart();
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex), 3);
    ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());
    EXPECT_EQ(FileText(), kLevelIndexFile);
}

// One key per family, the odd ones with a level and a variant so that the address is exercised too.
class SaveFamilyTest : public SaveFixture {
protected:
    // Key number i gets type number i, so a value's type alone picks its key. UseConfigs()
    // restarts the store itself, which is why the base SetUp() is not called.
    void SetUp() override {
        std::vector<SaveConfig> configs;
        for (int i = 0; i <= 13; ++i) {
            // Odd numbers use levels and variants: type 3 is scoped, type 2 is not.
            const bool scoped = i % 2 == 1;
            configs.push_back(
                {static_cast<SaveKeys>(i), static_cast<SaveDataType>(i), "", scoped, scoped, ""});
        }
        UseConfigs(std::move(configs));
    }

    // The parity must match SetUp(), or a scoped key would be addressed without its level and
    // variant.
    static SaveParams ParamsFor(SaveDataType type) {
        return static_cast<int>(type) % 2 == 1 ? SaveParams(4, "Main") : SaveParams::New();
    }

    // Saves the value under the key configured for its type, checks its entry in the file, and
    // loads it back after a restart and in the same run (where a simple value is still the live
    // one that was saved).
    template <class T>
    void RoundTrip(const T& value, const T& expected, int dataType, const std::string& text,
                   std::optional<T> inRun = std::nullopt) {
        // Types that satisfy SaveValue bring their own type number; everything else counts as
        // Struct. The date and GroupRecord samples therefore share key 13.
        constexpr SaveDataType type = [] {
            if constexpr (SaveValue<T>) return SaveFamily<T>::type;
            return SaveDataType::Struct;
        }();
        const SaveKeys key = static_cast<SaveKeys>(type);
        SCOPED_TRACE(ToString(type));
        // The capture spans both loads, so a value that comes back right but with a log line still
        // fails.
        Engine::Log::Capture capture;
        SaveSystem::Save(key, value, ParamsFor(type));
        EXPECT_EQ(SaveSystem::Load(key, T{}, ParamsFor(type)), inRun.value_or(expected));
        ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());
        // The text is given as it stands in the file, escapes included. The closing quote and
        // brace are part of the search, so "-7" cannot match the start of a longer number.
        EXPECT_NE(FileText().find(R"({"dataType":)" + std::to_string(dataType) +
                                  R"(,"serializedValue":")" + text + R"("})"),
                  std::string::npos)
            << FileText();
        Restart();
        EXPECT_EQ(SaveSystem::Load(key, T{}, ParamsFor(type)), expected);
        EXPECT_TRUE(capture.Lines().empty());
    }
};

TEST_F(SaveFamilyTest, EveryFamilyComesBackFromTheFile) {
    // The last second of a year: rounding the extra 750 ms up instead of dropping them would turn
    // every field over to 2024.
    const SaveSystem::DateTime date = local_days{2023y / December / 31} + 23h + 59min + 59s;
    const Engine::Color color{0.2f, 0.4f, 0.6f, 1.5f};
    // Each channel becomes a byte: 0.2 * 255 = 51, 0.4 * 255 = 102, 0.6 * 255 = 153, and the alpha
    // of 1.5 is held at 255.
    const Engine::Color quantised = Engine::Color::FromBytes(51, 102, 153, 255);

    RoundTrip<int32_t>(-7, -7, 0, "-7");
    RoundTrip<float>(0.1f, 0.1f, 1, "0.1");
    RoundTrip<std::string>("jelly \"1\"", "jelly \"1\"", 2, R"(jelly \"1\")");
    RoundTrip<bool>(true, true, 3, "True");
    // Too large for 32 bits, so a narrowing anywhere on the path would show.
    RoundTrip<int64_t>(9000000000, 9000000000, 4, "9000000000");
    RoundTrip<double>(0.1, 0.1, 5, "0.1");
    RoundTrip(Engine::Vector2{1.5f, -2.f}, {1.5f, -2.f}, 6, "1.5_-2");
    RoundTrip(Engine::Vector2Int{3, -4}, {3, -4}, 7, "3_-4");
    RoundTrip(Engine::Vector3{0.25f, 0.f, -8.f}, {0.25f, 0.f, -8.f}, 8, "0.25_0_-8");
    RoundTrip(Engine::Vector3Int{1, 2, -3}, {1, 2, -3}, 9, "1_2_-3");
    RoundTrip(Engine::Quaternion{0.f, 0.5f, 0.f, 1.f}, {0.f, 0.5f, 0.f, 1.f}, 10, "0_0.5_0_1");
    // The bytes are packed with red lowest and alpha highest: 51 + 102 * 256 + 153 * 65536 + 255 *
    // 16777216 = 4288243251. Before the restart the unrounded colour is still expected.
    RoundTrip(color, quantised, 11, "4288243251", std::optional(color));
    // Milliseconds are gone at once, not only after a restart.
    RoundTrip(date + 750ms, date, 2,
              R"({\"year\":2023,\"month\":12,\"day\":31,\"hour\":23,\"minute\":59,\"second\":59})");
    RoundTrip(GroupRecord{{1, 2, 3}, "left"}, GroupRecord{{1, 2, 3}, "left"}, 2,
              R"({\"levels\":[1,2,3],\"name\":\"left\"})");
}

TEST_F(SaveFileFormatTest, EmptyTextsComeBackEmptyOrAsTheDefault) {
    UseConfigs({{SaveKeys::CurrentLevelIndex, SaveDataType::String, "", false, false, ""},
                {SaveKeys::Diamond, SaveDataType::Struct, "", false, false, ""}});
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, "");
    // SaveObject puts the text in as given, which allows an empty one that no saved record would
    // produce.
    SaveSystem::SaveObject(SaveKeys::Diamond, SaveDataType::Struct, {}, std::string());
    ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());
    Restart();
    Engine::Log::Capture capture;
    // An empty string is a real value and wins over the default; an empty record text counts as
    // nothing stored, so the default comes back. Neither is logged.
    EXPECT_EQ(SaveSystem::LoadString(SaveKeys::CurrentLevelIndex, "default"), "");
    EXPECT_EQ(SaveSystem::LoadStruct(SaveKeys::Diamond, DiamondRecord{1, 2, 3}),
              (DiamondRecord{1, 2, 3}));
    EXPECT_TRUE(capture.Lines().empty());
}

}  // namespace
