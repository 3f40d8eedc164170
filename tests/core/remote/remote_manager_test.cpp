/*
 * Checks how remote settings turn into typed values. Remote puts JSON text into the process-wide
 * config service; a getter then looks up its own key and gives the parsed value, or its default if
 * the key is absent. Lists arrive as text split at slashes and lose just their bad pieces, whereas
 * a record is accepted or rejected as a whole. An accepted record is not merged with its default:
 * members it leaves out become zero. Because the service is shared, the fixture empties it before
 * and after each test.
 */
#include "core/remote/remote_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/remote/core_remotes.h"
#include "platform/engine/log.h"
#include "platform/json/json.h"
#include "platform/services/remote_config_service.h"

namespace {

using Engine::Json::Serialize;
using Engine::Services::RemoteConfigService;
using namespace KelvraCore::Remote;

// Clearing in the constructor gives each test an empty service, which the tests of defaults rely
// on; clearing in the destructor keeps its values from reaching other suites.
class RemoteManagerTest : public testing::Test {
protected:
    RemoteManagerTest() {
        // Many tests provoke errors on purpose, so console output is switched off here and back on
        // in the destructor. Captures still receive the lines.
        Engine::Log::SetConsoleEnabled(false);
        RemoteConfigService::Instance().Clear();
    }
    ~RemoteManagerTest() override {
        RemoteConfigService::Instance().Clear();
        Engine::Log::SetConsoleEnabled(true);
    }
    static void Remote(const std::string& json) {
        // A fatal assertion leaves only this helper, not the calling test, which goes on and
        // reports its own failures too. It also requires the helper to return void.
        ASSERT_TRUE(RemoteConfigService::Instance().LoadFromText(json).ok) << json;
    }
};

TEST_F(RemoteManagerTest, ScalarAndListDefaults) {
    EXPECT_EQ(RemoteManager::GetStartMoney(), 50);
    struct Case {
        const char* name;
        // Holds the getter itself, so nothing is read until the loop calls it.
        std::function<std::vector<int>()> read;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"new_color_unlocking_counts",
         RemoteManager::GetNewColorUnlockingCounts,
         {0, 75, 150, 250, 400, 600, 850, 1150, 1500, 2000, 2500, 3500, 5000, 6000, 7000, 8000}},
        {"group_populations",
         RemoteManager::GetGroupPopulations,
         {20, 30, 40, 50, 60, 70, 80, 90, 100, 110}},
        {"area_expand_costs",
         RemoteManager::GetAreaExpandCosts,
         {0, 200, 400, 800, 1600, 3200, 6400, 15000}},
        {"next_level_costs", RemoteManager::GetNextLevelCosts, {30000, 30000, 30000}},
        {"diamond_earnings",
         RemoteManager::GetDiamondEarnings,
         {0, 0, 1, 2, 4, 8, 16, 32, 64, 128}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(), c.expected) << c.name;

    auto multipliers = RemoteManager::GetGroupPriceMultipliers();
    ASSERT_EQ(multipliers.size(), 10u);
    // The expected values are 1.0, 1.1 and so on up to 1.9. They are computed here but parsed from
    // text in the getter, so the last bit may differ and the comparison allows for rounding.
    for (size_t i = 0; i < multipliers.size(); ++i)
        EXPECT_FLOAT_EQ(multipliers[i], 1.0f + 0.1f * static_cast<float>(i)) << i;
}

// The remote lists differ in length from the defaults, for instance 2 counts instead of 16, which
// shows that a remote list replaces the default entirely. A single "99" without a slash is a list
// of one, and "3" is accepted as a float.
TEST_F(RemoteManagerTest, ScalarsAndListsAreReadUnderTheirKeys) {
    Remote(R"({
        "start_money": 75,
        "new_color_unlocking_counts": "0/10",
        "group_populations": "5/6/7",
        "group_price_multipliers": "2.5/3",
        "area_expand_costs": "1/2",
        "next_level_costs": "99",
        "diamond_earnings": "4/4"
    })");
    EXPECT_EQ(RemoteManager::GetStartMoney(), 75);
    EXPECT_EQ(RemoteManager::GetNewColorUnlockingCounts(), (std::vector<int>{0, 10}));
    EXPECT_EQ(RemoteManager::GetGroupPopulations(), (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(RemoteManager::GetGroupPriceMultipliers(), (std::vector<float>{2.5f, 3.f}));
    EXPECT_EQ(RemoteManager::GetAreaExpandCosts(), (std::vector<int>{1, 2}));
    EXPECT_EQ(RemoteManager::GetNextLevelCosts(), (std::vector<int>{99}));
    EXPECT_EQ(RemoteManager::GetDiamondEarnings(), (std::vector<int>{4, 4}));
}

// A bad piece costs neither the rest of the list nor the default: "0//200/x/400" still gives 0,
// 200, 400, in order.
TEST_F(RemoteManagerTest, ABadListPieceIsSkippedWithOneLoggedError) {
    Remote(R"({"area_expand_costs": "0//200/x/400", "group_price_multipliers": "1.5/oops/2"})");
    Engine::Log::Capture log;
    EXPECT_EQ(RemoteManager::GetAreaExpandCosts(), (std::vector<int>{0, 200, 400}));
    auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match at the start only, so this tests the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(errors[0].rfind("Value in string was not an int.", 0), 0u) << errors[0];

    log.Clear();
    EXPECT_EQ(RemoteManager::GetGroupPriceMultipliers(), (std::vector<float>{1.5f, 2.f}));
    errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Value in string was not an float.", 0), 0u) << errors[0];

    // Common float parsers accept "nan" and "inf" as numbers, so these need a rejection of their
    // own. Three bad pieces still make one error for the whole read, and it names the key.
    Remote(R"({"group_price_multipliers": "1.5/nan/inf/-inf/2"})");
    log.Clear();
    EXPECT_EQ(RemoteManager::GetGroupPriceMultipliers(), (std::vector<float>{1.5f, 2.f}));
    errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("group_price_multipliers"), std::string::npos) << errors[0];
}

// Each record: its key, its default as JSON text (names, order and values of its members) and
// what an empty remote object gives (every member zero).
struct RecordCase {
    const char* key;
    // The getters return different record types; reading them as JSON text gives them one
    // signature, so they fit in one table.
    std::function<std::string()> read;
    const char* defaultText;
    const char* zeroText;
};

// The getter is a template argument, so each one yields a plain function without captures that can
// be stored in the table.
template <auto Getter>
std::string ReadText() {
    return Serialize(Getter());
}

// Adjacent raw strings are joined without a line break, so the splits are for width only. Whole
// floats are written with ".0", which makes a member that changes between int and float show up
// here. In the jelly record each of the eight possibility rows adds up to 100, for example 53 + 35
// + 10 + 2; keep that when changing them. creative_menu_params has the same text twice because its
// default is already off.
const RecordCase kRecords[] = {
    {"free_buttons_params", ReadText<&RemoteManager::GetFreeButtonsParams>,
     R"({"addJellyEnabled":true,"addJellyFirstShowTime":30,"addJellyShowFrequency":15,)"
     R"("areaExpandEnabled":false,"areaExpandFirstShowTime":300,"areaExpandShowFrequency":60})",
     R"({"addJellyEnabled":false,"addJellyFirstShowTime":0,"addJellyShowFrequency":0,)"
     R"("areaExpandEnabled":false,"areaExpandFirstShowTime":0,"areaExpandShowFrequency":0})"},
    {"sell_multiplier_params", ReadText<&RemoteManager::GetSellMultiplierParams>,
     R"({"enabled":true,"type":"single","firstShowTime":60,"neededSellAmount":300,)"
     R"("roulettePinMoveTime":0.8,"singleMultiplyAmount":2.0})",
     R"({"enabled":false,"type":"","firstShowTime":0,"neededSellAmount":0,)"
     R"("roulettePinMoveTime":0.0,"singleMultiplyAmount":0.0})"},
    {"possibility_free_jelly_params", ReadText<&RemoteManager::GetPossibilityFreeJellyParams>,
     R"({"enabled":true,"frequencies":[30,30,30,30,30,30,30,30],"possibilitiesByLevels":[)"
     R"({"possibilities":[90,10,0,0,0,0,0,0]},{"possibilities":[70,22,8,0,0,0,0,0]},)"
     R"({"possibilities":[53,35,10,2,0,0,0,0]},{"possibilities":[28,45,20,5,2,0,0,0]},)"
     R"({"possibilities":[14,50,25,7,4,0,0,0]},{"possibilities":[8,30,40,13,7,2,0,0]},)"
     R"({"possibilities":[6,15,50,15,8,4,2,0]},{"possibilities":[3,10,44,20,10,7,4,2]}]})",
     R"({"enabled":false,"frequencies":[],"possibilitiesByLevels":[]})"},
    {"ad_manager_params", ReadText<&RemoteManager::GetAdManagerParams>,
     R"({"rewardedEnabled":true})", R"({"rewardedEnabled":false})"},
    {"spin_the_wheel_offer_params", ReadText<&RemoteManager::GetSpinTheWheelOfferParams>,
     R"({"enabled":true,"offerFirstShowTimeThreshold":180,"offerFrequency":300})",
     R"({"enabled":false,"offerFirstShowTimeThreshold":0,"offerFrequency":0})"},
    {"elevator_feature_params", ReadText<&RemoteManager::GetElevatorFeatureParams>,
     R"({"enabledLevels":[2],"moveDuration":60,"successMoveDurationMultiplier":4.0,)"
     R"("successShowTime":30,"failedShowTime":15})",
     R"({"enabledLevels":[],"moveDuration":0,"successMoveDurationMultiplier":0.0,)"
     R"("successShowTime":0,"failedShowTime":0})"},
    {"box_with_stick_feature_params", ReadText<&RemoteManager::GetBoxWithStickFeatureParams>,
     R"({"enabledLevels":[3],"minStickLength":3.75,"upVelocity":1.0,"pullUnitPerAgent":0.75})",
     R"({"enabledLevels":[],"minStickLength":0.0,"upVelocity":0.0,"pullUnitPerAgent":0.0})"},
    {"propeller_feature_params", ReadText<&RemoteManager::GetPropellerFeatureParams>,
     R"({"enabledLevels":[4],"turnValueMin":90,"turnValueMax":270,"turnSpeedMin":4.0,)"
     R"("turnSpeedMax":7.0,"addAmounts":[-1,0,1,2]})",
     R"({"enabledLevels":[],"turnValueMin":0,"turnValueMax":0,"turnSpeedMin":0.0,)"
     R"("turnSpeedMax":0.0,"addAmounts":[]})"},
    {"creative_menu_params", ReadText<&RemoteManager::GetCreativeMenuParams>,
     R"({"enabled":false})", R"({"enabled":false})"},
    {"rate_us_params", ReadText<&RemoteManager::GetRateUsParams>,
     R"({"enabled":true,"showTime":120})", R"({"enabled":false,"showTime":0})"},
};

TEST_F(RemoteManagerTest, RecordDefaultsWithAnEmptyService) {
    for (const auto& c : kRecords) EXPECT_EQ(c.read(), c.defaultText) << c.key;
}

// A present but empty object is not the same as a missing key: the key counts as set, so the
// default is not used at all.
TEST_F(RemoteManagerTest, AnEmptyRemoteObjectLeavesEveryMemberZero) {
    for (const auto& c : kRecords) {
        // Builds for example {"ad_manager_params": {}}.
        Remote(std::string(R"({")") + c.key + R"(": {}})");
        EXPECT_EQ(c.read(), c.zeroText) << c.key;
    }
}

// Whoever writes the remote side has to send complete records: turning off "enabled" alone also
// sets firstShowTime to 0 instead of its default 60.
TEST_F(RemoteManagerTest, ARemoteObjectSetsOnlyTheMembersItCarries) {
    Remote(R"({"sell_multiplier_params": {"enabled": false}})");
    auto params = RemoteManager::GetSellMultiplierParams();
    EXPECT_FALSE(params.enabled);
    EXPECT_EQ(params.type, "");
    EXPECT_EQ(params.firstShowTime, 0);
    EXPECT_EQ(params.neededSellAmount, 0);
    EXPECT_EQ(params.roulettePinMoveTime, 0.f);
    EXPECT_EQ(params.singleMultiplyAmount, 0.f);

    // "somethingNew" is unknown to the record and is ignored without spoiling the other members,
    // so newer remote data can be read by an older game.
    Remote(R"({"sell_multiplier_params": {"enabled": true, "type": "roulette",
               "roulettePinMoveTime": 1.25, "somethingNew": [1, 2]}})");
    params = RemoteManager::GetSellMultiplierParams();
    EXPECT_TRUE(params.enabled);
    EXPECT_EQ(params.type, SellMultiplierRemoteParams::TYPE_ROULETTE);
    EXPECT_EQ(params.roulettePinMoveTime, 1.25f);
    EXPECT_EQ(params.firstShowTime, 0);
}

TEST_F(RemoteManagerTest, NestedRecordsAreReadFromTheRemoteObject) {
    Remote(R"({"possibility_free_jelly_params": {"enabled": true, "frequencies": [5, 6],
               "possibilitiesByLevels": [{"possibilities": [100]}, {}]}})");
    auto params = RemoteManager::GetPossibilityFreeJellyParams();
    EXPECT_TRUE(params.enabled);
    EXPECT_EQ(params.frequencies, (std::vector<int32_t>{5, 6}));
    ASSERT_EQ(params.possibilitiesByLevels.size(), 2u);
    EXPECT_EQ(params.possibilitiesByLevels[0].possibilities, (std::vector<int32_t>{100}));
    // The empty object keeps its place as an entry with no possibilities. Dropping it would shift
    // the entries of all later levels.
    EXPECT_TRUE(params.possibilitiesByLevels[1].possibilities.empty());
}

// The outer document stays valid JSON in each case, so Remote accepts it and the failure happens
// in the record's getter. The first value is a string whose content is an unfinished object.
TEST_F(RemoteManagerTest, ATextThatIsNotValidForTheRecordGivesTheDefaultWithTheReasonLogged) {
    const char* invalid[] = {
        R"("{\"enabled\": false")",   // cut short
        R"("single")",                // a plain string
        R"([true, "single"])",        // an array
        R"({"enabled": "no"})",       // a member of the wrong type
        R"({"firstShowTime": 2.5})",  // not an integer
    };
    for (const char* value : invalid) {
        Remote(std::string(R"({"sell_multiplier_params": )") + value + "}");
        Engine::Log::Capture log;
        // The whole default comes back: a bad member does not leave the others half read, and 2.5
        // is not cut to 2.
        EXPECT_EQ(RemoteManager::GetSellMultiplierParams(), SellMultiplierRemoteParams::Default())
            << value;
        auto errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u) << value;
        EXPECT_NE(errors[0].find("sell_multiplier_params"), std::string::npos) << errors[0];
    }
}

// Here the caller supplies both key and default, since each upgrade has its own; the other record
// getters know theirs.
TEST_F(RemoteManagerTest, MajorUpgradeParamsUseTheConfigurationsKeyAndDefault) {
    MajorUpgradeRemoteParams fallback;
    fallback.enabled = true;
    fallback.unlockingCost = 1500;
    fallback.upgradeCostValuePairs = {{0.1f, 0}, {0.15f, 20}, {0.3f, 45}};

    // The service is not empty but holds a different key, so the fallback must come from the
    // failed lookup.
    Remote(R"({"other_upgrade": {"enabled": false}})");
    EXPECT_EQ(RemoteManager::GetMajorUpgradeParams("critical_sell_chance", fallback), fallback);

    Remote(R"({"critical_sell_chance": {"enabled": true, "unlockingCost": 900,
               "upgradeCostValuePairs": [{"value": 0.5, "cost": 3}, {"cost": 7}]}})");
    auto params = RemoteManager::GetMajorUpgradeParams("critical_sell_chance", fallback);
    EXPECT_TRUE(params.enabled);
    EXPECT_EQ(params.unlockingCost, 900);
    // Two remote pairs replace the three of the fallback. The second has no "value" and gets 0,
    // not the 0.15 at the same place in the fallback.
    EXPECT_EQ(params.upgradeCostValuePairs, (std::vector<CostValuePair>{{0.5f, 3}, {0.f, 7}}));
    // The floats are written in short form, 0.1 and not the longer digits of the nearest binary
    // value, so the text stays readable.
    EXPECT_EQ(Serialize(fallback),
              R"({"enabled":true,"unlockingCost":1500,"upgradeCostValuePairs":[)"
              R"({"value":0.1,"cost":0},{"value":0.15,"cost":20},{"value":0.3,"cost":45}]})");
}

// Each default differs from the remote value, so a getter that mixed the two up would fail. The
// list defaults are texts and are split in the same way as remote ones.
TEST_F(RemoteManagerTest, PlainGettersPassTheDefaultThrough) {
    Remote(R"({"an_int": 3, "a_float": 0.5, "a_bool": false, "a_text": "hi", "a_list": "1/2"})");
    EXPECT_EQ(RemoteManager::GetInt("an_int", 9), 3);
    EXPECT_EQ(RemoteManager::GetInt("missing", 9), 9);
    EXPECT_EQ(RemoteManager::GetFloat("a_float", 9.f), 0.5f);
    EXPECT_EQ(RemoteManager::GetFloat("missing", 9.f), 9.f);
    EXPECT_FALSE(RemoteManager::GetBool("a_bool", true));
    EXPECT_TRUE(RemoteManager::GetBool("missing", true));
    EXPECT_EQ(RemoteManager::GetString("a_text", "x"), "hi");
    EXPECT_EQ(RemoteManager::GetString("missing", "x"), "x");
    EXPECT_EQ(RemoteManager::GetIntList("a_list", "7/8"), (std::vector<int>{1, 2}));
    EXPECT_EQ(RemoteManager::GetIntList("missing", "7/8"), (std::vector<int>{7, 8}));
    EXPECT_EQ(RemoteManager::GetFloatList("missing", "0.5/1.5"), (std::vector<float>{0.5f, 1.5f}));
}

// The service does hold "money_curve" and "level_ids" here, and both are ignored. The default text
// comes back untouched, including its trailing slash, and is not split.
TEST_F(RemoteManagerTest, CoreRemotesAlwaysGiveTheirDefault) {
    Remote(R"({"money_curve": "1/2/3", "level_ids": "9/9/9"})");
    EXPECT_EQ(CoreRemotes::GetValueTableValues("money_curve", "5/6"), "5/6");
    EXPECT_EQ(CoreRemotes::GetLevelIDs("3/1/2/"), "3/1/2/");
}

}  // namespace
