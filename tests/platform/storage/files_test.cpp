/*
 * Runs the file helpers on real files in a temporary folder that lives for one test. After a write
 * or a deletion the tests look at the disk itself, so a stray file beside the target shows up as
 * well as wrong contents. Failures must come back as false or an empty result, with a message that
 * names the path.
 */
#include "platform/storage/files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/test_folder.h"

namespace {

namespace fs = std::filesystem;
using namespace Engine::Storage;
using StorageTests::TestFolder;

// Lists only the top level, in an unspecified order, so a comparison with more than one expected
// name would need sorting first.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

TEST(StorageFilesTest, WritesReplaceTheWholeFileAndLeaveNothingBeside) {
    TestFolder folder;
    const std::string path = folder.File("save");

    std::string binary(200 * 1024, '\0');
    // 31 is odd, so 256 consecutive bytes hold each byte value once, zero and line breaks
    // included; a text-mode or zero-terminated copy would not compare equal.
    for (size_t i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>(i * 31 % 256);
    // The order matters: "2" follows a longer text, so a write that did not truncate would leave
    // its tail, and the empty string must wipe 200 KiB.
    for (const std::string& contents :
         {std::string("a longer first version"), std::string("2"), binary, std::string()}) {
        std::string error;
        ASSERT_TRUE(WriteFileAtomic(path, contents, &error)) << error;
        EXPECT_TRUE(Exists(path));
        auto back = ReadFile(path, &error);
        ASSERT_TRUE(back.has_value()) << error;
        EXPECT_EQ(*back, contents);
        EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"save"});
    }
}

TEST(StorageFilesTest, AMissingFileIsReportedWithItsPath) {
    TestFolder folder;
    const std::string path = folder.File("absent");
    EXPECT_FALSE(Exists(path));
    std::string error;
    EXPECT_FALSE(ReadFile(path, &error).has_value());
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_FALSE(ReadFile(path).has_value());  // the error is optional
}

TEST(StorageFilesTest, AFailedWriteSaysWhyAndLeavesNoTemporaryFile) {
    TestFolder folder;
    // A folder where the file should go cannot be replaced by a file.
    fs::create_directories(folder.path() / "occupied" / "inside");
    // The first path fails because a folder stands there, the second because its parent folders do
    // not exist and are not created.
    const std::string cases[] = {folder.File("occupied"), folder.File("no/such/folder/file")};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(WriteFileAtomic(path, "contents", &error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::is_directory(folder.path() / "occupied" / "inside"));
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"occupied"});
}

TEST(StorageFilesTest, DeleteRemovesTheFileAndAcceptsOneThatIsGone) {
    TestFolder folder;
    const std::string path = folder.File("old");
    ASSERT_TRUE(WriteFileAtomic(path, "x"));
    std::string error;
    EXPECT_TRUE(Delete(path, &error)) << error;
    EXPECT_FALSE(Exists(path));
    EXPECT_TRUE(Delete(path, &error)) << error;

    fs::create_directories(folder.path() / "folder" / "inside");
    EXPECT_FALSE(Delete(folder.File("folder"), &error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

}  // namespace
