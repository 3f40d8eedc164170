#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/features/box_with_stick/box_with_stick_feature.h"
#include "game/features/box_with_stick/box_with_stick_recipes.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace {

namespace fs = std::filesystem;
using Game::Features::BoxWithStickFeature;
using Game::Features::BoxWithStickFeatureGiftRecipe;
using Game::Features::BoxWithStickRecipes;
using Game::Features::FeatureRecipeList;

constexpr float MIN = 3.75f;

TEST(BoxWithStickRulesTest, EachSoldJellyPullsTheStickAndTimePullsItBackWithinItsEnds) {
    // 0.75 x population x 0.04: a group of 30 jellies adds 0.9.
    EXPECT_NEAR(BoxWithStickFeature::GrownLength(MIN, 0.75f, 30, MIN), MIN + 0.9f, 1e-5f);
    EXPECT_NEAR(BoxWithStickFeature::GrownLength(5.f, 1.5f, 20, MIN), 6.2f, 1e-5f);
    EXPECT_FLOAT_EQ(BoxWithStickFeature::GrownLength(11.5f, 0.75f, 110, MIN), 11.75f);
    EXPECT_FLOAT_EQ(BoxWithStickFeature::GrownLength(MIN, 0.f, 30, MIN), MIN);

    EXPECT_NEAR(BoxWithStickFeature::RetractedLength(8.f, 1.f, 1.f, MIN), 7.9f, 1e-5f);
    EXPECT_NEAR(BoxWithStickFeature::RetractedLength(8.f, 0.5f, 2.f, MIN), 7.9f, 1e-5f);
    EXPECT_FLOAT_EQ(BoxWithStickFeature::RetractedLength(3.8f, 1.f, 1.f, MIN), MIN);
    // A length above the top (a remote minimum that high) is brought back to it.
    EXPECT_FLOAT_EQ(BoxWithStickFeature::RetractedLength(20.f, 0.f, 1.f, MIN), 11.75f);
}

TEST(BoxWithStickRulesTest, TheSwingAngleFollowsTheFingerAroundThePivotWithinItsLimits) {
    const Engine::Vector2 pivot{-5.f, 12.f};
    auto at = [&](float degrees) {
        const float a = degrees * 3.14159265f / 180.f;
        return Engine::Vector2{pivot.x + 6.f * std::sin(a), pivot.y - 6.f * std::cos(a)};
    };
    struct Case {
        Engine::Vector2 target;
        float angle;
    };
    for (const Case& c :
         {Case{at(0.f), 0.f}, Case{at(30.f), 30.f}, Case{at(72.f), 72.f}, Case{at(75.f), 75.f},
          Case{at(89.f), 75.f}, Case{at(-3.f), -3.f}, Case{at(-40.f), -5.f}})
        EXPECT_NEAR(BoxWithStickFeature::SwingAngle(pivot, c.target), c.angle, 1e-3f)
            << c.target.x << ", " << c.target.y;
}

TEST(BoxWithStickRulesTest, TheChestOpensOnlyFarEnoughAndLongEnough) {
    EXPECT_FALSE(BoxWithStickFeature::OpensAt(72.f, 10.5f));
    EXPECT_TRUE(BoxWithStickFeature::OpensAt(72.f, 10.8f));
    EXPECT_TRUE(BoxWithStickFeature::OpensAt(70.f, 10.75f));
    EXPECT_FALSE(BoxWithStickFeature::OpensAt(69.9f, 11.75f));
}

// What a group is worth as the player feels it: its sale price doubles each level.
double Worth(const FeatureRecipeList& pieces) {
    double worth = 0.0;
    for (const auto& p : pieces) worth += std::ldexp(1.0, p.levelingIndex) * p.count;
    return worth;
}

// A chest takes a run of sales to open: the free gift is at least a level-2 group's worth, the
// video's at least twice the free one; levels stay within what level 3 reaches early (up to 5);
// every list fits the pop-up's rows.
void ExpectWorthTheEffort(const std::vector<BoxWithStickFeatureGiftRecipe>& recipes) {
    ASSERT_GE(recipes.size(), 3u);
    for (size_t i = 0; i < recipes.size(); ++i) {
        const auto& r = recipes[i];
        EXPECT_GE(Worth(r.claimGiftList), 4.0) << "chest " << i;
        EXPECT_GE(Worth(r.rewardedGiftList), 2.0 * Worth(r.claimGiftList)) << "chest " << i;
        for (const auto* list : {&r.claimGiftList, &r.rewardedGiftList}) {
            EXPECT_LE(list->size(), 5u) << "chest " << i;
            for (const auto& piece : *list) EXPECT_LE(piece.levelingIndex, 5) << "chest " << i;
        }
    }
}

TEST(BoxWithStickRecipesTest, TheShippedAndTheBuiltInChestsAreWorthTheEffort) {
    Engine::Log::SetConsoleEnabled(false);
    const auto shipped = BoxWithStickRecipes::Load(Engine::Resources());
    Engine::Log::SetConsoleEnabled(true);
    ExpectWorthTheEffort(shipped);
    ExpectWorthTheEffort(BoxWithStickRecipes::BuiltIn());
    EXPECT_NE(shipped, BoxWithStickRecipes::BuiltIn()) << "the asset was read, not the fallback";
}

TEST(BoxWithStickRecipesTest, DamagedChestsAreLeftOutAndNothingUsableFallsBackToTheBuiltInOnes) {
    Engine::Log::SetConsoleEnabled(false);
    auto read = [](const char* text) {
        return BoxWithStickRecipes::FromJson(*Engine::Json::Parse(text), "test");
    };
    const BoxWithStickFeatureGiftRecipe good{{{2, 1}}, {}};
    // One usable chest among damaged ones: empty, giving only zero groups, a negative level, a
    // count that is text, a list that is not a list, not an object.
    EXPECT_EQ(read(R"({"recipes":[{},
                                   {"claimGiftList":[{"levelingIndex":1,"count":0}]},
                                   {"claimGiftList":[{"levelingIndex":-1,"count":1}]},
                                   {"rewardedGiftList":[{"levelingIndex":0,"count":"2"}]},
                                   {"claimGiftList":[{"levelingIndex":2,"count":1}],
                                    "rewardedGiftList":3},
                                   7,
                                   {"claimGiftList":[{"levelingIndex":2,"count":1}]}]})"),
              std::vector{good});
    for (const char* hopeless : {R"([1,2])", R"({"recipes":{}})", R"({"chests":[]})",
                                 R"({"recipes":[]})", R"({"recipes":[{"claimGiftList":[{}]}]})"})
        EXPECT_EQ(read(hopeless), BoxWithStickRecipes::BuiltIn()) << hopeless;

    const fs::path dir =
        fs::temp_directory_path() / ("jm-chests-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "_Kelvra/Features");
    const Engine::Resources resources(dir.string());
    EXPECT_EQ(BoxWithStickRecipes::Load(resources), BoxWithStickRecipes::BuiltIn());
    std::ofstream(dir / "_Kelvra/Features/BoxWithStickRecipes.json") << "{\"recipes\": [ {";
    EXPECT_EQ(BoxWithStickRecipes::Load(resources), BoxWithStickRecipes::BuiltIn());
    Engine::Log::SetConsoleEnabled(true);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
