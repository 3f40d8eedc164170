/*
 * Writes level files into a temporary folder and loads them through one Resources object. Text
 * that cannot be parsed has to end in a MissingResourceError that carries both the asset path and
 * the reason.
 */
#include "platform/engine/resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/json/json.h"
#include "platform/storage/test_folder.h"

namespace {

TEST(ResourcesTest, AnAssetThatCannotBeReadNamesItsPathAndTheReason) {
    StorageTests::TestFolder folder;
    std::filesystem::create_directories(folder.path() / "Levels");
    // The brackets balance, so this text is valid JSON and only a limit on depth can refuse it.
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    struct Case {
        std::string text;
        const char* reason;
    } cases[] = {{"{\"levelID\":", "parse error"},
                 {"{\"levelID\":" + deep + "}", "nested more than"}};
    Engine::Resources resources(folder.path().string());
    for (const auto& c : cases) {
        // The temporary stream closes with this statement, so the text is in the file before
        // LoadData opens it.
        std::ofstream(folder.path() / "Levels" / "Level1.json") << c.text;
        try {
            resources.LoadData("Levels/Level1");
            ADD_FAILURE() << "read " << c.reason;
        } catch (const Engine::MissingResourceError& e) {
            EXPECT_EQ(e.path(), "Levels/Level1");
            EXPECT_NE(std::string(e.what()).find("Levels/Level1"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        }
    }
    // The path that failed twice loads now: a failure is not remembered.
    std::ofstream(folder.path() / "Levels" / "Level1.json") << "{\"levelID\":[[1]]}";
    EXPECT_EQ(resources.LoadData("Levels/Level1")["levelID"][0][0], 1);
}

}  // namespace
