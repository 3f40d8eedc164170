/*
 * Checks how the layouts of the play area and the sell area are read from JSON when some of it is
 * unusable. A value that cannot be used leaves its default in place and logs one error, which
 * names the asset and the member. The tests capture the log around each read, count the errors and
 * compare the result with a default-built layout. For the play area they also check that reading
 * goes on after a bad member, and that an asset which is no object gives the built-in layout.
 */
#include "game/economy/area/play_area_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "game/economy/selling/sell_area_settings.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace {

using Json = Engine::Resources::Json;

// Every error names the asset and the member, so a broken layout can be found and mended.
void ExpectErrorsNaming(const Engine::Log::Capture& log, size_t count, const std::string& path,
                        const std::string& member) {
    const auto errors = log.Errors();
    // A wrong count ends this helper alone; the caller still goes on to compare the values.
    ASSERT_EQ(errors.size(), count);
    for (const auto& error : errors) {
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(member), std::string::npos) << error;
    }
}

// A member of the wrong shape keeps its default with one error; the members after it are still
// read.
TEST(PlayAreaSettingsTest, AMemberOfTheWrongShapeKeepsItsDefaultAndTheRestIsRead) {
    const Game::PlayAreaSettings defaults;
    struct Case {
        const char* member;
        const char* json;
    };
    // Each case pairs one bad member with a good one, whose value shows that reading went on. The
    // bad ones are text, a list where a number belongs, a fraction for a whole number, a list for
    // bounds, and 1e300, which is past the range of a float.
    const Case cases[] = {
        {"colliderThickness", R"({"colliderThickness": "thick", "trayOrder": 7})"},
        {"trayMargin", R"({"trayMargin": [0.5], "trayOrder": 7})"},
        {"trayOrder", R"({"trayOrder": 7.5, "particleLeftPoint": [1, 2]})"},
        {"playAreaBounds.center", R"({"playAreaBounds": {"center": ["a", 1]}, "trayOrder": 7})"},
        {"spawnAreaBounds", R"({"spawnAreaBounds": [0, 9, 0], "trayOrder": 7})"},
        {"particleRightPoint", R"({"particleRightPoint": [1e300, 0], "trayOrder": 7})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Created anew for each case and before the read, so it holds that read's errors and no
        // others.
        Engine::Log::Capture log;
        const auto s = Game::PlayAreaSettings::FromJson(Json::parse(c.json), "Test/PlayArea");
        ExpectErrorsNaming(log, 1, "Test/PlayArea", c.member);
        // Members the text does not mention keep their defaults too, so the same checks hold for
        // each case.
        EXPECT_EQ(s.colliderThickness, defaults.colliderThickness);
        EXPECT_EQ(s.trayMargin, defaults.trayMargin);
        EXPECT_EQ(s.playAreaBounds.center, defaults.playAreaBounds.center);
        EXPECT_EQ(s.spawnAreaBounds.center, defaults.spawnAreaBounds.center);
        EXPECT_EQ(s.particleRightPoint, defaults.particleRightPoint);
        // Here trayOrder is the bad member, so the good one is a point. It has two numbers, and
        // the third coordinate is expected to be 0.
        if (std::string(c.member) == "trayOrder")
            EXPECT_EQ(s.particleLeftPoint, (Engine::Vector3{1.f, 2.f, 0.f}));
        else
            EXPECT_EQ(s.trayOrder, 7);
    }
}

TEST(PlayAreaSettingsTest, AnAssetThatIsNotAnObjectGivesTheBuiltInLayout) {
    // A list, a text and a number are valid JSON, so parsing succeeds and it is FromJson that must
    // turn them down.
    for (const char* json : {"[1, 2, 3]", "\"PlayArea\"", "12"}) {
        SCOPED_TRACE(json);
        Engine::Log::Capture log;
        const auto s = Game::PlayAreaSettings::FromJson(Json::parse(json), "Test/PlayArea");
        // There is no member to name here, so the message itself is looked for instead.
        ExpectErrorsNaming(log, 1, "Test/PlayArea", "not a JSON object");
        EXPECT_EQ(s.playAreaBounds.extents, Game::PlayAreaSettings{}.playAreaBounds.extents);
    }
}

// Numbers the sell area cannot use (a fraction of a jelly, an infinite radius or position) keep
// their defaults with an error naming the asset, as text in their place does.
TEST(SellAreaSettingsTest, NumbersTheAreaCannotUseKeepTheirDefaultsWithTheAssetNamed) {
    const Game::SellAreaSettings defaults;
    struct Case {
        const char* member;
        const char* json;
    };
    // 2.5 is not a whole count, 1e300 would become infinite as a float, and 3000000000 is past
    // 2147483647, the largest 32-bit int. The last case gives a point as an object holding x
    // alone.
    const Case cases[] = {
        {"minAgentCount", R"({"minAgentCount": 2.5})"},
        {"sellAreaRadius", R"({"sellAreaRadius": 1e300})"},
        {"position", R"({"position": [1e300, 2]})"},
        {"circleOrder", R"({"circleOrder": 3000000000})"},
        {"tipPoint", R"({"tipPoint": {"x": 1}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Engine::Log::Capture log;
        const auto s = Game::SellAreaSettings::FromJson(Json::parse(c.json), "Test/SellArea");
        ExpectErrorsNaming(log, 1, "Test/SellArea", c.member);
        // The members are compared in each case, so a bad value that spilled into another member
        // would be caught as well.
        EXPECT_EQ(s.minAgentCount, defaults.minAgentCount);
        EXPECT_EQ(s.sellAreaRadius, defaults.sellAreaRadius);
        EXPECT_EQ(s.position, defaults.position);
        EXPECT_EQ(s.circleOrder, defaults.circleOrder);
        EXPECT_EQ(s.tipPoint, defaults.tipPoint);
    }
}

}  // namespace
