/*
 * Checks a key-value store that is filled from a JSON object and serves its values as text,
 * converted to a number or boolean on request. Documents reach it as text, from a file, or through
 * the start-up choice between a named file and a cached one; each load replaces what was there,
 * and a failed load leaves nothing. A missing or unconvertible value gives the caller's default.
 * The store is shared by the process, so the fixture clears it after each test.
 */
#include "platform/services/remote_config_service.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/engine/log.h"
#include "platform/storage/data_directory.h"

namespace {

using Engine::Services::RemoteConfigService;
namespace fs = std::filesystem;

class RemoteConfigServiceTest : public testing::Test {
protected:
    RemoteConfigServiceTest() {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("jm_remote_config_" + std::to_string(rd()));
        fs::create_directories(dir_);
        Engine::Log::SetConsoleEnabled(false);
    }
    ~RemoteConfigServiceTest() override {
        service.Clear();
        std::error_code ec;
        fs::remove_all(dir_, ec);
        Engine::Log::SetConsoleEnabled(true);
    }

    // The temporary stream closes before the path is returned, so the service reads a complete
    // file.
    std::string WriteFile(const std::string& name, const std::string& text) {
        fs::path path = dir_ / name;
        std::ofstream(path) << text;
        return path.string();
    }

    RemoteConfigService& service = RemoteConfigService::Instance();
    fs::path dir_;
};

TEST_F(RemoteConfigServiceTest, ValuesAreServedAsText) {
    // Objects and arrays come back as compact JSON without the spaces of the source, while a
    // string comes back without its quotes.
    ASSERT_TRUE(service
                    .LoadFromText(R"({
                        "object": { "enabled": false, "list": [1, 2], "name": "a b" },
                        "array": [3, 4.5],
                        "text": "0/75/150",
                        "integer": 42,
                        "negative": -7,
                        "real": 0.8,
                        "yes": true,
                        "no": false
                    })")
                    .ok);
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"object", R"({"enabled":false,"list":[1,2],"name":"a b"})"},
        {"array", "[3,4.5]"},
        {"text", "0/75/150"},
        {"integer", "42"},
        {"negative", "-7"},
        {"real", "0.8"},
        {"yes", "true"},
        {"no", "false"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(service.HasKey(c.key)) << c.key;
        EXPECT_EQ(service.GetString(c.key, "default"), c.text) << c.key;
    }
    // Counts top-level keys only: the three inside "object" are part of its text.
    EXPECT_EQ(service.Count(), std::size(cases));
}

TEST_F(RemoteConfigServiceTest, MissingKeysAndNullsGiveTheDefault) {
    ASSERT_TRUE(service.LoadFromText(R"({"present": 1, "nothing": null})").ok);
    EXPECT_FALSE(service.HasKey("absent"));
    // A null counts as absent, although the key is in the document.
    EXPECT_FALSE(service.HasKey("nothing"));
    EXPECT_EQ(service.GetString("absent", "fallback"), "fallback");
    EXPECT_EQ(service.GetString("nothing", "fallback"), "fallback");
    EXPECT_EQ(service.GetInt("absent", 50), 50);
    EXPECT_FLOAT_EQ(service.GetFloat("absent", 1.5f), 1.5f);
    // Both defaults are tried, because a fixed answer would pass one of these checks by chance.
    EXPECT_TRUE(service.GetBool("absent", true));
    EXPECT_FALSE(service.GetBool("absent", false));
}

TEST_F(RemoteConfigServiceTest, TextsConvertToNumbersAndBooleans) {
    ASSERT_TRUE(service
                    .LoadFromText(R"({
                        "int": 42, "intText": " 17 ", "plusText": "+5", "negative": -3,
                        "real": 2.5, "exponent": 1e-2, "realText": "0.125",
                        "true": true, "false": false, "one": 1, "zero": 0,
                        "upperTrue": "TRUE", "mixedFalse": "False"
                    })")
                    .ok);
    Engine::Log::Capture log;
    // The defaults differ from the expected values throughout, so a conversion that fell back
    // would be noticed.
    EXPECT_EQ(service.GetInt("int", 0), 42);
    // Spaces around a number are accepted, and so is the leading plus sign below; true and false
    // are read in either case.
    EXPECT_EQ(service.GetInt("intText", 0), 17);
    EXPECT_EQ(service.GetInt("plusText", 0), 5);
    EXPECT_EQ(service.GetInt("negative", 0), -3);
    EXPECT_FLOAT_EQ(service.GetFloat("real", 0.f), 2.5f);
    EXPECT_FLOAT_EQ(service.GetFloat("exponent", 0.f), 0.01f);
    EXPECT_FLOAT_EQ(service.GetFloat("realText", 0.f), 0.125f);
    EXPECT_FLOAT_EQ(service.GetFloat("int", 0.f), 42.f);
    EXPECT_TRUE(service.GetBool("true", false));
    EXPECT_FALSE(service.GetBool("false", true));
    EXPECT_TRUE(service.GetBool("one", false));
    EXPECT_FALSE(service.GetBool("zero", true));
    EXPECT_TRUE(service.GetBool("upperTrue", false));
    EXPECT_FALSE(service.GetBool("mixedFalse", true));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(RemoteConfigServiceTest, ATextThatDoesNotConvertGivesTheDefaultAndIsReportedOncePerKey) {
    ASSERT_TRUE(service
                    .LoadFromText(R"({
                        "real": 0.8, "word": "many", "big": 3000000000, "object": {"a": 1},
                        "yes": "yes", "two": 2, "inf": "inf"
                    })")
                    .ok);
    Engine::Log::Capture log;
    EXPECT_EQ(service.GetInt("real", 9), 9);
    EXPECT_EQ(service.GetInt("real", 9), 9);  // the same key again: no second report
    EXPECT_EQ(service.GetInt("word", 9), 9);
    // 3000000000 is above 2147483647, the largest 32-bit int, and must be refused rather than
    // wrapped or cut.
    EXPECT_EQ(service.GetInt("big", 9), 9);
    EXPECT_FLOAT_EQ(service.GetFloat("object", 1.f), 1.f);
    // Common float parsers accept "inf", so it has to be refused explicitly to keep infinity away
    // from callers.
    EXPECT_FLOAT_EQ(service.GetFloat("inf", 1.f), 1.f);
    // The default equals what "yes" might be taken to mean, so only the error count below shows
    // that the text was refused.
    EXPECT_TRUE(service.GetBool("yes", true));
    EXPECT_FALSE(service.GetBool("two", false));
    auto errors = log.Errors();
    // Eight reads of seven different keys; the repeated "real" adds nothing.
    ASSERT_EQ(errors.size(), 7u);
    EXPECT_NE(errors[0].find("\"real\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("0.8"), std::string::npos) << errors[0];
}

TEST_F(RemoteConfigServiceTest, ADocumentThatIsNotAnObjectLeavesTheStoreEmpty) {
    const char* documents[] = {"[1, 2]", "42", "\"text\"", "{\"a\": 1", ""};
    for (const char* text : documents) {
        // The store is filled again in each round, so a count of 0 afterwards proves that the
        // failed load emptied it.
        ASSERT_TRUE(service.LoadFromText(R"({"kept": 1})").ok);
        // Created after the good load and anew for each document, so it counts the errors of one
        // failed load.
        Engine::Log::Capture log;
        auto result = service.LoadFromText(text);
        EXPECT_FALSE(result.ok) << text;
        EXPECT_FALSE(result.error.empty()) << text;
        EXPECT_EQ(service.Count(), 0u) << text;
        EXPECT_EQ(log.Errors().size(), 1u) << text;
    }
}

TEST_F(RemoteConfigServiceTest, LoadingReplacesTheWholeStore) {
    ASSERT_TRUE(service.LoadFromText(R"({"first": 1, "shared": "old"})").ok);
    ASSERT_TRUE(service.Load(WriteFile("remote.json", R"({"shared": "new"})")).ok);
    // Replaced, not merged: a key that only the earlier document had is gone.
    EXPECT_FALSE(service.HasKey("first"));
    EXPECT_EQ(service.GetString("shared", ""), "new");
}

TEST_F(RemoteConfigServiceTest, AFileThatCannotBeUsedIsReportedWithItsPath) {
    Engine::Log::Capture log;
    std::string missing = (dir_ / "missing.json").string();
    auto result = service.Load(missing);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(missing), std::string::npos) << result.error;

    // Valid JSON of the wrong kind: the file can be read, so this failure comes from its content,
    // and must still name the path.
    std::string broken = WriteFile("broken.json", "[\"not\", \"an\", \"object\"]");
    result = service.Load(broken);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(broken), std::string::npos) << result.error;
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(service.Count(), 0u);
}

TEST_F(RemoteConfigServiceTest, ADeeplyNestedFileIsReportedAndTheDefaultsApply) {
    Engine::Log::Capture log;
    std::string nested = "{\"StartMoney\":";
    // Deep enough to exhaust the stack of a parser that recurses without a limit. The braces
    // balance, 300001 opened and 300001 closed, so the depth is the only thing wrong with the
    // document.
    for (int i = 0; i < 300000; ++i) nested += "{\"a\":";
    nested += "1" + std::string(300000, '}') + "}";
    std::string path = WriteFile("remote_config.json", nested);
    auto result = service.Load(path);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(path), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("nested more than"), std::string::npos) << result.error;
    EXPECT_EQ(log.Errors().size(), 1u);
    // The failed load stored nothing, so the key from the file is absent and the default applies.
    EXPECT_EQ(service.GetInt("StartMoney", 50), 50);
}

TEST_F(RemoteConfigServiceTest, AtStartTheCommandLineFileWinsOverTheCache) {
    // Points the data directory at the test's folder, so the cache file written below is the one
    // LoadAtStart finds.
    ASSERT_TRUE(Engine::Storage::PrepareDataDirectory(dir_.string()).ok);
    // No file named and no cache: an empty store, which is not an error.
    ASSERT_TRUE(service.LoadFromText(R"({"stale": 1})").ok);
    EXPECT_TRUE(service.LoadAtStart("").ok);
    EXPECT_EQ(service.Count(), 0u);

    WriteFile(RemoteConfigService::kCacheFileName, R"({"from": "cache"})");
    EXPECT_TRUE(service.LoadAtStart("").ok);
    EXPECT_EQ(service.GetString("from", ""), "cache");

    std::string named = WriteFile("named.json", R"({"from": "command line"})");
    EXPECT_TRUE(service.LoadAtStart(named).ok);
    EXPECT_EQ(service.GetString("from", ""), "command line");

    Engine::Log::Capture log;
    // The cache file from above still exists, so the count of 0 shows that it was not used in
    // place of the named file.
    EXPECT_FALSE(service.LoadAtStart((dir_ / "absent.json").string()).ok);
    EXPECT_EQ(service.Count(), 0u);  // a named file that is missing does not fall back
}

}  // namespace
