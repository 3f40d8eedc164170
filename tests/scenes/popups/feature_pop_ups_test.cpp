/*
 * Checks the pop-ups of the elevator, the chest and the propeller by opening them in a headless
 * game and tapping their buttons. The fixture swaps the scene's own pop-up canvas for one whose
 * pop-ups find their features through pointers held by the test, so fakes answer them and can
 * vanish midway. A tap ends the pop-up, a video then plays out over further steps, and the tests
 * of the endings compare what the fakes recorded only after that. Fakes and video mode carry over
 * from case to case, so those loops set them before each opening.
 */
#include "scenes/popups/feature_pop_ups.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/agents/leveling/agent_leveling_manager.h"
#include "game/features/gift_feature.h"
#include "game/offers/popups/features/elevator_feature_pop_up_gift_piece.h"
#include "game/offers/popups/features/gift_feature_pop_up.h"
#include "game/offers/popups/features/propeller_feature_pop_up.h"
#include "game/offers/popups/pop_up_manager.h"
#include "game/ui/on_off/ui_on_off_object.h"
#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "scenes/popups/pop_up_canvas.h"
#include "support/headless_game.h"

namespace {

using Engine::Services::RewardedVideoMode;
using Game::Features::FeatureRecipeList;
using Game::Features::GiftFeaturePopUp;
using Game::PopUp::PopUpKeys;
using Game::PopUp::PopUpManager;
using Strings = std::vector<std::string>;

// A feature that only remembers which of its gift lists it was told to give.
class FakeGiftFeature : public Game::Features::GiftFeature {
public:
    FeatureRecipeList claim{{0, 2}, {2, 1}};
    FeatureRecipeList rewarded{{0, 3}, {3, 2}, {4, 1}};
    // Holds one entry per call, in call order, so a gift given twice shows as two entries, which a
    // plain flag would hide.
    Strings given;

    const FeatureRecipeList& ClaimGifts() const override { return claim; }
    const FeatureRecipeList& RewardedGifts() const override { return rewarded; }
    void GiveClaim() override { given.push_back("claim"); }
    void GiveReward() override { given.push_back("reward"); }
};

class FakePropeller : public Game::Features::PropellerGiftSource {
public:
    int amount = 5;
    bool popUpOpen = true;  // set by the propeller when it asks for the pop-up
    std::vector<int> created;

    int CurrentAddAmount() const override { return amount; }
    void CreateColoringGroups(int count) override { created.push_back(count); }
    void ClearPopUpOpen() override { popUpOpen = false; }
};

// The game scene with the three feature pop-ups on its pop-up canvas, each finding its feature
// through a pointer the test may clear.
class FeaturePopUpsTest : public testing::Test {
protected:
    // Replaces the pop-ups that come with the scene. A step follows the destruction before the new
    // canvas is built, and Instance() is asked again afterwards because the first pointer belongs
    // to the destroyed manager.
    void SetUp() override {
        ASSERT_TRUE(game.StartLevel(30));
        auto* shipped = PopUpManager::Instance();
        ASSERT_NE(shipped, nullptr);
        game.runtime().Destroy(shipped->gameObject());
        game.Step();
        // The lambdas return the member pointers as they stand at each call, so setting
        // elevatorFound to nullptr later is enough to make the elevator disappear for its pop-up.
        Scenes::BuildPopUpCanvas(
            game.runtime(),
            {Scenes::ElevatorFeaturePopUpBuilder([this] { return elevatorFound; }),
             Scenes::BoxWithStickFeaturePopUpBuilder([this] { return chestFound; }),
             Scenes::PropellerFeaturePopUpBuilder([this] { return propellerFound; })});
        game.Step();
        manager = PopUpManager::Instance();
        ASSERT_NE(manager, nullptr);
    }

    GiftFeaturePopUp& GiftPopUp(PopUpKeys key) {
        auto* popUp = dynamic_cast<GiftFeaturePopUp*>(manager->Find(key));
        EXPECT_NE(popUp, nullptr) << EnumName(key);
        return *popUp;
    }
    Game::PopUp::PropellerFeaturePopUp& PropellerPopUp() {
        return *dynamic_cast<Game::PopUp::PropellerFeaturePopUp*>(
            manager->Find(PopUpKeys::PropellerFeature));
    }
    void Open(PopUpKeys key) {
        manager->OpenPopUp(key, false);
        game.Step();
    }
    std::optional<Engine::Rect> OnScreen(const std::string& name) {
        auto* rect = Engine::UI::UISystem::Of(game.runtime()).FindOnScreen(name);
        if (!rect) return std::nullopt;
        return rect->GetScreenRect();
    }
    // True says only that the element was found and pressed, not that it reacted; the propeller
    // test relies on this difference. Down and up fall in separate steps, three steps in all.
    bool Tap(const std::string& name) {
        auto centre = Engine::UI::ElementScreenCenter(game.runtime(), name);
        if (!centre) return false;
        auto& input = Engine::Input::Service(game.runtime());
        input.Queue({Engine::PointerAction::Down, *centre, 0});
        game.Step();
        input.Queue({Engine::PointerAction::Up, *centre, 0});
        game.Step(2);
        return true;
    }
    // Flushes first, so that events still held by the service reach the file before it is read
    // whole. A file that cannot be opened yields an empty string.
    std::string AnalyticsLog() {
        Engine::Services::AnalyticsService::Instance().Flush();
        std::ifstream in(game.dataDir() / "analytics.jsonl");
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A scene without a part called Buttons counts as the HUD not being shown.
    bool HudShown() {
        for (auto* part : game.runtime().FindObjectsOfType<Game::UIOnOffObject>(true))
            if (part->name() == "Buttons") return part->IsActive();
        return false;
    }

    HeadlessGame game;
    PopUpManager* manager = nullptr;
    FakeGiftFeature elevator, chest;
    FakePropeller propeller;
    // Tests clear these pointers and leave the fakes alone: a fake that can no longer be found
    // still keeps its record, which can then prove that nothing was given.
    Game::Features::GiftFeature* elevatorFound = &elevator;
    Game::Features::GiftFeature* chestFound = &chest;
    Game::Features::PropellerGiftSource* propellerFound = &propeller;
};

// The comparisons are strict, so rectangles that merely share an edge do not overlap: with a
// spanning 0 to 10 and b starting at 10, the test 10 < 10 fails.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}
// Edges may coincide, so a rectangle lies inside itself; one side sticking out is enough for
// false.
bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The card grows by a row for each entry of the longer list; each column shows its own list, a
// basic jelly with the any-colour picture and a higher one with its level's plain picture, and
// every shown row stays on the card, clear of the buttons.
TEST_F(FeaturePopUpsTest, TheCardFitsTheLongerGiftListAndEachRowShowsItsGift) {
    // The expected heights are 725 plus 125 for each entry of the longer list. Two claim and three
    // rewarded gifts give 725 + 3 * 125 = 1100, six against one give 1475, and two empty lists
    // leave 725.
    struct Case {
        FeatureRecipeList claim, rewarded;
        float height;
    } cases[] = {
        {{{0, 1}}, {{0, 3}}, 850.f},
        {{{0, 2}, {2, 1}}, {{0, 3}, {3, 2}, {4, 1}}, 1100.f},
        {{{1, 1}, {0, 2}}, {{0, 4}, {2, 2}, {3, 1}, {5, 1}}, 1225.f},
        {{{0, 2}, {1, 1}, {2, 1}, {3, 1}}, {{0, 1}}, 1225.f},
        {{}, {}, 725.f},
        // More gifts than rows: the card still counts them all, the rows show the first ones.
        {{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, {{0, 2}}, 1475.f},
    };
    auto* leveling = Game::AgentLevelingManager::Instance();
    ASSERT_NE(leveling, nullptr);
    for (PopUpKeys key : {PopUpKeys::ElevatorFeature, PopUpKeys::BoxWithStickFeature}) {
        FakeGiftFeature& feature = key == PopUpKeys::ElevatorFeature ? elevator : chest;
        GiftFeaturePopUp& popUp = GiftPopUp(key);
        ASSERT_NE(popUp.popUpRect, nullptr);
        // Read before the first case, as the reference for all of them: only the height may follow
        // the lists.
        const float width = popUp.popUpRect->size().x;
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{} with {} claim and {} rewarded gifts", EnumName(key),
                                     c.claim.size(), c.rewarded.size()));
            feature.claim = c.claim;
            feature.rewarded = c.rewarded;
            Open(key);
            ASSERT_TRUE(popUp.gameObject().activeSelf());
            EXPECT_FLOAT_EQ(popUp.popUpRect->size().y, c.height);
            EXPECT_FLOAT_EQ(popUp.popUpRect->size().x, width);
            // Measured again in each case, since the rows have to fit the card at its current
            // height.
            const auto card = popUp.popUpRect->GetScreenRect();
            const auto claimButton = OnScreen("ClaimButton");
            ASSERT_TRUE(claimButton && OnScreen("RewardedButton"));
            for (const auto& [rows, gifts] : {std::pair{&popUp.leftGiftPieces, &c.claim},
                                              std::pair{&popUp.rightGiftPieces, &c.rewarded}}) {
                ASSERT_GE(rows->size(), 4u);
                // Walks the rows and not the gifts, so that spare rows are checked to be hidden
                // and gifts beyond the last row are never looked up.
                for (size_t i = 0; i < rows->size(); ++i) {
                    auto* row = (*rows)[i];
                    ASSERT_EQ(row->gameObject().activeInHierarchy(), i < gifts->size()) << i;
                    if (i >= gifts->size()) continue;
                    const auto gift = (*gifts)[i];
                    // Index 0 is the basic jelly and shows the colouring object; from 1 upwards
                    // the levelling object shows instead. Exactly one of the two may be on.
                    EXPECT_EQ(row->levelingObject->activeSelf(), gift.levelingIndex > 0);
                    EXPECT_EQ(row->coloringObject->activeSelf(), gift.levelingIndex <= 0);
                    EXPECT_EQ(row->countText->text, fmt::format("{}X", gift.count));
                    if (gift.levelingIndex > 0) {
                        // Without this check, a picture missing on both sides would let the
                        // comparison below pass.
                        EXPECT_NE(row->levelingImage->texture, Engine::kNoTexture);
                        EXPECT_EQ(row->levelingImage->texture,
                                  leveling->GetSprite(gift.levelingIndex, -1));
                    }
                    auto* rect = row->gameObject().GetComponent<Engine::UI::RectTransform>();
                    const auto onScreen = rect->GetScreenRect();
                    EXPECT_TRUE(Inside(onScreen, card)) << i;
                    EXPECT_FALSE(Overlap(onScreen, *claimButton)) << i;
                }
            }
            // The next case opens the same pop-up with other lists, so it has to be closed and
            // stepped first.
            manager->Close(key);
            game.Step();
        }
        // The record is not cleared between the cases, so this one check covers all six openings
        // of the pop-up.
        EXPECT_TRUE(feature.given.empty()) << "closing from outside gives nothing";
    }
}

TEST_F(FeaturePopUpsTest, ACountOfThreeReadsThreeXAndAShortListHidesTheRowsOfTheLastOpening) {
    // Fills three rows and puts a basic jelly in the first, so that the second opening has to
    // switch that row to its other picture and hide the two rows below it.
    elevator.claim = {{0, 3}, {2, 1}, {1, 2}};
    Open(PopUpKeys::ElevatorFeature);
    auto& popUp = GiftPopUp(PopUpKeys::ElevatorFeature);
    EXPECT_EQ(popUp.leftGiftPieces[0]->countText->text, "3X");
    EXPECT_EQ(popUp.leftGiftPieces[1]->countText->text, "1X");
    manager->Close(PopUpKeys::ElevatorFeature);
    game.Step();

    elevator.claim = {{2, 3}};
    Open(PopUpKeys::ElevatorFeature);
    EXPECT_EQ(popUp.leftGiftPieces[0]->countText->text, "3X");
    EXPECT_TRUE(popUp.leftGiftPieces[0]->levelingObject->activeSelf());
    EXPECT_FALSE(popUp.leftGiftPieces[0]->coloringObject->activeSelf());
    for (size_t i = 1; i < popUp.leftGiftPieces.size(); ++i)
        EXPECT_FALSE(popUp.leftGiftPieces[i]->gameObject().activeSelf()) << i;
}

// Every way out of a gift pop-up gives one gift list once and lets the game go on: the claim
// button and a failed or skipped video give the free gifts, a watched video the bigger ones.
TEST_F(FeaturePopUpsTest, EachEndingGivesOneGiftListOnceAndEndsThePopUp) {
    // The claim button is paired with a video that would succeed, to show that it gives the free
    // gifts all the same.
    struct Case {
        const char* button;
        RewardedVideoMode video;
        const char* given;
    } cases[] = {
        {"ClaimButton", RewardedVideoMode::Finish, "claim"},
        {"RewardedButton", RewardedVideoMode::Finish, "reward"},
        {"RewardedButton", RewardedVideoMode::Skip, "claim"},
        {"RewardedButton", RewardedVideoMode::Fail, "claim"},
    };
    for (PopUpKeys key : {PopUpKeys::ElevatorFeature, PopUpKeys::BoxWithStickFeature}) {
        const bool isElevator = key == PopUpKeys::ElevatorFeature;
        FakeGiftFeature& feature = isElevator ? elevator : chest;
        FakeGiftFeature& other = isElevator ? chest : elevator;
        for (const Case& c : cases) {
            SCOPED_TRACE(fmt::format("{} {} {}", EnumName(key), c.button,
                                     Engine::Services::ModeName(c.video)));
            // The mode stays set from the case before, so it is chosen anew before the pop-up
            // opens.
            Engine::Services::RewardedVideoService::Instance().SetMode(c.video);
            feature.given.clear();
            other.given.clear();
            Open(key);
            ASSERT_TRUE(Tap(c.button));
            EXPECT_FALSE(manager->IsAnyPopUpOpen()) << "the pop-up ends at the tap";
            game.Step(3 * 60);  // the video plays out
            // Compared only after the video has had its 180 steps. A gift given at the tap and
            // once more at the end of the video would read claim, claim here and fail.
            EXPECT_EQ(feature.given, Strings{c.given});
            EXPECT_TRUE(other.given.empty());
            EXPECT_FALSE(GiftPopUp(key).gameObject().activeSelf());
            EXPECT_TRUE(HudShown());
        }
    }
    // The events of all eight runs gather in one log, so a single match is enough for each search.
    // The searched text stops after the item, which leaves room for further params behind it.
    const std::string log = AnalyticsLog();
    EXPECT_NE(log.find(R"("name":"rewarded_failed","level":1,"params":{"item":"elevator_feature")"),
              std::string::npos)
        << log;
    EXPECT_NE(
        log.find(
            R"("name":"rewarded_successful","level":1,"params":{"item":"box_with_stick_feature")"),
        std::string::npos);
}

// The propeller's offer: "+5", the groups only for a watched video, and in every ending the
// propeller hears that its pop-up is over.
TEST_F(FeaturePopUpsTest, ThePropellerGivesItsGroupsOnlyForAWatchedVideoAndIsAlwaysFreed) {
    // The created list holds the counts passed to CreateColoringGroups: a single 5, the fake's
    // amount, after a watched video, and no entry for the other endings.
    struct Case {
        const char* button;
        RewardedVideoMode video;
        std::vector<int> created;
    } cases[] = {
        {"RewardedButton", RewardedVideoMode::Finish, {5}},
        {"RewardedButton", RewardedVideoMode::Fail, {}},
        {"RewardedButton", RewardedVideoMode::Skip, {}},
        {"NoThanksButton", RewardedVideoMode::Finish, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.button, Engine::Services::ModeName(c.video)));
        Engine::Services::RewardedVideoService::Instance().SetMode(c.video);
        propeller.created.clear();
        // The fake can only clear this flag, so the test raises it before each opening; otherwise
        // the check at the end of the second case would pass without the pop-up doing anything.
        propeller.popUpOpen = true;
        Open(PopUpKeys::PropellerFeature);
        EXPECT_EQ(PropellerPopUp().countText->text, "+5");
        // The decline cannot be pressed before it has appeared.
        ASSERT_TRUE(Tap("NoThanksButton"));
        EXPECT_TRUE(manager->IsAnyPopUpOpen());
        // Waits 156 steps, by which time the decline must be pressable, before the button of this
        // case is tapped.
        game.Step(int(2.6f * 60.f));
        ASSERT_TRUE(Tap(c.button));
        EXPECT_FALSE(manager->IsAnyPopUpOpen());
        game.Step(3 * 60);
        EXPECT_EQ(propeller.created, c.created);
        EXPECT_FALSE(propeller.popUpOpen);
        EXPECT_TRUE(HudShown());
    }
    const std::string log = AnalyticsLog();
    EXPECT_NE(
        log.find(R"("name":"popup_no_thanks","level":1,"params":{"popup_name":"PropellerFeature")"),
        std::string::npos)
        << log;
}

// A pop-up whose feature is missing says so in the log and steps aside: the queue moves on, the
// HUD returns, nothing is given, and nothing breaks when the feature goes while it is shown.
TEST_F(FeaturePopUpsTest, APopUpWithoutItsFeatureLogsAndClosesAndTheQueueMovesOn) {
    // Cleared before the requests, so that both pop-ups already find no feature when their turn
    // comes.
    elevatorFound = nullptr;
    propellerFound = nullptr;
    // The capture runs to the end of the test, so the error counts below are running totals: two
    // after the queue has moved on, three after the claim without a chest.
    Engine::Log::Capture log;
    // The three requests follow each other without a step between them, so two failing pop-ups in
    // a row have to give way before the chest's can show.
    manager->OpenPopUp(PopUpKeys::ElevatorFeature, false);
    manager->OpenPopUp(PopUpKeys::PropellerFeature, false);
    manager->OpenPopUp(PopUpKeys::BoxWithStickFeature, false);
    game.Step(3);
    // Both feature-less pop-ups gave way; the chest's is up.
    EXPECT_EQ(manager->ActiveKey(), PopUpKeys::BoxWithStickFeature);
    EXPECT_FALSE(GiftPopUp(PopUpKeys::ElevatorFeature).gameObject().activeSelf());
    EXPECT_FALSE(PropellerPopUp().gameObject().activeSelf());
    const auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 2u);
    // Errors arrive in the order of the requests, the elevator's first and the propeller's second.
    EXPECT_NE(errors[0].find("ElevatorFeature"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no elevator"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("no propeller"), std::string::npos) << errors[1];

    // The chest goes while its pop-up is up: the claim still ends the pop-up.
    chestFound = nullptr;
    // This pop-up opened while the chest was still there, so the loss comes to light only at the
    // claim: one more error and no gift, but the pop-up ends and the HUD returns.
    ASSERT_TRUE(Tap("ClaimButton"));
    EXPECT_FALSE(manager->IsAnyPopUpOpen());
    EXPECT_TRUE(HudShown());
    EXPECT_TRUE(chest.given.empty());
    EXPECT_TRUE(elevator.given.empty());
    EXPECT_EQ(log.Errors().size(), 3u);

    // Alone, a feature-less pop-up hands the HUD back too.
    manager->OpenPopUp(PopUpKeys::ElevatorFeature, false);
    // Nothing waits behind this pop-up, so the HUD has to come back from the failed opening itself
    // and not from the ending of a later pop-up.
    game.Step(2);
    EXPECT_FALSE(manager->IsAnyPopUpOpen());
    EXPECT_TRUE(HudShown());
}

}  // namespace
