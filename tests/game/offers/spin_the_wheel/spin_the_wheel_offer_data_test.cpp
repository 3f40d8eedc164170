/*
 * Checks the reward ladder behind a wheel piece, the money formula, the reading of a wheel from
 * JSON and the saved record of levels, timer and state. The data tests call the types directly,
 * while the save tests need the fixture, because the record goes through SaveSystem and has to
 * survive Restart. Damaged input is mended, cut short or left out, and a wheel with too few pieces
 * gives way to the built-in one.
 */
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_data.h"

#include <gtest/gtest.h>

#include "../offers_fixture.h"
#include "core/save/save_system.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_manager.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_save.h"
#include "platform/json/json.h"

namespace {

using namespace Game::SpinTheWheel;
using Type = SpinTheWheelOfferDataType;

// The rungs differ only in their amount, so the amount tells which rung a call returned.
SpinTheWheelOfferData Diamonds(std::initializer_list<int> amounts) {
    SpinTheWheelOfferData data;
    for (int a : amounts) data.offerDataList.push_back({Type::Diamond, a, 0});
    return data;
}

TEST(SpinTheWheelOfferDataTest, TheLadderClimbsToItsNextToLastRungAndNeverPaysTheLast) {
    const SpinTheWheelOfferData ladder = Diamonds({1, 2, 3, 4});
    struct Case {
        int level;
        bool canUpgrade;
        int current, next;
    };
    // With four rungs the top level is 4 - 2 = 2, which pays 3. The rung worth 4 is not reached at
    // any level.
    const Case cases[] = {
        {0, true, 1, 2},  {1, true, 2, 3},
        {2, false, 3, 3},  // the top: the claim panel, not the upgrade panel
        {3, false, 3, 3},  // a level past the top (a shortened ladder) pays the top
        {-1, true, 1, 2},  // a damaged level reads as the first rung
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // CanUpgrade gets a level that was clamped first, while the two calls below take the raw
        // level and must bring it into range themselves.
        EXPECT_EQ(ladder.CanUpgrade(ladder.ClampLevel(c.level)), c.canUpgrade);
        EXPECT_EQ(ladder.CurrentDataPiece(c.level).diamondAmount, c.current);
        EXPECT_EQ(ladder.NextDataPiece(c.level).diamondAmount, c.next);
    }
    EXPECT_EQ(ladder.TopLevel(), 2);
    // One rung leaves nothing to climb to. Two rungs give 2 - 2 = 0 as the top, so level 0 is
    // already there.
    EXPECT_FALSE(Diamonds({5}).CanUpgrade(0));
    EXPECT_FALSE(Diamonds({5, 6}).CanUpgrade(0)) << "two rungs: the second is only the mark";
    EXPECT_EQ(Diamonds({5, 6}).NextDataPiece(0).diamondAmount, 5);
}

// The amount is 1.5^level x (base + 100 x area). For base 250, level 3 and area 1 that is 3.375 x
// 350 = 1181.25. With a base of 0 the area step alone still pays.
TEST(SpinTheWheelOfferDataTest, MoneyGrowsByHalfPerLevelAndByAHundredPerAreaStep) {
    struct Case {
        int base, level, area;
        double amount;
    };
    const Case cases[] = {
        {50, 2, 3, 787.5},                                             // 1.5^2 x (50 + 300)
        {100, 0, 0, 100.0}, {100, 1, 0, 150.0}, {250, 3, 1, 1181.25},  // 3.375 x 350
        {0, 4, 2, 1012.5},                                             // 5.0625 x 200
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " " << c.level << " " << c.area);
        EXPECT_DOUBLE_EQ(SpinTheWheelOfferManager::MoneyAmount(c.base, c.level, c.area), c.amount);
    }
    // Worked out in single precision: a level whose power a float cannot hold exactly.
    EXPECT_EQ(SpinTheWheelOfferManager::MoneyAmount(100, 7, 0),
              double(std::pow(1.5f, 7.f) * 100.f));
}

TEST(SpinTheWheelOfferDataTest, DamagedPiecesAreLeftOutOrMendedAndATooSmallWheelIsTheBuiltIn) {
    Engine::Log::SetConsoleEnabled(false);
    const auto json = *Engine::Json::Parse(R"({"pieces": [
        {"color": [10, 20, 30], "offerDataList": [{"dataType": 2, "diamondAmount": 3},
                                                  {"dataType": 2, "diamondAmount": 5}]},
        {"color": "red", "offerDataList": [{"dataType": 1, "levelingIndex": 2},
                                           {"dataType": 7}, {"dataType": 1, "levelingIndex": 4}]},
        {"color": [1, 2, 3], "offerDataList": []},
        "not a piece",
        {"color": [1, 2, 3], "offerDataList": [{"dataType": 0, "diamondAmount": -5}]}
    ]})");
    const auto pieces = SpinTheWheelOfferWheel::FromJson(json);
    // Two of the five entries survive. The empty ladder, the text entry and the piece whose only
    // rung has a negative amount are left out whole.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].backgroundColor, Engine::Color::FromBytes(10, 20, 30));
    EXPECT_EQ(pieces[0].data.offerDataList.size(), 2u);
    // The unknown type 7 ends the ladder, so the good rung after it is dropped too. Skipping just
    // the bad rung would have moved the later one down a level.
    EXPECT_EQ(pieces[1].data.offerDataList.size(), 1u) << "the ladder stops below a bad rung";
    EXPECT_EQ(pieces[1].data.offerDataList[0].levelingIndex, 2);
    EXPECT_NE(pieces[1].backgroundColor, Engine::Color{}) << "a bad colour gets a built-in one";

    // The single piece is valid in itself, but the wheel is too small, so the whole wheel is
    // replaced and not filled up. A root that is not an object ends the same way.
    const auto tooSmall = SpinTheWheelOfferWheel::FromJson(*Engine::Json::Parse(
        R"({"pieces": [{"offerDataList": [{"dataType": 2, "diamondAmount": 3}]}]})"));
    EXPECT_EQ(tooSmall.size(), SpinTheWheelOfferWheel::BuiltIn().size());
    EXPECT_EQ(SpinTheWheelOfferWheel::FromJson(*Engine::Json::Parse("[1, 2]")).size(), 10u);
    Engine::Log::SetConsoleEnabled(true);
}

TEST(SpinTheWheelOfferDataTest, TheShippedWheelHasTenPiecesOfEveryKindThatCanBeUpgraded) {
    Engine::Resources resources;
    const auto pieces = SpinTheWheelOfferWheel::Load(resources);
    ASSERT_EQ(pieces.size(), 10u);
    // Counts pieces by the type of their first rung. The type serves as the index, so the array
    // needs a slot for each value from 0 to 2.
    int kinds[3] = {0, 0, 0};
    for (const auto& piece : pieces) {
        ++kinds[int(piece.data.offerDataList.front().dataType)];
        // An upgrade from level 0 needs at least three rungs, since the last one is not paid.
        EXPECT_TRUE(piece.data.CanUpgrade(0));
    }
    for (int count : kinds) EXPECT_GE(count, 2);
}

class SpinTheWheelOfferSaveTest : public OffersTests::OffersFixture {};

TEST_F(SpinTheWheelOfferSaveTest, AFreshRecordWaitsForTheFirstShowAndChangesSurviveARestart) {
    {
        // The inner scope ends this object before the restart, so the values read later come from
        // storage and not from memory.
        SpinTheWheelOfferSave save(180);
        EXPECT_EQ(save.GetOfferState(), 0);
        EXPECT_EQ(save.GetTimer(), 180);
        EXPECT_FALSE(save.GetIsTimeEnd());
        // The argument is the piece on the wheel and not a level: each call raises that piece by
        // one, so two calls take piece 3 to level 2.
        save.SetLevelIndex(3);
        save.SetLevelIndex(3);
        save.SetLevelIndex(10);  // off the wheel: ignored
        // Sets the flag and the offer state in one call, and both are read back after the restart.
        save.SetIsTimeEnd(true, 2);
        save.SetTimer(999);
    }
    Restart();
    // The 180 is only the timer of a fresh record, so the stored 999 wins here.
    SpinTheWheelOfferSave save(180);
    EXPECT_EQ(save.GetLevelIndex(3), 2);
    EXPECT_EQ(save.GetLevelIndex(0), 0);
    EXPECT_TRUE(save.GetIsTimeEnd());
    EXPECT_EQ(save.GetOfferState(), 2);
    EXPECT_EQ(save.GetTimer(), 999);
}

TEST_F(SpinTheWheelOfferSaveTest, ADamagedRecordIsRepaired) {
    Engine::Log::SetConsoleEnabled(false);
    // The list is too short, one level is negative and the state is out of range. Repair pads the
    // list to ten, lifts -4 to 0, keeps the good 2 and sets the state to 1, not to the 0 of a
    // fresh record.
    SpinTheWheelOfferSaveData damaged;
    damaged.offerState = 9;
    damaged.levelIndexes = {2, -4};
    KelvraCore::Save::SaveSystem::Save(KelvraCore::Save::SaveKeys::SpinTheWheelOffer, damaged);
    SpinTheWheelOfferSave save(180);
    EXPECT_EQ(save.Data().levelIndexes.size(), 10u);
    EXPECT_EQ(save.GetLevelIndex(0), 2);
    EXPECT_EQ(save.GetLevelIndex(1), 0);
    EXPECT_EQ(save.GetOfferState(), 1);
}

}  // namespace
