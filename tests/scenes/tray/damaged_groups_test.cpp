// A save whose group records hold absurd values starts a playable level: what cannot be shown is
// dropped or clamped once, with one message, before a single jelly is made.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "core/save/save_config.h"
#include "core/save/save_system.h"
#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/groups/agent_group_save.h"
#include "platform/engine/log.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using Game::AgentGroupData;
using Game::AgentGroupManager;
using KelvraCore::Save::SaveSystem;

struct TempDir {
    fs::path path =
        fs::temp_directory_path() / ("jm-damaged-groups-" + std::to_string(std::random_device{}()));
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// The first level's group records replaced in the save file, as an editor or a damaged disk
// would leave them.
void PutGroups(const fs::path& dataDir, const Game::AgentGroupSaveData& groups) {
    HeadlessGame writer(1, "{}", dataDir);
    SaveSystem::Initialize(KelvraCore::Save::SaveConfig::LoadAll(writer.runtime().resources()),
                           (dataDir / KelvraCore::Save::SaveConstants::FILE_NAME).string());
    SaveSystem::Save(Game::AgentGroupSave::SAVE_KEY, groups,
                     KelvraCore::Save::SaveParams(1, AgentGroupManager::VARIANT_KEY));
    ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());
}

TEST(DamagedGroupsTest, AbsurdGroupRecordsAreDroppedOrClampedOnceAndTheLevelPlays) {
    TempDir dir;
    Game::AgentGroupSaveData groups;
    groups.groupMap.Add(1, AgentGroupData{1, 0, 0, 2'000'000'000});
    groups.groupMap.Add(2, AgentGroupData{2, 999, 999, 30});
    groups.groupMap.Add(3, AgentGroupData{3, 0, 999, 20});
    for (int32_t id = 10; id < 400; ++id) groups.groupMap.Add(id, AgentGroupData{id, 0, 1, 20});
    PutGroups(dir.path, groups);

    Engine::Log::Capture log;
    HeadlessGame game(1, "{}", dir.path);
    ASSERT_TRUE(game.StartLevel());
    game.Step(60 * 10);  // ten seconds of play

    auto* manager = AgentGroupManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_GT(manager->groupCount, 0);
    EXPECT_LE(manager->AgentCount(), manager->ShowLimit() + 20);
    for (Game::AgentGroup* group : manager->Groups()) {
        EXPECT_GE(group->LevelingIndex, 0);
        EXPECT_LT(group->LevelingIndex, 999);
        EXPECT_LT(group->ColoringIndex, 999);
    }
    int groupMessages = 0;
    for (const auto& line : log.Lines())
        if (line.text.find("AgentGroupSave") != std::string::npos) ++groupMessages;
    EXPECT_EQ(groupMessages, 1);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
