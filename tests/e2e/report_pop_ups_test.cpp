/*
 * Opens and closes a pop-up in a headless game while a run recorder is attached, then checks what
 * the recorder reports. The recorder is attached before the level starts, and the game's pop-up
 * manager is replaced by one whose canvas holds a single plain card, so no other pop-up enters the
 * count.
 */
#include <gtest/gtest.h>

#include "app/report/run_recorder.h"
#include "game/offers/popups/pop_up_base.h"
#include "game/offers/popups/pop_up_manager.h"
#include "scenes/popups/pop_up_canvas.h"
#include "scenes/popups/pop_up_card.h"
#include "support/headless_game.h"

namespace {

using Game::PopUp::PopUpKeys;
using Game::PopUp::PopUpManager;

void BuildPlainPopUp(Engine::GameObject& safe) {
    auto card = Scenes::PopUpBuild::Card(safe, "Plain", "Hello");
    card.root.AddComponent<Game::PopUp::PopUpBase>().key = PopUpKeys::ElevatorFeature;
}

// The report counts each opening of a pop-up by its name and keeps the longest it stayed up,
// one still up at the end included.
TEST(ReportPopUpsTest, EachOpeningIsCountedAndTheLongestStayIsKept) {
    App::Report::RunRecorder recorder;
    HeadlessGame game;
    recorder.Attach(game.runtime());
    ASSERT_TRUE(game.StartLevel());
    game.runtime().Destroy(PopUpManager::Instance()->gameObject());
    game.Step();
    Scenes::BuildPopUpCanvas(game.runtime(), {&BuildPlainPopUp});
    game.Step();
    // Looked up again because the earlier manager was destroyed above.
    PopUpManager* manager = PopUpManager::Instance();
    ASSERT_NE(manager, nullptr);
    auto stayUp = [&](int frames) {
        manager->OpenPopUp(PopUpKeys::ElevatorFeature, false);
        game.Step(frames);
        manager->PopUpDone(PopUpKeys::ElevatorFeature);
        game.Step(30);
    };
    stayUp(30);
    // Taken just before the 120-frame stay, the longest of the three, so it marks where that stay
    // begins.
    const double longFrom = game.runtime().time().time;
    stayUp(120);
    stayUp(60);
    auto report = recorder.Finish(game.runtime());
    EXPECT_EQ(report.popUps.shown, (std::map<std::string, int>{{"ElevatorFeature", 3}}));
    // 120 frames at 60 a second make 2 s; the tolerance is three frames.
    EXPECT_NEAR(report.popUps.longestVisible, 2.0, 0.05);
    EXPECT_NEAR(report.popUps.longestVisibleFrom, longFrom, 0.05);

    manager->OpenPopUp(PopUpKeys::ElevatorFeature, false);
    // Left open on purpose: the second Finish must count these 4 s without a PopUpDone, on top of
    // the three earlier openings.
    game.Step(60 * 4);
    report = recorder.Finish(game.runtime());
    EXPECT_EQ(report.popUps.shown.at("ElevatorFeature"), 4);
    EXPECT_NEAR(report.popUps.longestVisible, 4.0, 0.05);
}

}  // namespace
