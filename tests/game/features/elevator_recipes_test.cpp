#include "game/features/elevator/elevator_recipes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace {

namespace fs = std::filesystem;
using Game::Features::ElevatorFeatureRecipe;
using Game::Features::ElevatorRecipes;
using Game::Features::FeatureRecipeList;

// A jelly level's worth as the player feels it: what a group of it sells for doubles each level.
double Worth(const FeatureRecipeList& pieces) {
    double worth = 0.0;
    for (const auto& p : pieces) worth += std::ldexp(1.0, p.levelingIndex) * p.count;
    return worth;
}

// Jellies a list puts on the tray or takes off it, with level 2's populations (20, 30, 40 ...).
int Jellies(const FeatureRecipeList& pieces) {
    int jellies = 0;
    for (const auto& p : pieces) jellies += (20 + 10 * p.levelingIndex) * p.count;
    return jellies;
}

// What makes a good first hour on level 2: the first ride (seconds into the level) asks for
// basic groups only, at most two; the first rides free at least the room their gifts take, so
// the gifts fit the small tray of the start; wishes ask for 1 to 4 groups of levels a new
// player reaches (up to 3); there are both basic and higher wishes; every ride gives something,
// the video gifts clearly more than the free ones; every list fits the pop-up's rows.
void ExpectAGoodFirstHour(const std::vector<ElevatorFeatureRecipe>& recipes) {
    ASSERT_GE(recipes.size(), 5u);
    for (const auto& wish : recipes[0].wishList) EXPECT_EQ(wish.levelingIndex, 0);
    EXPECT_LE(recipes[0].wishList.front().count, 2);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_LE(Jellies(recipes[i].claimGiftList), Jellies(recipes[i].wishList)) << i;
        EXPECT_LE(Jellies(recipes[i].rewardedGiftList), Jellies(recipes[i].wishList)) << i;
    }
    bool basic = false, higher = false;
    for (size_t i = 0; i < recipes.size(); ++i) {
        const auto& r = recipes[i];
        ASSERT_FALSE(r.wishList.empty()) << "recipe " << i;
        for (const auto& wish : r.wishList) {
            EXPECT_GE(wish.count, 1) << "recipe " << i;
            EXPECT_LE(wish.count, 4) << "recipe " << i;
            EXPECT_GE(wish.levelingIndex, 0) << "recipe " << i;
            EXPECT_LE(wish.levelingIndex, 3) << "recipe " << i;
            (wish.levelingIndex == 0 ? basic : higher) = true;
        }
        EXPECT_GT(Worth(r.claimGiftList), 0.0) << "recipe " << i;
        EXPECT_GE(Worth(r.rewardedGiftList), 2.0 * Worth(r.claimGiftList)) << "recipe " << i;
        EXPECT_LE(r.claimGiftList.size(), 5u);
        EXPECT_LE(r.rewardedGiftList.size(), 5u);
    }
    EXPECT_TRUE(basic);
    EXPECT_TRUE(higher);
}

TEST(ElevatorRecipesTest, TheShippedAndTheBuiltInRidesMakeAGoodFirstHour) {
    Engine::Log::SetConsoleEnabled(false);
    const auto shipped = ElevatorRecipes::Load(Engine::Resources());
    Engine::Log::SetConsoleEnabled(true);
    ExpectAGoodFirstHour(shipped);
    ExpectAGoodFirstHour(ElevatorRecipes::BuiltIn());
    EXPECT_NE(shipped, ElevatorRecipes::BuiltIn()) << "the asset was read, not the fallback";
}

TEST(ElevatorRecipesTest, DamagedRidesAreLeftOutAndNothingUsableFallsBackToTheBuiltInOnes) {
    Engine::Log::SetConsoleEnabled(false);
    auto read = [](const char* text) {
        return ElevatorRecipes::FromJson(*Engine::Json::Parse(text), "test");
    };
    const ElevatorFeatureRecipe good{{{1, 2}}, {{2, 1}}, {}};
    EXPECT_EQ(read(R"({"recipes":[{"wishList":[{"levelingIndex":1,"count":2}],
                                    "claimGiftList":[{"levelingIndex":2,"count":1}]}]})"),
              std::vector{good});
    // One usable ride among damaged ones: no wish, an empty wish list, a wish of no group, a
    // negative level, a count that is text, a gift list that is not a list, not an object.
    EXPECT_EQ(read(R"({"recipes":[{"claimGiftList":[]},
                                   {"wishList":[]},
                                   {"wishList":[{"levelingIndex":0,"count":0}]},
                                   {"wishList":[{"levelingIndex":-1,"count":1}]},
                                   {"wishList":[{"levelingIndex":0,"count":"2"}]},
                                   {"wishList":[{"levelingIndex":0,"count":1}],"rewardedGiftList":3},
                                   7,
                                   {"wishList":[{"levelingIndex":1,"count":2}],
                                    "claimGiftList":[{"levelingIndex":2,"count":1}]}]})"),
              std::vector{good});
    for (const char* hopeless :
         {R"([1,2])", R"({"recipes":{}})", R"({"rides":[]})", R"({"recipes":[]})",
          R"({"recipes":[{"wishList":[{"count":1}]}]})"})
        EXPECT_EQ(read(hopeless), ElevatorRecipes::BuiltIn()) << hopeless;
    Engine::Log::SetConsoleEnabled(true);
}

TEST(ElevatorRecipesTest, AMissingOrUnreadableAssetGivesTheBuiltInRides) {
    const fs::path dir =
        fs::temp_directory_path() / ("jm-recipes-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir / "_Kelvra/Features");
    const Engine::Resources resources(dir.string());
    Engine::Log::SetConsoleEnabled(false);
    EXPECT_EQ(ElevatorRecipes::Load(resources), ElevatorRecipes::BuiltIn());
    std::ofstream(dir / "_Kelvra/Features/ElevatorRecipes.json") << "{\"recipes\": [ {";
    EXPECT_EQ(ElevatorRecipes::Load(resources), ElevatorRecipes::BuiltIn());
    Engine::Log::SetConsoleEnabled(true);
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace
