// A writer killed at any moment leaves a save file that is whole: the old document or the new one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/save/save_system.h"
#include "core/save/save_test_support.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"

namespace {

using namespace SaveTests;

const SaveParams kLevelOne(1, "Main");

// What the writer saves with its counter: its size and content follow the counter, so a document
// put together from two writes would not match.
GroupRecord Payload(int32_t counter) {
    GroupRecord record;
    record.levels.assign(static_cast<size_t>(counter % 300 + 1), counter);
    record.name.assign(static_cast<size_t>(counter % 5000), static_cast<char>('a' + counter % 26));
    return record;
}

// The child: carries on from the file's counter, saving and writing as fast as it can until it
// is killed.
[[noreturn]] void RunWriter(const std::vector<SaveConfig>& configs, const std::string& path) {
    SaveSystem::Initialize(configs, path);
    int32_t counter = SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex);
    for (;;) {
        ++counter;
        SaveSystem::Save(SaveKeys::CurrentLevelIndex, counter);
        SaveSystem::Save(SaveKeys::AgentGroups, Payload(counter), kLevelOne);
        SaveSystem::ForceToWriteSaveData();
    }
}

TEST(SaveCrashSafetyTest, AWriterKilledAtRandomMomentsNeverLeavesABrokenFile) {
    StorageTests::TestFolder folder;
    const std::string path = folder.File(SaveConstants::FILE_NAME);
    const std::vector<SaveConfig> configs = AuthoredConfigs();

    SaveSystem::Initialize(configs, path);
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 0);
    SaveSystem::Save(SaveKeys::AgentGroups, Payload(0), kLevelOne);
    ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());

    const auto seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);

    int32_t last = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) RunWriter(configs, path);

        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself, status " << status;

        std::string error;
        const auto text = Engine::Storage::ReadFile(path, &error);
        ASSERT_TRUE(text.has_value()) << error;
        SaveData document;
        ASSERT_TRUE(Engine::Json::Deserialize(*text, document, &error)) << error << "\n"
                                                                        << text->substr(0, 200);

        SaveSystem::Initialize(configs, path);
        const int32_t counter = SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex, -1);
        EXPECT_GE(counter, last) << "the file went back to an older document";
        EXPECT_EQ(SaveSystem::LoadStruct<GroupRecord>(SaveKeys::AgentGroups, kLevelOne),
                  Payload(counter));
        last = counter;
    }
    EXPECT_GT(last, 0) << "no writer ever finished a write";
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    SaveSystem::ResetState();
}

}  // namespace
