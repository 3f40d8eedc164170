/*
 * Feeds a level list with wrongly typed members to the JSON reader and checks that it neither
 * throws nor drops entries: what can't be read takes a default and is logged, while the valid
 * members beside it are kept.
 */
#include "game/agents/leveling/agent_leveling_data_set.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace {

using Json = Engine::Resources::Json;

TEST(AgentLevelingDataSetTest, MembersOfTheWrongTypeAreLoggedAndReadAsTheirDefaults) {
    const Json json = Json::parse(R"({"agentLevelingDataList":[
        {"levelingIndex":"0","name":5,"decoration":["Ring"],
         "coloringDataList":[7,{"coloringIndex":4294967296,"baseColor":true},
                             {"coloringIndex":2,"baseColor":"#FF0000"}]},
        3,
        {"levelingIndex":2,"name":"Polka Jelly","decoration":"Dots"}]})");
    Engine::Log::Capture log;
    Game::AgentLevelingDataSet set;
    ASSERT_NO_THROW(set = Game::AgentLevelingDataSet::FromJson(json));
    ASSERT_EQ(set.agentLevelingDataList.size(), 3u);
    const auto& first = set.agentLevelingDataList[0];
    EXPECT_EQ(first.levelingIndex, 0);
    EXPECT_EQ(first.name, "");
    EXPECT_EQ(first.decoration, Game::Art::JellyDecoration::Plain);
    ASSERT_EQ(first.coloringDataList.size(), 3u);
    EXPECT_EQ(first.coloringDataList[0].baseColor, Engine::Color::White());
    // 4294967296 is 2^32 and does not fit a 32-bit integer, so the index falls back to 1, the
    // entry's place in its list.
    EXPECT_EQ(first.coloringDataList[1].coloringIndex, 1);
    EXPECT_EQ(first.coloringDataList[2].coloringIndex, 2);
    // The bare 3 is not an object, yet it keeps its slot and gets its position as index, so the
    // entry after it stays at 2.
    EXPECT_EQ(set.agentLevelingDataList[1].levelingIndex, 1);
    EXPECT_EQ(set.agentLevelingDataList[2].name, "Polka Jelly");
    EXPECT_EQ(set.agentLevelingDataList[2].decoration, Game::Art::JellyDecoration::Dots);
    // levelingIndex, name, decoration, two baseColors, coloringIndex.
    EXPECT_GE(log.Errors().size(), 6u);
}

}  // namespace
