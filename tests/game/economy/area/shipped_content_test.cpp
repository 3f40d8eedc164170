/*
 * Loads the shipped levels, the camera table and the play area layout through the game's own
 * loaders and checks them as data, so a bad asset edit fails here and not in play. Levels and
 * layout are parsed under a log capture, which turns a value the loader complains about into a
 * failure even when parsing goes on. The ordering checks then compare each table entry with the
 * one before it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/remote/remote_manager.h"
#include "game/agents/leveling/agent_leveling_data_set.h"
#include "game/art/jelly_look.h"
#include "game/economy/area/area_expanding_data_set.h"
#include "game/economy/area/camera_manager.h"
#include "game/economy/area/play_area_settings.h"
#include "platform/engine/log.h"
#include "platform/engine/resources.h"
#include "platform/json/json.h"

namespace {

// What every shipped level must offer for the play area, the camera and the jellies to work.
TEST(ShippedContent, EveryLevelHasTenNamedJellyLevelsColoursAndGrowingSteps) {
    Engine::Resources resources;
    const auto levels = resources.LoadAllData("_Kelvra/Levels");
    ASSERT_GE(levels.size(), 3u);
    // The expansion prices come from the remote settings, not from a level, so one count serves
    // every level in the loop.
    const size_t prices = KelvraCore::Remote::RemoteManager::GetAreaExpandCosts().size();
    for (const auto& [path, asset] : levels) {
        SCOPED_TRACE(path);
        // A fresh capture for each level, opened before parsing, so an error is charged to the
        // level named in the trace.
        Engine::Log::Capture log;
        const auto jellies = Game::AgentLevelingDataSet::FromJson(asset["agentLevelingDataSet"]);
        const auto steps = Game::AreaExpandingDataSet::FromJson(asset["areaExpandingDataSet"]);
        EXPECT_TRUE(log.Errors().empty());

        // An assertion, because the loop below indexes entries 0 to 9 and a shorter list would be
        // read past its end.
        ASSERT_EQ(jellies.MaxLevelingIndex(), 9);
        // Sets drop duplicates, so a size of 10 after ten insertions proves that no two levels
        // share a name or a decoration.
        std::set<std::string> names, decorations, firstColours;
        for (int l = 0; l <= 9; ++l) {
            const auto& level = jellies.agentLevelingDataList[static_cast<size_t>(l)];
            EXPECT_EQ(level.levelingIndex, l);
            EXPECT_FALSE(level.name.empty());
            names.insert(level.name);
            decorations.insert(std::string(Game::Art::DecorationName(level.decoration)));
            EXPECT_GE(jellies.GetColorCount(l), 1);
        }
        EXPECT_EQ(names.size(), 10u);
        EXPECT_EQ(decorations.size(), 10u);
        // Enough colours to grow into; the first level brings fewer of them, so its trays keep
        // up with the colours its sales unlock.
        ASSERT_GE(jellies.GetColorCount(0), 5);
        // Colours are compared by their hex text, so two base colours that give the same text
        // count as a repeat.
        for (const auto& c : jellies.agentLevelingDataList[0].coloringDataList)
            firstColours.insert(Game::Art::ToHex(c.baseColor));
        EXPECT_EQ(firstColours.size(), jellies.agentLevelingDataList[0].coloringDataList.size());

        ASSERT_EQ(steps.LevelCount(), 8);
        // Each step needs a price: 8 steps with 7 prices fail, while spare prices are allowed.
        EXPECT_LE(static_cast<size_t>(steps.LevelCount()), prices);
        for (int s = 1; s < steps.LevelCount(); ++s)
            EXPECT_GT(steps.areaExpandingValues[s].agentCountLimit,
                      steps.areaExpandingValues[s - 1].agentCountLimit);
    }
}

TEST(ShippedContent, TheCameraTableAndThePlayAreaLayoutLoad) {
    Engine::Resources resources;
    const auto table = Game::CameraManager::LoadMeshData(resources);
    ASSERT_GE(table.size(), 2u);
    // The view size must strictly grow from entry to entry, but mesh detail and texture size may
    // stay the same between neighbours.
    for (size_t i = 1; i < table.size(); ++i) {
        EXPECT_GT(table[i].orthographicSize, table[i - 1].orthographicSize);
        EXPECT_GE(table[i].mesh.detailLevel, table[i - 1].mesh.detailLevel);
        EXPECT_LE(table[i].mesh.texturePixels, table[i - 1].mesh.texturePixels);
    }
    Engine::Log::Capture log;
    const auto layout = Game::PlayAreaSettings::Load(resources);
    EXPECT_TRUE(log.Errors().empty());
    // New groups appear inside the tray, under its lid, and settle below where they appear.
    const auto& spawn = layout.spawnAreaBounds;
    const auto& play = layout.playAreaBounds;
    // Containment is inclusive here, so the spawn area may share edges with the play area; the
    // activation point further down must lie strictly between its two heights.
    EXPECT_GE(spawn.min().x, play.min().x);
    EXPECT_LE(spawn.max().x, play.max().x);
    EXPECT_GE(spawn.min().y, play.min().y);
    EXPECT_LE(spawn.max().y, play.max().y);
    EXPECT_GT(layout.agentGroupsActivatePoint.y, play.min().y);
    EXPECT_LT(layout.agentGroupsActivatePoint.y, spawn.max().y);
    EXPECT_GT(layout.colliderThickness, 0.f);
}

}  // namespace
