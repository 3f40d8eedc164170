#include "game/agents/groups/agent_group_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "core/save/save_system.h"
#include "platform/engine/log.h"

namespace {

namespace fs = std::filesystem;
using Game::AgentGroupData;
using Game::AgentGroupSave;
using KelvraCore::Save::SaveConfig;
using KelvraCore::Save::SaveDataType;
using KelvraCore::Save::SaveKeys;
using KelvraCore::Save::SaveSystem;

class AgentGroupSaveTest : public testing::Test {
protected:
    fs::path file =
        fs::temp_directory_path() / ("jm-groups-" + std::to_string(std::random_device{}()));
    void SetUp() override {
        SaveConfig groups;
        groups.key = SaveKeys::AgentGroups;
        groups.dataType = SaveDataType::Struct;
        groups.useLevels = groups.useVariants = true;
        SaveSystem::Initialize({groups}, file.string());
    }
    void TearDown() override {
        SaveSystem::ResetState();
        std::error_code ec;
        fs::remove(file, ec);
    }
};

TEST_F(AgentGroupSaveTest, ANewLevelStartsWithOneGroupOfColourZeroAndChangesAreKeptPerLevel) {
    AgentGroupSave level1(1, "Main", 20);
    EXPECT_EQ(level1.GetAgentGroupDataList(), (std::vector<AgentGroupData>{{0, 0, 0, 20}}));
    level1.Add({42, 1, -1, 30});
    level1.Update({0, 0, 0, 19});
    level1.Remove(0);

    AgentGroupSave again(1, "Main", 20);
    EXPECT_EQ(again.GetAgentGroupDataList(), (std::vector<AgentGroupData>{{42, 1, -1, 30}}));
    AgentGroupSave level2(2, "Main", 25);
    EXPECT_EQ(level2.GetAgentGroupDataList(), (std::vector<AgentGroupData>{{0, 0, 0, 25}}));
}

TEST_F(AgentGroupSaveTest, MismatchedRecordsAreLoggedAndIgnored) {
    AgentGroupSave save(1, "Main", 20);
    Engine::Log::Capture log;
    save.Add({0, 0, 0, 20});
    save.Update({7, 0, 0, 20});
    save.Remove(7);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                "AgentGroupSave.Add: groupMap already contains key: 0",
                                "AgentGroupSave.Update: groupMap does not contain key: 7",
                                "AgentGroupSave.Remove: groupMap does not contain key: 7"}));
    EXPECT_EQ(save.GetAgentGroupDataList().size(), 1u);
}

}  // namespace
