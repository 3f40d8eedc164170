/*
 * Plays the chest that hangs from a stick on level 3 in a headless game: sales lengthen the stick,
 * time shortens it, and a wide enough swing on a long enough stick opens the chest for a gift. A
 * test begins with Start, which writes the save file and launches the game, and Launch swaps the
 * shipped pop-ups for a fake that counts its openings. The tests then drive the feature directly
 * or through touches at screen points, stepping frames where a result needs time. Results are read
 * from the feature, from event counters that outlive a restart, and from the analytics file in the
 * test's own folder.
 */
#include "game/features/box_with_stick/box_with_stick_feature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/agents/agent_group.h"
#include "game/agents/agent_group_manager.h"
#include "game/agents/input/agent_input.h"
#include "game/agents/input/input_system.h"
#include "game/events/game_events.h"
#include "game/features/box_with_stick/box_with_stick_feature_input.h"
#include "game/features/box_with_stick/chest_look.h"
#include "game/features/features_events.h"
#include "game/offers/popups/i_pop_up.h"
#include "game/offers/popups/pop_up_manager.h"
#include "platform/json/json.h"
#include "platform/render/camera.h"
#include "platform/services/analytics_service.h"
#include "platform/services/haptics_service.h"
#include "scenes/popups/pop_up_canvas.h"
#include "support/headless_game.h"

namespace {

namespace fs = std::filesystem;
using Game::BoxWithStickFeatureInput;
using Game::Events::GameEvents;
using Game::Features::BoxWithStickFeature;
using Game::Features::BoxWithStickFeatureGiftRecipe;
using Game::Features::FeaturesEvents;
using Game::PopUp::PopUpKeys;

// The save file of a player who has reached level 3, where the chest hangs.
constexpr const char* LEVEL_3_SAVE =
    R"({"saveParamsMap":{"keys":[0],"values":[{"keys":[-1],"values":[{"keys":["DEFAULT_VARIANT"],)"
    R"("values":[{"keys":[0],"values":[{"dataType":0,"serializedValue":"2"}]}]}]}]}})";

// The stick starts (and stays, since it never pulls back below it) at the given length.
std::string StickAt(float length, bool rewarded = true) {
    // The length goes in as minStickLength, so a test can begin with a stick that is already long
    // enough without selling anything. With rewarded set to false, opening the chest gives the
    // claim gift at once instead of asking for the pop-up.
    return R"({"box_with_stick_feature_params":{"enabledLevels":[3],"minStickLength":)" +
           std::to_string(length) +
           R"(,"upVelocity":1.0,"pullUnitPerAgent":0.75},"ad_manager_params":{"rewardedEnabled":)" +
           (rewarded ? "true" : "false") + "}}";
}

// A stand-in for the chest's gift pop-up that remembers when it was asked for.
class FakeChestPopUp : public Engine::Component, public Game::PopUp::IPopUp {
public:
    PopUpKeys Key() const override { return PopUpKeys::BoxWithStickFeature; }
    void Open() override { ++opened; }
    // Does nothing, so a test that is finished with the pop-up reports it through PopUpDone on the
    // manager.
    void Close() override {}
    int opened = 0;
};

// Counts what the chest tells the tutorials.
struct ChestEvents {
    using Hub = FeaturesEvents;
    // The hub's events are static and keep this object's address longer than one game lives. The
    // destructor must take back the same three listeners, or a later event would call into a
    // destroyed object.
    ChestEvents() {
        Hub::OnChestCanBeOpened.AddListener(this, &ChestEvents::CanBe);
        Hub::OnChestCanNotBeOpened.AddListener(this, &ChestEvents::CanNot);
        Hub::OnChestOpened.AddListener(this, &ChestEvents::Opened);
    }
    ~ChestEvents() {
        Hub::OnChestCanBeOpened.RemoveListener(this, &ChestEvents::CanBe);
        Hub::OnChestCanNotBeOpened.RemoveListener(this, &ChestEvents::CanNot);
        Hub::OnChestOpened.RemoveListener(this, &ChestEvents::Opened);
    }
    void CanBe() { ++canBe; }
    void CanNot() { ++canNot; }
    void Opened() { ++opened; }
    int canBe = 0, canNot = 0, opened = 0;
};

// The real game on level 3 in a data folder that outlives restarts, with the stand-in pop-up.
class BoxWithStickTest : public testing::Test {
protected:
    // The game goes first, while the folder and the event counters it may still use exist. The
    // error_code overload keeps a failed removal from throwing out of the destructor.
    ~BoxWithStickTest() override {
        game.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Opening the save file truncates it, so a second Start in one test begins from the same level
    // 3 state, while Restart leaves the file as the last game wrote it. The temporary stream
    // closes at the end of its statement, before Launch reads the folder.
    void Start(const std::string& remote = "{}") {
        remote_ = remote;
        fs::create_directories(dir);
        std::ofstream(dir / "Drovak_KelvraGames") << LEVEL_3_SAVE;
        Launch();
    }
    void Restart() {
        // The old game has to be gone before Launch builds the next one: assigning a new
        // unique_ptr value constructs the new game first and destroys the old one only afterwards,
        // so two games would share the singletons and the folder.
        game.reset();
        Launch();
    }
    void Launch() {
        game = std::make_unique<HeadlessGame>(1, remote_, dir);
        game->Boot();
        ASSERT_TRUE(game->StepUntil([&] { return game->InGameScene(); }));
        auto* shipped = Game::PopUp::PopUpManager::Instance();
        ASSERT_NE(shipped, nullptr);
        // The shipped pop-up manager is removed and a frame is stepped before the new canvas is
        // built, so the two managers do not overlap. Together with the step after the build, a
        // launch spends two frames in the level before the test goes on.
        game->runtime().Destroy(shipped->gameObject());
        game->Step();
        // The builder callback runs while the canvas is being made and keeps a pointer to the
        // fake, so popUp refers to the pop-up of the latest launch and its count starts again at
        // zero.
        Scenes::BuildPopUpCanvas(game->runtime(), {[this](Engine::GameObject& safe) {
                                     popUp = &safe.runtime()
                                                  .CreateObject("FakeChestPopUp", &safe)
                                                  .AddComponent<FakeChestPopUp>();
                                 }});
        game->Step();
    }

    // Looks the instance up on each call instead of storing it, because Restart replaces the whole
    // game and a kept reference would dangle.
    BoxWithStickFeature& Feature() { return *BoxWithStickFeature::Instance(); }
    BoxWithStickFeatureInput& Input() { return *BoxWithStickFeatureInput::Instance(); }
    int RecipeIndex() { return Feature().SaveRecord().RecipeIndex(); }
    // Converts at 60 frames a second and rounds to the nearest frame: 0.3 s gives 18 frames and
    // 0.05 s gives 3. Without the added half, a product a hair below a whole number would lose a
    // frame.
    void Seconds(float seconds) { game->Step(int(seconds * 60.f + 0.5f)); }
    // Raises only the event that follows a sale, so the stick grows without a group having to be
    // built and sold.
    void Sell(int levelingIndex) { GameEvents::OnAgentGroupAfterSold.Invoke(levelingIndex); }

    // The pivot's point at `angle` degrees of the swing, this far out.
    Engine::Vector3 SwingTarget(float angle, float radius = 8.f) {
        // Zero degrees points straight down and positive angles go to the right: at 90 degrees
        // with the default radius the point lies 8 units to the right of the pivot, at its height.
        const float a = angle * 3.14159265f / 180.f;
        const Engine::Vector2 p = Feature().PivotPosition();
        return {p.x + radius * std::sin(a), p.y - radius * std::cos(a), 0.f};
    }
    // Grabs the chest, swings it to the angle and lets go, as the input would.
    void Swing(float angle) {
        Feature().MoveBegin();
        Feature().Moving(SwingTarget(angle));
        Feature().MoveEnd();
    }
    // Touches are given in screen points while the feature works in world units, so the tests
    // convert through the main camera.
    Engine::Vector2 Screen(Engine::Vector2 world) {
        return Engine::Camera::main()->WorldToScreenPoint(Engine::Vector3(world)).XY();
    }
    Engine::Vector2 ChestOnScreen() {
        return Screen(Feature().chestLook->transform().GetPosition().XY());
    }
    // Room on the tray for every gift.
    void ClearTray() {
        Game::AgentGroupManager::Instance()->DestroyAll();
        game->Step();
    }
    int GroupCount() { return int(Game::AgentGroupManager::Instance()->Groups().size()); }

    std::vector<Engine::Json::OrderedJson> Custom(const std::string& name) {
        // Flushing first brings the events logged so far into the file. Matching records come back
        // in file order, and a line that does not parse is skipped.
        Engine::Services::AnalyticsService::Instance().Flush();
        std::vector<Engine::Json::OrderedJson> out;
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto json = Engine::Json::Parse(line);
            if (json && (*json)["call"] == "custom" && (*json)["name"] == name)
                out.push_back(*json);
        }
        return out;
    }

    // The random suffix keeps test processes that run side by side out of each other's folders.
    fs::path dir =
        fs::temp_directory_path() / ("jm-chest-" + std::to_string(std::random_device{}()));
    std::unique_ptr<HeadlessGame> game;
    // Owned by the running game, so it is valid only from the end of Launch until that game is
    // reset.
    FakeChestPopUp* popUp = nullptr;
    // Belongs to the fixture rather than to the game, so it already listens during the boot and
    // keeps counting across restarts.
    ChestEvents events;

private:
    // Kept so that Restart launches with the same remote settings as the Start before it.
    std::string remote_ = "{}";
};

TEST_F(BoxWithStickTest, SalesLengthenTheStickTimeShortensItAndBothStopAtTheEnds) {
    Start();
    const float min = Feature().Remote().minStickLength;
    EXPECT_FLOAT_EQ(min, 3.75f);
    EXPECT_FLOAT_EQ(Feature().CurrentStickLength(), min);
    EXPECT_FLOAT_EQ(Feature().stick->localScale.y, min);

    // A level-1 group holds 30 jellies: 0.75 x 30 x 0.04 = 0.9, shown on the next frame.
    Sell(1);
    // The stick grows from 3.75 to 4.65 as soon as the event is raised; only the drawn stick and
    // its end point wait for a frame.
    EXPECT_NEAR(Feature().CurrentStickLength(), min + 0.9f, 1e-4f);
    game->Step();
    EXPECT_NEAR(Feature().stick->localScale.y, Feature().CurrentStickLength(), 1e-5f);
    EXPECT_NEAR(Feature().endPoint->localPosition.y, -Feature().CurrentStickLength(), 1e-5f);

    // 0.1 a second back up, never below the shortest.
    const float before = Feature().CurrentStickLength();
    // Five seconds at 0.1 a second take off 0.5, leaving about 4.15. The remaining 0.4 or so takes
    // about four seconds more, so the ten that follow are enough to reach the lower end and show
    // that it holds.
    Seconds(5.f);
    EXPECT_NEAR(Feature().CurrentStickLength(), before - 0.5f, 0.01f);
    Seconds(10.f);
    EXPECT_FLOAT_EQ(Feature().CurrentStickLength(), min);

    // No frame runs between these sales, so nothing is pulled back and the length lands exactly on
    // the maximum.
    for (int i = 0; i < 40; ++i) Sell(3);
    EXPECT_FLOAT_EQ(Feature().CurrentStickLength(), BoxWithStickFeature::MAX_STICK_LENGTH);
    EXPECT_EQ(events.canBe, 0);  // the opening check runs on the next frame
    game->Step();
    EXPECT_EQ(events.canBe, 1);
    EXPECT_TRUE(Feature().CanChestBeOpened());
    EXPECT_TRUE(Feature().chestLook->IsOpenable());

    // Held, it does not pull back, however long.
    const float held = Feature().CurrentStickLength();
    EXPECT_GT(held, 11.7f);
    Feature().MoveBegin();
    Seconds(30.f);
    EXPECT_FLOAT_EQ(Feature().CurrentStickLength(), held);
    Feature().MoveEnd();
    // Let go, it does, and below the opening length the wiggle stops and the tutorial hears it.
    Seconds(12.f);
    EXPECT_LT(Feature().CurrentStickLength(), BoxWithStickFeature::MIN_CHEST_OPEN_STICK_LENGHT);
    EXPECT_FALSE(Feature().CanChestBeOpened());
    EXPECT_EQ(events.canNot, 1);
    EXPECT_FLOAT_EQ(Feature().PivotAngle(), 0.f);
}

TEST_F(BoxWithStickTest, ASwingOpensOnlyFarEnoughAtTheOpeningLength) {
    struct Case {
        float length, angle;
        bool opens;
    };
    // The cases bracket both limits: at 72 degrees a length of 10.5 fails and 10.8 opens, and at
    // 10.8 an angle of 69 fails. The last one swings past the pivot's range, so the chest opens
    // while the angle stays at the maximum.
    for (const Case c : {Case{10.5f, 72.f, false}, Case{10.8f, 72.f, true},
                         Case{10.8f, 69.f, false}, Case{11.5f, 110.f, true}}) {
        SCOPED_TRACE(testing::Message() << c.length << " at " << c.angle);
        Start(StickAt(c.length));
        Feature().MoveBegin();
        // The chest opens inside Moving itself, so the checks below need neither a frame nor a
        // release.
        Feature().Moving(SwingTarget(c.angle));
        EXPECT_EQ(Feature().IsOpened(), c.opens);
        EXPECT_NEAR(Feature().PivotAngle(), std::min(c.angle, BoxWithStickFeature::MAX_PIVOT_ANGLE),
                    0.01f);
        EXPECT_EQ(events.opened, c.opens ? 1 : 0);
        EXPECT_EQ(Feature().chestLook->ShowsOpen(), c.opens);
        // The next Start must not build its game beside this one, and the counters belong to the
        // fixture, so both are cleared by hand between cases.
        game.reset();
        events.canBe = events.canNot = events.opened = 0;
    }
}

TEST_F(BoxWithStickTest, LettingGoSwingsBackToRestAndTheWiggleComesBack) {
    Start(StickAt(11.f));
    game->Step();
    ASSERT_TRUE(Feature().CanChestBeOpened());
    // The service keeps a running total, so only the difference counts. From grab to release there
    // are three moves but two haptics, which shows that the moves do not add one apiece.
    const uint64_t haptics = Engine::Services::HapticsService::Instance().TotalPlayed();
    Feature().MoveBegin();
    Feature().Moving(SwingTarget(45.f));
    EXPECT_NEAR(Feature().PivotAngle(), 45.f, 0.01f);
    // A swing to the left stops at the pivot's lower limit.
    Feature().Moving(SwingTarget(-40.f));
    EXPECT_NEAR(Feature().PivotAngle(), BoxWithStickFeature::MIN_PIVOT_ANGLE, 0.01f);
    Feature().Moving(SwingTarget(45.f));
    Feature().MoveEnd();
    EXPECT_EQ(Engine::Services::HapticsService::Instance().TotalPlayed(), haptics + 2);
    EXPECT_TRUE(Feature().HasInput());  // still swinging back
    // 18 frames are enough for the swing back to finish; until then the chest still reports input
    // although nobody holds it.
    Seconds(0.3f);
    EXPECT_FALSE(Feature().HasInput());
    EXPECT_FALSE(Feature().IsOpened());
    // At rest the wiggle turns the pivot by a degree either way, never more.
    float widest = 0.f;
    // Half a second of frames, taking the largest deflection to either side. The lower bound
    // proves that the chest moves at all, and the upper one leaves a little room for rounding
    // above one degree.
    for (int i = 0; i < 30; ++i) {
        game->Step();
        widest = std::max(widest, std::abs(Feature().PivotAngle()));
    }
    EXPECT_GT(widest, 0.3f);
    EXPECT_LE(widest, 1.01f);
    // The stick rests at its minimum of 11, so the length never crosses the opening limit during
    // the swing and neither event is raised again.
    EXPECT_EQ(events.canBe, 1);
    EXPECT_EQ(events.canNot, 0);
}

TEST_F(BoxWithStickTest, TheFingerDrivesTheChestAndSlipsOffWhenItGoesTooFar) {
    Start(StickAt(11.f));
    game->Step();
    auto& touch = *Game::InputSystem::Instance();
    touch.TouchBegin(ChestOnScreen());
    ASSERT_TRUE(Input().IsSelected());
    EXPECT_TRUE(Feature().HasInput());
    EXPECT_FLOAT_EQ(Input().InputDistanceThreshold(), 4.f);

    // Along the chest's arc, the chest follows.
    const float radius =
        (Feature().chestLook->transform().GetPosition().XY() - Feature().PivotPosition())
            .Magnitude();
    // Small steps keep the finger within reach of the chest. On a radius of 10 units, five degrees
    // are about 0.9 units, while 30 degrees in one jump would be about 5.2, more than the
    // threshold of 4.
    for (float angle = 5.f; angle <= 30.f; angle += 5.f)
        touch.TouchMoving(Screen(SwingTarget(angle, radius).XY()));
    EXPECT_TRUE(Input().IsSelected());
    EXPECT_NEAR(Feature().PivotAngle(), 30.f, 0.5f);
    // More than four units from the chest's end, it slips out of the finger and swings back.
    const Engine::Vector2 end = Feature().ChestPosition();
    touch.TouchMoving(Screen({end.x + 4.5f, end.y}));
    EXPECT_FALSE(Input().IsSelected());
    Seconds(0.3f);
    EXPECT_FALSE(Feature().HasInput());
    // The touch has not ended, yet the chest is back at rest. The tolerance of about one degree
    // allows for the wiggle, which has started again.
    EXPECT_NEAR(Feature().PivotAngle(), 0.f, 1.01f);
    // The same touch cannot take it again on the way back.
    touch.TouchMoving(ChestOnScreen());
    EXPECT_FALSE(Input().IsSelected());
    touch.TouchEnd({});
    EXPECT_FALSE(Feature().IsOpened());
}

TEST_F(BoxWithStickTest, ATouchBelongsEitherToTheChestOrToAGroup) {
    Start(StickAt(11.f));
    game->Step();
    Engine::Vector3 centre;
    Game::AgentGroup& group = Game::AgentGroupManager::Instance()->CreateLevelingGroup(2, centre);
    // The group's centre is read only after it is activated, so the touch is aimed at where the
    // group then stands.
    ASSERT_TRUE(game->StepUntil([&] { return group.IsActivated; }, 300));
    const Engine::Vector2 groupOnScreen = Screen(group.GroupCenter);
    auto& touch = *Game::InputSystem::Instance();
    auto* agents = Game::AgentInput::Instance();

    // From the chest over the group: the chest keeps the touch, even once it slipped away.
    touch.TouchBegin(ChestOnScreen());
    EXPECT_TRUE(Input().IsSelected());
    EXPECT_EQ(agents->selectedGroup(), nullptr);
    touch.TouchMoving(groupOnScreen);
    EXPECT_EQ(agents->selectedGroup(), nullptr);
    touch.TouchEnd({});
    // Gives the chest time to swing back before its screen position is used as a target again.
    Seconds(0.3f);

    // From the group over the chest: the group keeps it.
    touch.TouchBegin(groupOnScreen);
    EXPECT_EQ(agents->selectedGroup(), &group);
    touch.TouchMoving(ChestOnScreen());
    EXPECT_FALSE(Input().IsSelected());
    EXPECT_FALSE(Feature().HasInput());
    touch.TouchEnd({});
}

TEST_F(BoxWithStickTest, WithoutVideosTheClaimGiftComesAtOnceAndTheStickDropsBack) {
    Start(StickAt(10.8f, false));
    // In a recipe the wishes of a piece read as level index and count, and the claim list comes
    // before the rewarded one. Claiming the first recipe therefore gives one group of index 1 and
    // one of index 2.
    Feature().UseRecipes({BoxWithStickFeatureGiftRecipe{{{1, 1}, {2, 1}}, {{4, 1}}},
                          BoxWithStickFeatureGiftRecipe{{{3, 1}}, {{4, 2}}}});
    ClearTray();
    const int groups = GroupCount();
    // The opening length sits at the shortest here: a sale makes it longer, the gift resets it.
    Sell(1);
    const float min = Feature().Remote().minStickLength;
    Feature().MoveBegin();
    // The whole opening happens in this one call: the chest opens, the gift is given, the stick
    // and the pivot are reset and the next recipe is chosen. That is why it already reads as
    // closed while the opened event has been counted once.
    Feature().Moving(SwingTarget(72.f));
    EXPECT_FALSE(Feature().IsOpened());
    EXPECT_FLOAT_EQ(Feature().CurrentStickLength(), min);
    EXPECT_FLOAT_EQ(Feature().stick->localScale.y, min);
    EXPECT_FLOAT_EQ(Feature().PivotAngle(), 0.f);
    EXPECT_EQ(GroupCount(), groups + 2);
    EXPECT_EQ(RecipeIndex(), 1);
    EXPECT_EQ(events.opened, 1);
    // Ten frames are about 0.17 s, longer than the short delay after which a chest with videos
    // asks for its pop-up.
    game->Step(10);
    EXPECT_EQ(popUp->opened, 0);
    const auto logged = Custom("box_with_stick_feature");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0]["params"]["type"], "claim");
    EXPECT_EQ(logged[0]["params"]["gifts"], "1,2");
}

TEST_F(BoxWithStickTest, RecipesGoInTurnWrapAroundAndSurviveARestart) {
    Start(StickAt(11.f));
    Feature().UseRecipes({BoxWithStickFeatureGiftRecipe{{{1, 1}}, {{2, 1}}},
                          BoxWithStickFeatureGiftRecipe{{{2, 1}}, {{1, 1}}},
                          BoxWithStickFeatureGiftRecipe{{{0, 1}}, {{3, 1}}}});
    ClearTray();
    const int count = 3;
    EXPECT_EQ(RecipeIndex(), 0);

    Swing(72.f);
    ASSERT_TRUE(Feature().IsOpened());
    Seconds(0.05f);
    EXPECT_EQ(popUp->opened, 0);  // a moment for the lid to fly open first
    // Nine frames have now passed since the opening, so the delay before the pop-up lies between
    // 0.05 and 0.15 s.
    Seconds(0.1f);
    EXPECT_EQ(popUp->opened, 1);
    // Letting go of an opened chest leaves it open until the gift is given.
    Feature().MoveEnd();
    Seconds(1.f);
    EXPECT_TRUE(Feature().IsOpened());
    EXPECT_FLOAT_EQ(Feature().CurrentStickLength(), 11.f);
    const int groups = GroupCount();
    // A copy, because giving the reward moves the current recipe on to the next one.
    const auto rewarded = Feature().GetCurrentRecipe().rewardedGiftList;
    Feature().GiveReward();
    Game::PopUp::PopUpManager::Instance()->PopUpDone(PopUpKeys::BoxWithStickFeature);
    int given = 0;
    for (const auto& piece : rewarded) given += piece.count;
    EXPECT_EQ(GroupCount(), groups + given);
    EXPECT_FALSE(Feature().IsOpened());
    EXPECT_EQ(RecipeIndex(), 1);
    EXPECT_EQ(Feature().GetCurrentRecipe(), Feature().recipes[1]);
    // A second answer to the same opening gives nothing.
    Feature().GiveClaim();
    EXPECT_EQ(RecipeIndex(), 1);
    EXPECT_EQ(Custom("box_with_stick_feature").size(), 1u);

    Restart();
    EXPECT_EQ(RecipeIndex(), 1);
    EXPECT_EQ(Feature().GetCurrentRecipe(), Feature().recipes[1]);
    // The restarted game gets the same three recipes again, and setting them must leave the saved
    // index where it was.
    Feature().UseRecipes({BoxWithStickFeatureGiftRecipe{{{1, 1}}, {{2, 1}}},
                          BoxWithStickFeatureGiftRecipe{{{2, 1}}, {{1, 1}}},
                          BoxWithStickFeatureGiftRecipe{{{0, 1}}, {{3, 1}}}});
    EXPECT_EQ(RecipeIndex(), 1);
    EXPECT_FALSE(Feature().IsOpened());
    // Two more claims lead from index 1 to 2 and back to 0. No frames are needed in between, since
    // the gift drops the stick to its minimum of 11, which is still long enough to open.
    for (int i = 1; i < count; ++i) {
        Swing(72.f);
        Feature().GiveClaim();
    }
    EXPECT_EQ(RecipeIndex(), 0);
    EXPECT_EQ(Feature().GetCurrentRecipe(), Feature().recipes[0]);
}

TEST_F(BoxWithStickTest, OnOtherLevelsNothingHangs) {
    // The length of 11 would be enough to open the chest on an enabled level, so only the level
    // list, which names 5 while the player is on 3, can keep it away.
    Start(R"({"box_with_stick_feature_params":{"enabledLevels":[5],"minStickLength":11.0,)"
          R"("upVelocity":1.0,"pullUnitPerAgent":0.75}})");
    EXPECT_FALSE(Feature().IsActive());
    EXPECT_FALSE(Feature().holder->activeSelf());
    Sell(3);
    game->Step(30);
    EXPECT_EQ(events.canBe, 0);
    Game::InputSystem::Instance()->TouchBegin(ChestOnScreen());
    EXPECT_FALSE(Input().IsSelected());
    Game::InputSystem::Instance()->TouchEnd({});
}

}  // namespace
