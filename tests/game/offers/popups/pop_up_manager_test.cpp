/*
 * Drives the pop-up queue by letters that stand for keys, and compares the shown key, the waiting
 * keys and the records of openings, closings and HUD changes. One pop-up is shown at a time while
 * the others wait in order; finishing it opens the next, and the HUD returns once nothing is left.
 * A forced request is shown at once and puts the current pop-up back in the queue.
 */
#include "game/offers/popups/pop_up_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pop_up_rig.h"

namespace PopUpTests {
namespace {

using Strings = std::vector<std::string>;

// The names come from the analytics log in the order sent, so a pop-up shown twice is listed
// twice.
std::vector<std::string> ShownNames(PopUpScene& p) {
    std::vector<std::string> out;
    for (const auto& event : p.services.Custom("popup_shown"))
        out.push_back(event["params"]["popup_name"].get<std::string>());
    return out;
}

TEST(PopUpManagerTest, ThreeRequestsShowOneAfterAnotherAndTheHudReturnsAfterTheLast) {
    PopUpScene p;
    p.Open("A");
    p.Open("B");
    p.Open("C");
    EXPECT_EQ(p.manager->ActiveKey(), p.Key("A"));
    EXPECT_EQ(p.Waiting(), (Strings{"B", "C"}));
    EXPECT_TRUE(p.popUps["A"]->gameObject().activeSelf());
    EXPECT_FALSE(p.popUps["B"]->gameObject().activeSelf());
    EXPECT_EQ(p.hud, Strings{"hide"});

    p.Open("B");  // already waiting: not queued twice
    p.Open("A");  // already shown: nothing
    EXPECT_EQ(p.Waiting(), (Strings{"B", "C"}));

    p.Done("A");
    EXPECT_EQ(p.manager->ActiveKey(), p.Key("B"));
    p.Done("B");
    EXPECT_EQ(p.manager->ActiveKey(), p.Key("C"));
    EXPECT_TRUE(p.manager->IsAnyPopUpOpen());
    EXPECT_EQ(p.hud, Strings{"hide"}) << "the HUD stays away between pop-ups";
    p.Done("C");
    EXPECT_FALSE(p.manager->IsAnyPopUpOpen());
    EXPECT_EQ(p.hud, (Strings{"hide", "show"}));
    EXPECT_EQ(p.TakeTrace(),
              (Strings{"open A", "close A", "open B", "close B", "open C", "close C"}));
    EXPECT_EQ(ShownNames(p),
              (Strings{"ElevatorFeature", "BoxWithStickFeature", "PropellerFeature"}));
}

TEST(PopUpManagerTest, AForcedRequestPushesTheShownPopUpBackToTheFrontOfTheQueue) {
    PopUpScene p;
    p.Open("A");
    p.Open("B");
    // Taking the trace also empties it, so the next comparison begins with the forced request.
    p.TakeTrace();
    p.Open("F", true);
    EXPECT_EQ(p.manager->ActiveKey(), p.Key("F"));
    EXPECT_EQ(p.Waiting(), (Strings{"A", "B"}));
    EXPECT_EQ(p.TakeTrace(), (Strings{"close A", "open F"})) << "A is put aside, not finished";
    EXPECT_EQ(p.hud, Strings{"hide"});

    p.Done("F");
    EXPECT_EQ(p.manager->ActiveKey(), p.Key("A"));
    p.Done("A");
    EXPECT_EQ(p.manager->ActiveKey(), p.Key("B"));
    p.Done("B");
    EXPECT_EQ(p.TakeTrace(), (Strings{"close F", "open A", "close A", "open B", "close B"}));
    EXPECT_EQ(p.hud, (Strings{"hide", "show"}));
    // A was shown twice: once before F, once after.
    EXPECT_EQ(ShownNames(p), (Strings{"ElevatorFeature", "SellMultiplierSingle", "ElevatorFeature",
                                      "BoxWithStickFeature"}));
}

TEST(PopUpManagerTest, ForcingWhileTheShownKeyIsAlreadyQueuedKeepsOneCopyOfIt) {
    PopUpScene p;
    p.Open("A");
    p.Open("B");
    p.Open("B", true);  // B shows, A goes first in line, B's own place stays
    EXPECT_EQ(p.manager->ActiveKey(), p.Key("B"));
    EXPECT_EQ(p.Waiting(), (Strings{"A", "B"}));
    // Putting the shown B at the front would give B, A, B; because B already has a place, the
    // queue stays A, B.
    p.Open("F", true);  // B is already waiting: no second copy
    EXPECT_EQ(p.Waiting(), (Strings{"A", "B"}));
    EXPECT_EQ(p.manager->ActiveKey(), p.Key("F"));
}

TEST(PopUpManagerTest, CloseDropsAWaitingKeyOrFinishesTheShownOneAndStrayDonesAreIgnored) {
    PopUpScene p;
    p.Open("A");
    p.Open("B");
    p.Open("C");
    p.manager->Close(p.Key("B"));
    EXPECT_EQ(p.Waiting(), Strings{"C"});
    EXPECT_EQ(p.manager->ActiveKey(), p.Key("A")) << "the shown one is untouched";

    p.manager->PopUpDone(p.Key("C"));  // not shown: ignored
    p.manager->PopUpDone(PopUpKeys::None);
    EXPECT_EQ(p.manager->ActiveKey(), p.Key("A"));

    p.TakeTrace();
    // Closing the shown key counts as finishing it, so the next in line opens; closing a waiting
    // key, as with B above, only removes it from the queue.
    p.manager->Close(p.Key("A"));
    EXPECT_EQ(p.manager->ActiveKey(), p.Key("C"));
    EXPECT_EQ(p.TakeTrace(), (Strings{"close A", "open C"}));
    p.Done("C");
    p.Done("C");             // a second finish changes nothing
    p.popUps["C"]->Close();  // nor does closing again
    EXPECT_FALSE(p.manager->IsAnyPopUpOpen());
    // Repeated finishes must not bring the HUD back a second time.
    EXPECT_EQ(p.hud, (Strings{"hide", "show"}));
}

TEST(PopUpManagerTest, AKeyWithoutAPopUpIsRefusedWithoutHidingTheHud) {
    PopUpScene p;
    // Neither key has a pop-up to show, and forcing makes no difference. If the HUD were hidden
    // here, no closing pop-up would follow to bring it back.
    p.manager->OpenPopUp(PopUpKeys::SpinTheWheelOffer, false);
    p.manager->OpenPopUp(PopUpKeys::None, true);
    EXPECT_FALSE(p.manager->IsAnyPopUpOpen());
    EXPECT_TRUE(p.hud.empty());
}

}  // namespace
}  // namespace PopUpTests
