/*
 * Checks which benchmark scene numbers are recognised, how many coloured groups each stands for,
 * and that building is refused without a valid number or a game scene.
 */
#include "game/dev/benchmark_scenes.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/log.h"

namespace {

namespace BenchmarkScenes = Game::BenchmarkScenes;

TEST(BenchmarkScenesTest, EachSceneHasItsColouredGroupsAndOtherNumbersNameNone) {
    // From 450 to 950, each further 100 adds five groups. A number between two scenes, below them
    // or past the last gives no count.
    const std::pair<int, std::optional<int>> cases[] = {
        {450, 7},
        {550, 12},
        {650, 17},
        {750, 22},
        {850, 27},
        {950, 32},
        {500, std::nullopt},
        {0, std::nullopt},
        {-450, std::nullopt},
        {1050, std::nullopt},
    };
    for (const auto& [scene, colored] : cases) {
        EXPECT_EQ(BenchmarkScenes::ColoredGroupCount(scene), colored) << scene;
        EXPECT_EQ(BenchmarkScenes::IsScene(scene), colored.has_value()) << scene;
    }
    // Both builds are meant to fail, so the console is silenced around them.
    Engine::Log::SetConsoleEnabled(false);
    EXPECT_FALSE(BenchmarkScenes::Build(500)) << "not a scene";
    EXPECT_FALSE(BenchmarkScenes::Build(450)) << "no game scene to build it in";
    Engine::Log::SetConsoleEnabled(true);
}

}  // namespace
