#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "e2e/game_binary.h"
#include "e2e/game_files.h"
#include "e2e/save_maker.h"

namespace {

using E2E::RunGame;
using E2E::TempDir;

constexpr int kTutorialKey = 5;

bool MarkedCompleted(const std::optional<std::string>& record, const std::string& key) {
    if (!record) return false;
    const auto json = E2E::Json::parse(*record, nullptr, false);
    if (json.is_discarded()) return false;
    const auto& keys = json["completedTutorials"]["keys"];
    const auto& values = json["completedTutorials"]["values"];
    for (size_t i = 0; i < keys.size() && i < values.size(); ++i)
        if (keys[i] == key) return values[i] == true;
    return false;
}

// A player on level 1 whose area is fully grown: the expand lesson is recorded at once, and the
// built-in player, following the hand, goes through buying, merging and selling within a minute.
// In creative mode no lesson starts and nothing is recorded.
TEST(TutorialsRunTest, TheLessonsAreRecordedForTheLevelAndNotInCreativeMode) {
    for (const bool creative : {false, true}) {
        SCOPED_TRACE(creative ? "creative" : "player");
        TempDir dir;
        E2E::WriteSave(dir / "D/Drovak_KelvraGames", E2E::LevelSave(0, 100.0, 999));
        std::ofstream(dir / "remote.json")
            << (creative ? R"({"creative_menu_params":{"enabled":true}})" : "{}");
        auto run = RunGame({"--headless", "--autoplay", "--seed", "2", "--seconds", "60",
                            "--data-dir", dir / "D", "--remote-config", dir / "remote.json"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const auto record = E2E::SavedValue(dir / "D/Drovak_KelvraGames", kTutorialKey);
        if (creative) {
            EXPECT_FALSE(record && MarkedCompleted(record, "ExpandAreaTutorial")) << *record;
            EXPECT_FALSE(record && MarkedCompleted(record, "BuyMergeSellTutorial")) << *record;
        } else {
            ASSERT_TRUE(record);
            EXPECT_TRUE(MarkedCompleted(record, "ExpandAreaTutorial")) << *record;
            EXPECT_TRUE(MarkedCompleted(record, "BuyMergeSellTutorial")) << *record;
        }
    }
}

}  // namespace
