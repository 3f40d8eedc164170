/*
 * Takes the wheel offer through its life: the first free spin at a play-time threshold, the wait
 * on the button, the countdown after a claim, a spin by video and restarts in between. Play and
 * RestartGame build the same scene, PlaySeconds moves the clock by hand, and Finish ends the wheel
 * as claimed or closed. The tests read the result from the offer, from the manager's active key
 * and from Face. While the wheel is up, IsTimeEnd tells a free spin (true) from a video spin
 * (false).
 */
#include "game/offers/spin_the_wheel/spin_the_wheel_offer.h"

#include <gtest/gtest.h>

#include "../offers_fixture.h"
#include "core/events/core_events.h"
#include "game/offers/ads/ad_manager.h"
#include "game/offers/ads/global_canvas.h"
#include "game/offers/popups/pop_up_base.h"
#include "game/offers/popups/pop_up_manager.h"
#include "game/offers/spin_the_wheel/spin_the_wheel_offer_manager.h"
#include "game/offers/timer/game_timer.h"
#include "platform/ui/text.h"

namespace {

using namespace OffersTests;
using Game::PopUp::PopUpKeys;
using Game::PopUp::PopUpManager;
using Game::SpinTheWheel::SpinTheWheelOffer;
using Game::SpinTheWheel::SpinTheWheelOfferManager;
using State = SpinTheWheelOffer::OfferState;

// Short times keep the tests quick: the first free spin comes at 3 s of play, and each claim
// starts a countdown of 5 s.
constexpr const char* kQuickWheel =
    R"({"spin_the_wheel_offer_params":{"enabled":true,"offerFirstShowTimeThreshold":3,)"
    R"("offerFrequency":5}})";

// A scene with the play-time clock, videos, a pop-up manager holding a stand-in wheel pop-up and
// the offer with its button's faces.
class SpinTheWheelOfferTest : public OffersFixture {
protected:
    void Play(const std::string& remote = kQuickWheel) {
        remote_ = remote;
        Build();
    }
    // An empty argument keeps the earlier remote values. Build then sets all the component
    // pointers anew, so the helpers work on the new scene.
    void RestartGame(const std::string& remote = {}) {
        if (!remote.empty()) remote_ = remote;
        Restart();
        Build();
    }
    void PlaySeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frame, so the offer's update in that frame already sees
            // the new second.
            timer->Advance(1.f);
            Step();
        }
    }
    int Now() const { return timer->GameTimeInSeconds(); }
    bool WheelShown() const { return popUps->ActiveKey() == PopUpKeys::SpinTheWheelOffer; }
    // The wheel goes away the way its pop-up ends it.
    void Finish(bool claimed) {
        // The manager lets go of the pop-up first, then the offer hears how the spin ended. A
        // claim starts the countdown in full, while a close leaves a waiting free spin or a
        // running countdown as it was.
        popUps->PopUpDone(PopUpKeys::SpinTheWheelOffer);
        if (claimed)
            offer->PopUpDone();
        else
            offer->PopUpClosed();
    }
    // Reads the button the way a player sees it. The last answer is for holders that are not
    // exactly one on and one off, so a test expecting "ready" or "countdown" fails on either mix.
    std::string Face() const {
        if (!holder->activeSelf()) return "hidden";
        if (timerHolder->activeSelf() && !normalHolder->activeSelf()) return "countdown";
        if (normalHolder->activeSelf() && !timerHolder->activeSelf()) return "ready";
        return "both";
    }

    Game::Timer::GameTimer* timer = nullptr;
    PopUpManager* popUps = nullptr;
    SpinTheWheelOffer* offer = nullptr;
    Engine::GameObject* holder = nullptr;
    Engine::GameObject* timerHolder = nullptr;
    Engine::GameObject* normalHolder = nullptr;
    Engine::UI::Text* timerText = nullptr;

private:
    void Build() {
        // The remote values go in before the components that depend on them are made.
        UseRemote(remote_);
        timer = &Spawn<Game::Timer::GameTimer>("GameTimer");
        StartLevels();
        Spawn<Game::GlobalCanvas>("GlobalCanvas");
        Spawn<Game::AdManager>("AdManager");
        // Raised by hand once the canvas and the ad manager exist, and before the pop-ups and the
        // offer are built.
        KelvraCore::Events::CoreEvents::OnGameSceneAwake.Invoke();
        auto& root = runtime().CreateObject("PopUps");
        // The root is switched on only after the wheel pop-up has its key and the manager is
        // attached, so the manager becomes active with its child complete.
        root.SetActive(false);
        auto& wheel = runtime().CreateObject("Wheel", &root);
        wheel.SetActive(false);
        wheel.AddComponent<Game::PopUp::PopUpBase>().key = PopUpKeys::SpinTheWheelOffer;
        popUps = &root.AddComponent<PopUpManager>();
        root.SetActive(true);
        Spawn<SpinTheWheelOfferManager>("SpinTheWheelOfferManager");
        auto& offerObject = runtime().CreateObject("SpinTheWheelOffer");
        holder = &runtime().CreateObject("Holder", &offerObject);
        timerHolder = &runtime().CreateObject("Timer", holder);
        normalHolder = &runtime().CreateObject("Normal", holder);
        timerText =
            &runtime().CreateObject("TimerText", timerHolder).AddComponent<Engine::UI::Text>();
        offer = &offerObject.AddComponent<SpinTheWheelOffer>();
        // The offer's references must be set before the Step below, which starts the scene.
        offer->holder = holder;
        offer->timerHolder = timerHolder;
        offer->normalHolder = normalHolder;
        offer->timerText = timerText;
        Step();  // the scene starts
    }
    std::string remote_;
};

TEST_F(SpinTheWheelOfferTest, TheFirstFreeSpinOpensByItselfAndDecliningKeepsItForTheButton) {
    Play();
    EXPECT_EQ(offer->State(), State::FirstShow);
    EXPECT_EQ(Face(), "hidden");
    // Stops one second short of the threshold of 3, so the next second is the one that opens the
    // wheel.
    PlaySeconds(2);
    EXPECT_FALSE(WheelShown());
    PlaySeconds(1);
    EXPECT_TRUE(WheelShown()) << "at the threshold of play time";
    EXPECT_EQ(offer->State(), State::PopUp);
    EXPECT_TRUE(offer->IsTimeEnd);

    // A restart while the wheel is up brings it back, still free.
    RestartGame();
    EXPECT_TRUE(WheelShown());
    EXPECT_TRUE(offer->IsTimeEnd);

    Finish(false);
    EXPECT_EQ(offer->State(), State::Timer);
    EXPECT_EQ(Face(), "ready") << "the free spin waits on the button";
    // Twenty seconds are four times the countdown length, enough to show that no countdown runs
    // behind the waiting spin.
    PlaySeconds(20);
    EXPECT_FALSE(WheelShown()) << "a waiting free spin does not open again by itself";

    RestartGame();
    EXPECT_EQ(Face(), "ready");
    offer->OpenPopUp();  // the button's tap
    EXPECT_TRUE(WheelShown());
    EXPECT_TRUE(offer->IsTimeEnd) << "still the free spin";
    EXPECT_EQ(Face(), "hidden");
}

TEST_F(SpinTheWheelOfferTest, AClaimStartsTheCountdownWhichAVideoSpinRestartsInFull) {
    Play();
    PlaySeconds(3);
    ASSERT_TRUE(WheelShown());
    Finish(true);
    EXPECT_FALSE(offer->IsTimeEnd);
    // The end is a point in total play time, not a length: claimed at 3 s, the countdown ends at 8
    // s.
    EXPECT_EQ(offer->EndTime(), Now() + 5);
    EXPECT_EQ(Face(), "countdown");
    EXPECT_EQ(timerText->text, "00:05");
    PlaySeconds(2);
    EXPECT_EQ(timerText->text, "00:03");

    // A tap during the countdown: a spin by video, and claiming it starts the countdown anew.
    offer->OpenPopUp();
    EXPECT_TRUE(WheelShown());
    EXPECT_FALSE(offer->IsTimeEnd);
    // Play time goes from 5 s to 15 s, past the old end at 8 s, while the wheel stays up. The
    // claim then counts from 15 s, so the new end is 20 s.
    PlaySeconds(10);
    EXPECT_TRUE(WheelShown()) << "nothing runs while the wheel is up";
    Finish(true);
    EXPECT_EQ(offer->EndTime(), Now() + 5);

    // The countdown goes on across a restart and then opens the wheel with a free spin.
    PlaySeconds(2);
    RestartGame();
    EXPECT_EQ(Face(), "countdown");
    EXPECT_EQ(timerText->text, "00:03");
    PlaySeconds(2);
    EXPECT_FALSE(WheelShown());
    PlaySeconds(1);
    EXPECT_TRUE(WheelShown());
    EXPECT_TRUE(offer->IsTimeEnd);

    // Closed during a video spin with the countdown running: the countdown goes on.
    Finish(true);
    offer->OpenPopUp();
    PlaySeconds(1);
    Finish(false);
    EXPECT_EQ(Face(), "countdown");
    PlaySeconds(3);
    EXPECT_FALSE(WheelShown());
    PlaySeconds(1);
    EXPECT_TRUE(WheelShown());
}

TEST_F(SpinTheWheelOfferTest, WithVideosOffTheWheelIsNeverOfferedEvenWithASavedOpenWheel) {
    Play();
    PlaySeconds(3);
    ASSERT_TRUE(WheelShown());
    // The offer's own values are the same as before and the saved state is an open wheel, so only
    // the switched-off videos can keep it away.
    RestartGame(std::string(R"({"ad_manager_params":{"rewardedEnabled":false},)") +
                R"("spin_the_wheel_offer_params":{"enabled":true,"offerFirstShowTimeThreshold":3,)"
                R"("offerFrequency":5}})");
    // Runs past both the first threshold and a full countdown, so neither route opens the wheel.
    PlaySeconds(20);
    EXPECT_FALSE(offer->IsRunning());
    EXPECT_FALSE(popUps->IsAnyPopUpOpen());
    EXPECT_EQ(Face(), "hidden");
}

TEST(SpinTheWheelOfferTimeTextTest, MinutesAndSecondsOfTheRemainder) {
    // Hours are dropped, not added to the minutes: 3725 s is 1 h 2 min 5 s and shows "02:05". Time
    // already past counts as zero.
    const std::pair<int, const char*> cases[] = {
        {90, "01:30"}, {5, "00:05"}, {0, "00:00"}, {-4, "00:00"}, {3725, "02:05"}, {3599, "59:59"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(SpinTheWheelOffer::RemainingTimeText(seconds), text) << seconds;
}

}  // namespace
