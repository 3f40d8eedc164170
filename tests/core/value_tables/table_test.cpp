#include "core/value_tables/table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/engine/log.h"
#include "platform/json/json.h"

namespace {

using namespace KelvraCore::ValueTables;

// The table text of a new asset, switched to the given type.
std::string NewAssetText(int type, bool whole = false) {
    ValueTableRemoteData data{
        static_cast<ValueTableType>(0),   whole,
        EaseGraphSettings::NewAsset(),    CustomGraphSettings::NewAsset().GetRemoteData(),
        MathematicalSettings::NewAsset(), ManualTableSettings::NewAsset()};
    auto json = Engine::Json::ToJson(data);
    json["tableType"] = type;
    return Engine::Json::Dump(json);
}

TEST(ValueTableText, EachTypeReadsItsOwnSettings) {
    struct Case {
        int type, level;
        double expected;
    };
    const Case cases[] = {
        {0, 0, 50.0},
        {0, 29, 1000.0},  // InSine from 50 to 1000
        {1, 0, 50.0},
        {1, 29, 1000.0},  // the straight curve, rebuilt from its keys
        {1, 14, 50.0 + 950.0 * 14.0 / 29.0},
        {2, 1, 75.0},
        {2, 2, 160.0},  // base 20, plus 25, incremental plus 30
        {3, 0, 1.0},
        {3, 4, 5.0},  // the list 1 … 5
        {4, 0, 0.0},
        {-1, 3, 0.0},  // types the game does not know
        {99, 2, 0.0},
    };
    for (const Case& c : cases) {
        Engine::Log::Capture capture;
        const Table table(NewAssetText(c.type));
        EXPECT_NEAR(table.GetValue(c.level), c.expected, 1e-3)
            << "type " << c.type << " level " << c.level;
    }
}

TEST(ValueTableText, UnknownTypeIsLoggedOnceWhenBuilt) {
    Engine::Log::Capture capture;
    const Table table(NewAssetText(7));
    EXPECT_EQ(table.GetValue(0), 0.0);
    EXPECT_EQ(table.GetValue(5), 0.0);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("unknown type 7"), std::string::npos);
}

TEST(ValueTableText, WholeNumberFlagAppliesToTheTable) {
    // Linear 0 to 5 over three levels: the middle level is exactly 2.5.
    const std::string text =
        R"({"tableType":0,"useWholeNumbers":true,)"
        R"("easeGraph_Settings":{"ease":0,"levelCount":3,"startValue":0,"endValue":5}})";
    EXPECT_EQ(Table(text).GetValue(1), 2.0);
}

TEST(ValueTableText, AbsentMembersReadAsZero) {
    // A formula with nothing but its type: base 0 and no terms.
    const Table formula(std::string_view(R"({"tableType":2})"));
    EXPECT_EQ(formula.GetValue(3), 0.0);
    EXPECT_FALSE(formula.UseWholeNumbers());
    // An empty list has no entry to read.
    Engine::Log::Capture capture;
    EXPECT_EQ(Table(std::string_view(R"({"tableType":3})")).GetValue(0), 0.0);
    EXPECT_EQ(capture.Errors().size(), 1u);
}

TEST(ValueTableText, DamagedTextIsRefused) {
    for (const char* text : {"", "{", "[1,2]", "\"text\"", R"({"tableType":"two"})",
                             R"({"tableType":3,"manualTable_Settings":{"values":"1/2"}})"}) {
        std::string error;
        EXPECT_FALSE(Table::TryParse(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_THROW(Table{std::string_view(text)}, std::invalid_argument) << text;
    }
}

}  // namespace
