#include <gtest/gtest.h>

#include "core/value_tables/value_table_system.h"
#include "platform/engine/log.h"
#include "support/headless_game.h"

namespace {

using KelvraCore::ValueTables::ValueTableKeys;
using KelvraCore::ValueTables::ValueTableSystem;

// The game's start-up loads the shipped tables and they still answer once the loading scene has
// refreshed them and the game scene runs.
TEST(ValueTablesBootTest, ShippedTablesAnswerInTheGameScene) {
    Engine::Log::Capture capture;
    HeadlessGame game;
    game.Boot();
    ASSERT_TRUE(game.StepUntil([&] { return game.InGameScene(); }, 200));
    EXPECT_EQ(ValueTableSystem::TableCount(), 4);
    // The example ease graph: 100 to 5000 in whole numbers.
    EXPECT_EQ(ValueTableSystem::GetValue(static_cast<ValueTableKeys>(1), 0), 100.0);
    EXPECT_EQ(ValueTableSystem::GetValue(static_cast<ValueTableKeys>(1), 19), 5000.0);
    for (const auto& line : capture.Lines())
        EXPECT_EQ(line.text.find("ValueTableSystem"), std::string::npos) << line.text;
}

}  // namespace
