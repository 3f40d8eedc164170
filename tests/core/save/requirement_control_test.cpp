// Every access is checked against its key's configuration; misuse is logged in red and refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/save_system.h"
#include "core/save/save_test_support.h"
#include "platform/engine/log.h"

namespace {

using namespace SaveTests;

using RequirementControlTest = SaveFixture;

// A refused load falls back to the caller's default or, without one, to the constant of the
// accessed type. A refused save drops the value.
TEST_F(RequirementControlTest, TheWrongTypeIsRefusedOnLoadAndOnSave) {
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 4);
    // Writing first clears the pending state, so MustSave further down can only turn true if the
    // refused save had marked the data as changed.
    ASSERT_TRUE(SaveSystem::ForceToWriteSaveData());
    const SaveData before = SaveSystem::Data();

    Engine::Log::Capture capture;
    EXPECT_EQ(SaveSystem::LoadFloat(SaveKeys::CurrentLevelIndex, 2.5f), 2.5f);
    EXPECT_EQ(SaveSystem::LoadFloat(SaveKeys::CurrentLevelIndex), SaveSystem::DEFAULT_FLOAT);
    // The literal 1.5f selects the float overload, and that choice alone decides the accessed type
    // compared with the key's Int.
    SaveSystem::Save(SaveKeys::CurrentLevelIndex, 1.5f);
    const std::string wrongType =
        " Failed, accessed wrong type: => key: CurrentLevelIndex, configType: Int, accessedType: "
        "Float";
    // Both loads and the save each log one error, in call order. The texts differ only in the
    // leading operation name.
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{Red("Load" + wrongType), Red("Load" + wrongType),
                                        Red("Save" + wrongType)}));
    EXPECT_EQ(SaveSystem::Data(), before);
    EXPECT_FALSE(SaveSystem::MustSave());
    EXPECT_EQ(SaveSystem::LoadInt(SaveKeys::CurrentLevelIndex), 4);
}

TEST_F(RequirementControlTest, MissingAndUnwantedParametersAreRefusedWithEveryReason) {
    struct Case {
        SaveKeys key;
        SaveParams params;
        // Expected in the order of the checks: the level before the variant.
        std::vector<std::string> reasons;  // after "Save" or "Load"
    };
    // The keys cover different needs: AgentGroups wants level and variant, ElevatorFeature a level
    // only, Diamond neither. DoubleIncomeOffer has no configuration, so there is nothing to check
    // its parameters against and a single reason is logged.
    const Case cases[] = {
        {SaveKeys::AgentGroups,
         SaveParams::New(),
         {" Failed, need 'level' param => key: AgentGroups",
          " Failed, need 'variant' param => key: AgentGroups"}},
        {SaveKeys::AgentGroups,
         SaveParams(3),
         {" Failed, need 'variant' param => key: AgentGroups"}},
        {SaveKeys::Diamond, SaveParams(1), {" Failed, don't access 'level' param => key: Diamond"}},
        {SaveKeys::Diamond,
         SaveParams(1, "Main"),
         {" Failed, don't access 'level' param => key: Diamond",
          " Failed, don't access 'variant' param => key: Diamond"}},
        {SaveKeys::ElevatorFeature,
         SaveParams("Main"),
         {" Failed, need 'level' param => key: ElevatorFeature",
          " Failed, don't access 'variant' param => key: ElevatorFeature"}},
        {SaveKeys::DoubleIncomeOffer,
         SaveParams::New(),
         {" Failed, no save config => key: DoubleIncomeOffer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.key));
        // The same reasons must appear for both directions; only the operation name in front
        // changes.
        for (const std::string operation : {"Save", "Load"}) {
            std::vector<std::string> expected;
            for (const auto& reason : c.reasons) expected.push_back(Red(operation + reason));

            Engine::Log::Capture capture;
            if (operation == "Save") {
                // GroupRecord is accessed as a struct, which fits the configured keys, so no type
                // error mixes with the parameter errors.
                SaveSystem::Save(c.key, GroupRecord{{1}, "refused"}, c.params);
                EXPECT_TRUE(SaveSystem::Data().saveParamsMap.empty());
                EXPECT_FALSE(SaveSystem::MustSave());
            } else {
                // The default differs from the record in the save branch, so a value that had
                // slipped into the data would be noticed.
                EXPECT_EQ(SaveSystem::LoadStruct(c.key, GroupRecord{{9}, "default"}, c.params),
                          (GroupRecord{{9}, "default"}));
            }
            EXPECT_EQ(capture.Errors(), expected);
        }
    }
}

// The checks do not stop at the first failure, so one log shows everything wrong with a call: the
// type, then the level, then the variant.
TEST_F(RequirementControlTest, EveryCheckRunsEvenAfterOneFailed) {
    Engine::Log::Capture capture;
    SaveSystem::Save(SaveKeys::AgentGroups, int64_t{5});
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{
                  Red("Save Failed, accessed wrong type: => key: AgentGroups, configType: Struct, "
                      "accessedType: Long"),
                  Red("Save Failed, need 'level' param => key: AgentGroups"),
                  Red("Save Failed, need 'variant' param => key: AgentGroups")}));
    EXPECT_TRUE(SaveSystem::Data().saveParamsMap.empty());
}

// On success the control fills in where the value is stored. A part the key does not use gets the
// reserved default constant, so keys without a level or variant still have a full address.
TEST_F(RequirementControlTest, TheControlGivesTheAddressOfTheAccess) {
    struct Case {
        SaveKeys key;
        SaveParams params;
        int32_t level;
        std::string variant;
    };
    const Case cases[] = {
        {SaveKeys::AgentGroups, SaveParams(2, "Main"), 2, "Main"},
        {SaveKeys::ElevatorFeature, SaveParams(7), 7, SaveConstants::DEFAULT_VARIANT},
        {SaveKeys::Diamond, SaveParams::New(), SaveConstants::DEFAULT_LEVEL,
         SaveConstants::DEFAULT_VARIANT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.key));
        Engine::Log::Capture capture;
        // Starts from values no case expects, so an output the control forgot to write would be
        // seen.
        int32_t level = 99;
        std::string variant = "stale";
        EXPECT_TRUE(SaveSystem::RequirementControl(SaveSystem::ConfigMap().at(c.key),
                                                   SaveDataType::Struct, c.params, level, variant,
                                                   "Save"));
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(variant, c.variant);
        EXPECT_TRUE(capture.Lines().empty());
    }
}

// Needs no fixture, because the parameters are checked while they are built, before any save data
// is involved.
TEST(SaveParamsTest, TheReservedLevelAndVariantAreLoggedAndLeftUnset) {
    Engine::Log::Capture capture;
    SaveParams params(-1, "DEFAULT_VARIANT");
    EXPECT_FALSE(params.levelUsed);
    EXPECT_FALSE(params.variantUsed);
    // The refused level leaves 0, which is also a valid level, so levelUsed is what tells an unset
    // level from level 0.
    EXPECT_EQ(params.level, 0);
    EXPECT_EQ(params.variant, "");
    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0].text, "You can not use level parameter: -1");
    EXPECT_EQ(capture.Lines()[1].text, "You can not use variant parameter: DEFAULT_VARIANT");
    // The refusal is logged below error level. The error comes later, from the access that lacks
    // the parameter.
    EXPECT_TRUE(capture.Errors().empty());

    // The setters can be chained, and an earlier refusal does not block a later valid value.
    params.SetLevel(0).SetVariant("Main");
    EXPECT_TRUE(params.levelUsed);
    EXPECT_TRUE(params.variantUsed);
    EXPECT_EQ(params.level, 0);
    EXPECT_EQ(params.variant, "Main");
}

// Follows the refused -1 into an access: the level counts as not given, so the save fails as if it
// had been left out, while "Main" is accepted and causes no second error.
TEST_F(RequirementControlTest, AReservedLevelFailsAKeyThatNeedsOne) {
    Engine::Log::Capture capture;
    SaveSystem::Save(SaveKeys::AgentGroups, GroupRecord{{1}, "x"}, SaveParams(-1, "Main"));
    EXPECT_EQ(
        capture.Errors(),
        (std::vector<std::string>{Red("Save Failed, need 'level' param => key: AgentGroups")}));
    EXPECT_TRUE(SaveSystem::Data().saveParamsMap.empty());
}

}  // namespace
