/*
 * Runs the stored group list of a level against the real save system, using a temporary file per
 * test. Some tests change groups through AgentGroupSave, others write an AgentGroupSaveData
 * straight to the save system and let Sanitize repair it. Either way, a further AgentGroupSave
 * built on the same level and variant shows what was really stored, since it shares nothing with
 * the first object but the save system.
 */
#include "game/agents/groups/agent_group_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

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
    // The random suffix keeps test runs that overlap from sharing one save file.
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
        // The save system is static, so its state would otherwise carry over into the next test.
        SaveSystem::ResetState();
        std::error_code ec;
        fs::remove(file, ec);
    }
};

TEST_F(AgentGroupSaveTest, ANewLevelStartsWithOneGroupOfColourZeroAndChangesAreKeptPerLevel) {
    AgentGroupSave level1(1, "Main", 20);
    // The fields are id, leveling index, colouring index and jelly count, so the new level holds
    // group 0 with the 20 jellies given to the constructor.
    EXPECT_EQ(level1.GetAgentGroupDataList(), (std::vector<AgentGroupData>{{0, 0, 0, 20}}));
    level1.Add({42, 1, -1, 30});
    level1.Update({0, 0, 0, 19});
    level1.Remove(0);

    // Nothing is saved explicitly before this second object is built, so Add, Update and Remove
    // must each have reached the store themselves. The starting group must not come back either,
    // although group 0 is gone.
    AgentGroupSave again(1, "Main", 20);
    EXPECT_EQ(again.GetAgentGroupDataList(), (std::vector<AgentGroupData>{{42, 1, -1, 30}}));
    AgentGroupSave level2(2, "Main", 25);
    EXPECT_EQ(level2.GetAgentGroupDataList(), (std::vector<AgentGroupData>{{0, 0, 0, 25}}));
}

TEST_F(AgentGroupSaveTest, MismatchedRecordsAreLoggedAndIgnored) {
    AgentGroupSave save(1, "Main", 20);
    // Capturing begins after construction, so the log holds only what the three mismatched calls
    // report.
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

namespace {

using Game::AgentGroupLimits;
using Game::AgentGroupSaveData;

// Records out of range are dropped or clamped before a single jelly is made of them, with one
// warning for the lot, and what is left is stored.
TEST_F(AgentGroupSaveTest, RecordsOutOfRangeAreDroppedOrClampedAtLoadWithOneMessage) {
    // Three leveling indices of 10, 20 and 40 jellies; colours 0 to 4; a tray that shows 100.
    const AgentGroupLimits limits{4, {10, 20, 40}, 100};
    // An empty restored value means the record is dropped. For example, 2'000'000'000 jellies at
    // leveling index 0 are clamped to that level's 10, while a count of 0 or -20 removes the
    // group.
    const struct Case {
        const char* name;
        AgentGroupData stored;
        std::optional<AgentGroupData> restored;
    } cases[] = {
        {"valid", {1, 0, 3, 10}, AgentGroupData{1, 0, 3, 10}},
        {"two billion jellies", {2, 0, 1, 2'000'000'000}, AgentGroupData{2, 0, 1, 10}},
        {"level 999, colour 999", {3, 999, 999, 5}, std::nullopt},
        {"negative level", {4, -1, 0, 5}, std::nullopt},
        {"colour 999 of level 0", {5, 0, 999, 10}, AgentGroupData{5, 0, 4, 10}},
        {"negative colour of level 0", {6, 0, -7, 10}, AgentGroupData{6, 0, 0, 10}},
        {"a colour on a level without colours", {7, 2, 3, 40}, AgentGroupData{7, 2, -1, 40}},
        {"no jellies", {8, 1, -1, 0}, std::nullopt},
        {"negative jellies", {9, 1, -1, -20}, std::nullopt},
        {"an id other than its key", {77, 1, -1, 20}, AgentGroupData{10, 1, -1, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AgentGroupSaveData data;
        // Only the last case stores a record under a foreign key: id 77 under key 10. The key
        // wins, and the record comes back with id 10.
        const int32_t key = c.name == std::string("an id other than its key") ? 10 : c.stored.id;
        data.groupMap.Add(key, c.stored);
        SaveSystem::Save(SaveKeys::AgentGroups, data, KelvraCore::Save::SaveParams(1, "Main"));
        AgentGroupSave save(1, "Main", 10);
        Engine::Log::Capture log;
        const int changed = save.Sanitize(limits);
        const std::vector<AgentGroupData> expected =
            c.restored ? std::vector{*c.restored} : std::vector<AgentGroupData>{};
        EXPECT_EQ(save.GetAgentGroupDataList(), expected);
        // A clamped record and a dropped one both count as one change; only the valid case,
        // restored exactly as stored, gives 0 and logs nothing.
        EXPECT_EQ(changed, c.restored == std::optional(c.stored) ? 0 : 1);
        EXPECT_EQ(log.Lines().size(), changed ? 1u : 0u);
        // For dropped records this also proves that an emptied level stays empty on the next load
        // instead of getting a new starting group.
        EXPECT_EQ(AgentGroupSave(1, "Main", 10).GetAgentGroupDataList(), expected)
            << "the result is stored";
    }
}

TEST_F(AgentGroupSaveTest, TheTrayNeverRestoresMoreThanItShows) {
    AgentGroupSaveData data;
    for (int32_t id = 0; id < 400; ++id) data.groupMap.Add(id, AgentGroupData{id, 0, 0, 10});
    SaveSystem::Save(SaveKeys::AgentGroups, data, KelvraCore::Save::SaveParams(1, "Main"));
    AgentGroupSave save(1, "Main", 10);
    Engine::Log::Capture log;
    // Groups are kept whole: 12 groups of 10 make 120 jellies, and a thirteenth would make 130,
    // over the limit of 125. That leaves 400 - 12 = 388 dropped.
    EXPECT_EQ(save.Sanitize({4, {10, 20}, 125}), 388);
    const auto kept = save.GetAgentGroupDataList();
    ASSERT_EQ(kept.size(), 12u);
    EXPECT_EQ(kept.front().id, 0);  // the first ones in their stored order
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
