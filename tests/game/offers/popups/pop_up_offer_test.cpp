/*
 * Plays a single-video offer and its buttons through taps and pointer input. A rewarded tap closes
 * the pop-up and lets the queue move on, so the video's result reaches a pop-up that is no longer
 * shown; without a video the pop-up stays and a notice gives the reason. The decline button grows
 * in after a delay and works only at full size, and the claim button's sinking, clicking and
 * disabled look are checked without a pop-up around it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/offers/popups/ad_pop_up.h"
#include "game/offers/popups/no_thanks.h"
#include "game/offers/popups/pop_up_claim_button.h"
#include "game/ui/buttons/button_colors.h"
#include "platform/ui/text.h"
#include "pop_up_rig.h"

namespace PopUpTests {
namespace {

using Engine::PointerAction;
using Engine::Services::RewardedVideoMode;
using Engine::Services::RewardedVideoResult;
using Game::PopUp::PopUpClaimButton;
using Strings = std::vector<std::string>;

// A pop-up button centred on the screen, 360 x 120: a shadow standing on the bottom and the
// face hung from the shadow's top.
PopUpClaimButton& ClaimButton(ButtonTests::ButtonScene& s, Engine::GameObject& parent) {
    auto& root = s.scene.AddRect(parent, "Claim", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {},
                                 {360.f, 120.f});
    // The button is put together while inactive, so it wakes with its rects and images already
    // assigned.
    root.gameObject().SetActive(false);
    auto& shadow = s.Band(root.gameObject(), "Shadow", false, 120.f);
    auto& shadowImage = shadow.gameObject().AddComponent<Engine::UI::Image>();
    // The face is shorter than the shadow by DEEP, which leaves that much of the shadow visible
    // below it as the button's edge.
    auto& front = s.Band(shadow.gameObject(), "Front", true, 120.f - PopUpClaimButton::DEEP);
    auto& button = root.gameObject().AddComponent<PopUpClaimButton>();
    button.shadowRect = &shadow;
    button.frontRect = &front;
    button.shadowImage = &shadowImage;
    button.frontImage = &front.gameObject().AddComponent<Engine::UI::Image>();
    root.gameObject().SetActive(true);
    return button;
}

class PopUpOfferTest : public testing::Test {
protected:
    ButtonTests::RewardedServices::Service& Videos() {
        return ButtonTests::RewardedServices::Service::Instance();
    }
    PopUpScene p;
};

TEST_F(PopUpOfferTest, TheRewardedTapClosesThePopUpFirstAndTheResultStillArrives) {
    struct Case {
        RewardedVideoResult result;
        const char* outcome;
        const char* event;
    } cases[] = {
        {RewardedVideoResult::Finished, "reward A", "rewarded_successful"},
        {RewardedVideoResult::Skipped, "fallback A", "rewarded_failed"},
        {RewardedVideoResult::Failed, "fallback A", "rewarded_failed"},
    };
    p.services.StartAds();
    for (const auto& c : cases) {
        p.Open("A");
        // B waits behind A so that the trace can show the queue moving on at the tap.
        p.Open("B");
        p.TakeTrace();
        p.popUps["A"]->RewardedTapped();
        // Closed and the queue moved on before the video plays.
        EXPECT_EQ(p.TakeTrace(), (Strings{"close A", "open B"}));
        ASSERT_FALSE(Videos().Requests().empty());
        EXPECT_EQ(Videos().Requests().back().item, "gift_A");
        Videos().ReportResult(c.result);
        // B is on screen by now, yet the result still goes to A, which asked for the video.
        EXPECT_EQ(p.TakeTrace(), Strings{c.outcome});
        auto events = p.services.Custom(c.event);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back()["params"],
                  ButtonTests::RewardedServices::Params("gift_A", "popup"));
        // Finishing B empties the queue, so the next round can open A at once.
        p.Done("B");
    }
    EXPECT_EQ(p.services.Custom("rewarded_tapped").size(), std::size(cases));
}

TEST_F(PopUpOfferTest, WithoutAVideoThePopUpStaysOpenAndTheRightNoticeShows) {
    p.services.StartAds();
    Videos().SetMode(RewardedVideoMode::Unavailable);
    p.Open("A");
    // The video is unavailable in both rounds; only the network changes, and being offline decides
    // which text is shown.
    for (bool offline : {false, true}) {
        Engine::Services::SetOffline(offline);
        p.popUps["A"]->RewardedTapped();
        EXPECT_EQ(p.services.notice->infoText()->text,
                  offline ? p.services.notice->noInternetText : p.services.notice->noAdsText);
    }
    EXPECT_EQ(p.manager->ActiveKey(), p.Key("A"));
    EXPECT_TRUE(p.popUps["A"]->gameObject().activeSelf());
    EXPECT_TRUE(p.services.Custom("rewarded_tapped").empty());
    EXPECT_TRUE(Videos().Requests().empty());
}

TEST_F(PopUpOfferTest, NoThanksAppearsAfterItsDelayAndRestartsWhenTheOfferReopens) {
    auto& popUp = *p.popUps["A"];
    auto& button = ClaimButton(p.s, popUp.gameObject());
    auto& noThanks = button.gameObject().AddComponent<Game::PopUp::NoThanks>();
    noThanks.button = &button;
    popUp.noThanks = &noThanks;
    // The click is wired to the pop-up's own NoThanks(), which declines the offer; the component
    // of the same name only handles the button's appearance.
    button.onClickEvent.Add([&popUp] { popUp.NoThanks(); });

    // The first round is cut off while the button grows and the second runs to the end, which
    // shows that reopening starts again from scale zero.
    for (int round = 0; round < 2; ++round) {
        p.Open("A");
        EXPECT_FALSE(button.interactable);
        EXPECT_FLOAT_EQ(button.transform().localScale.x, 0.f);
        p.s.Seconds(2.2f);  // growing, still not pressable
        EXPECT_FALSE(button.interactable);
        EXPECT_GT(button.transform().localScale.x, 0.f);
        // A tap on the half-grown button must not decline the offer.
        p.s.Tap();
        EXPECT_EQ(p.manager->ActiveKey(), p.Key("A")) << "round " << round;
        if (round == 0) {
            // Taken away half-grown: the next opening starts over from nothing.
            p.manager->Close(p.Key("A"));
            continue;
        }
        // At 2.2 s the button was still growing; 0.4 s more, 2.6 s in all, takes it past the end
        // of its growth.
        p.s.Seconds(0.4f);
        EXPECT_TRUE(button.interactable);
        EXPECT_FLOAT_EQ(button.transform().localScale.x, 1.f);
        p.s.Tap();
    }
    EXPECT_FALSE(p.manager->IsAnyPopUpOpen());
    auto declined = p.services.Custom("popup_no_thanks");
    // Only the last tap counts as a decline; the early taps and the manager's Close() record none.
    ASSERT_EQ(declined.size(), 1u);
    EXPECT_EQ(declined[0]["params"]["popup_name"], "ElevatorFeature");
}

TEST_F(PopUpOfferTest, TheClaimButtonSinksOnlyUnderTheFingerAndClicksOnlyWhenUsable) {
    auto& button = ClaimButton(p.s, p.s.canvasObject());
    int clicks = 0;
    button.onClickEvent.Add([&clicks] { ++clicks; });
    button.SetInteractable(true);
    // The height at rest is the reference for both the sunken and the released state.
    const float upHeight = button.shadowRect->sizeDelta.y;

    p.s.Pointer(PointerAction::Down, ButtonTests::ButtonScene::kCentre);
    p.s.Step(5);
    EXPECT_TRUE(button.IsAnimationDown());
    // The shadow stands on the bottom and the face hangs from its top, so shortening the shadow
    // lowers the face. Pressed, it loses DEEP but keeps PRESSING_OFFSET of it.
    EXPECT_FLOAT_EQ(button.shadowRect->sizeDelta.y,
                    upHeight - PopUpClaimButton::DEEP + PopUpClaimButton::PRESSING_OFFSET);
    // The finger leaves the button before it lifts, so the button has to rise again without a
    // click.
    p.s.Pointer(PointerAction::Move, ButtonTests::ButtonScene::kFarAway);
    p.s.Pointer(PointerAction::Up, ButtonTests::ButtonScene::kFarAway);
    p.s.Step(5);
    EXPECT_FALSE(button.IsAnimationDown());
    EXPECT_FLOAT_EQ(button.shadowRect->sizeDelta.y, upHeight);
    EXPECT_EQ(clicks, 0) << "released outside: no click";

    p.s.Tap();
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    // Both colours change within the call, before any frame is stepped, and the shadow's is
    // derived from the face's disabled colour.
    EXPECT_EQ(button.frontImage->color, button.buttonDisabledColor);
    EXPECT_EQ(button.shadowImage->color,
              Game::ButtonColors::TowardsBlack(button.buttonDisabledColor, 0.25f));
    // Counted before the press, because a disabled button must not give haptic feedback either.
    const uint64_t haptics = p.s.Haptics();
    p.s.Pointer(PointerAction::Down, ButtonTests::ButtonScene::kCentre);
    p.s.Step(5);
    EXPECT_FALSE(button.IsAnimationDown());
    p.s.Pointer(PointerAction::Up, ButtonTests::ButtonScene::kCentre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(p.s.Haptics(), haptics);
}

}  // namespace
}  // namespace PopUpTests
