#include "app/autoplay/pop_up_answerer.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "app/autoplay/strategy.h"
#include "situations.h"

namespace {

using namespace App::Autoplay;
using AutoplayTests::Group;
using AutoplayTests::Situation;
using Engine::Vector2;

// Each answer sits at a screen position of its own, so a tap tells which one was chosen.
Vector2 ScreenOf(AnswerKind kind) {
    return {100.f + 200.f * float(kind), 300.f};
}

PopUpButtonView Button(AnswerKind kind, bool interactable = true) {
    const char* names[] = {"RewardedButton", "ClaimButton", "NoThanksButton"};
    return {kind, names[int(kind)], interactable, ScreenOf(kind)};
}

// A sell-multiplier offer up since t = 10 with the given buttons.
Snapshot WithPopUp(std::vector<PopUpButtonView> buttons) {
    Snapshot s = Situation({Group(1, 0, 0, {-3.f, 2.f}), Group(2, 0, 0, {3.f, 2.f})});
    s.popUp.open = true;
    s.popUp.key = 5;
    s.popUp.name = "SellMultiplierSingle";
    s.popUp.buttons = std::move(buttons);
    return s;
}

Snapshot FullOffer() {
    return WithPopUp(
        {Button(AnswerKind::Rewarded), Button(AnswerKind::Claim), Button(AnswerKind::NoThanks)});
}

std::optional<AnswerKind> TappedKind(const Plan& plan) {
    const auto* tap = std::get_if<TapPlan>(&plan);
    if (!tap) return std::nullopt;
    for (AnswerKind kind : {AnswerKind::Rewarded, AnswerKind::Claim, AnswerKind::NoThanks})
        if (tap->screen == ScreenOf(kind)) return kind;
    ADD_FAILURE() << "a tap off every button";
    return std::nullopt;
}

// Asks every 1/20 s until the player taps, at most for the given seconds; the time of the tap.
std::optional<double> TimeOfTap(PopUpAnswerer& answerer, Snapshot& s, double seconds,
                                std::optional<AnswerKind>* kind = nullptr) {
    const double until = s.time + seconds;
    for (; s.time <= until; s.time += 0.05) {
        const Plan plan = answerer.Decide(s);
        if (std::holds_alternative<TapPlan>(plan)) {
            if (kind) *kind = TappedKind(plan);
            return s.time;
        }
    }
    return std::nullopt;
}

TEST(AutoplayPopUpTest, ReadsForAWhileThenMostlyTakesTheVideoAsItsSeedDecides) {
    std::map<AnswerKind, int> chosen;
    const int seeds = 600;
    for (int seed = 1; seed <= seeds; ++seed) {
        PopUpAnswerer answerer{uint64_t(seed)};
        Snapshot s = FullOffer();
        std::optional<AnswerKind> kind;
        const auto tappedAt = TimeOfTap(answerer, s, 5.0, &kind);
        ASSERT_TRUE(tappedAt && kind) << "seed " << seed;
        const double read = *tappedAt - 10.0;
        EXPECT_GE(read, answerer.habits().readMin - 1e-9) << "seed " << seed;
        EXPECT_LE(read, answerer.habits().readMax + 0.05) << "seed " << seed;
        ++chosen[*kind];

        // The same seed answers the same pop-up the same way, at the same moment.
        if (seed <= 5) {
            PopUpAnswerer again{uint64_t(seed)};
            Snapshot t = FullOffer();
            std::optional<AnswerKind> kindAgain;
            EXPECT_EQ(TimeOfTap(again, t, 5.0, &kindAgain), tappedAt);
            EXPECT_EQ(kindAgain, kind);
        }
    }
    const auto share = [&](AnswerKind k) { return double(chosen[k]) / seeds; };
    EXPECT_NEAR(share(AnswerKind::Rewarded), 0.75, 0.06);
    EXPECT_NEAR(share(AnswerKind::Claim), 0.15, 0.05);
    EXPECT_NEAR(share(AnswerKind::NoThanks), 0.10, 0.04);
}

// The first seed from 1 whose first choice for a pop-up is the given answer.
uint64_t SeedChoosing(AnswerKind kind) {
    for (uint64_t seed = 1; seed < 1000; ++seed) {
        PopUpAnswerer answerer(seed);
        answerer.Watch(FullOffer());
        if (answerer.intended() == kind) return seed;
    }
    ADD_FAILURE() << "no seed chooses that answer";
    return 1;
}

TEST(AutoplayPopUpTest, AMissingOrUnusableChoiceFallsBackToAnotherAnswer) {
    struct Case {
        const char* name;
        AnswerKind intended;
        std::vector<PopUpButtonView> buttons;
        std::optional<AnswerKind> tapped;
    };
    const Case cases[] = {
        {"the chosen video",
         AnswerKind::Rewarded,
         {Button(AnswerKind::Rewarded), Button(AnswerKind::Claim)},
         AnswerKind::Rewarded},
        {"no video button: the claim",
         AnswerKind::Rewarded,
         {Button(AnswerKind::Claim)},
         AnswerKind::Claim},
        {"the video greyed out: the claim",
         AnswerKind::Rewarded,
         {Button(AnswerKind::Rewarded, false), Button(AnswerKind::Claim)},
         AnswerKind::Claim},
        {"no claim button: the decline",
         AnswerKind::Claim,
         {Button(AnswerKind::Rewarded), Button(AnswerKind::NoThanks)},
         AnswerKind::NoThanks},
        {"only the video", AnswerKind::Claim, {Button(AnswerKind::Rewarded)}, AnswerKind::Rewarded},
        {"a gift with no decline: the claim",
         AnswerKind::NoThanks,
         {Button(AnswerKind::Rewarded), Button(AnswerKind::Claim)},
         AnswerKind::Claim},
        {"nothing to press",
         AnswerKind::Rewarded,
         {Button(AnswerKind::Claim, false)},
         std::nullopt},
    };
    for (const Case& c : cases) {
        PopUpAnswerer answerer(SeedChoosing(c.intended));
        Snapshot s = WithPopUp(c.buttons);
        std::optional<AnswerKind> kind;
        const auto tapped = TimeOfTap(answerer, s, 3.0, &kind);
        EXPECT_EQ(tapped.has_value(), c.tapped.has_value()) << c.name;
        EXPECT_EQ(kind, c.tapped) << c.name;
    }
}

TEST(AutoplayPopUpTest, ADeclineWaitsForItsButtonToAppearThenGivesUpOnIt) {
    // The decline button pops in 2.5 s after the offer opened.
    PopUpAnswerer answerer(SeedChoosing(AnswerKind::NoThanks));
    Snapshot s = WithPopUp({Button(AnswerKind::Rewarded), Button(AnswerKind::Claim),
                            Button(AnswerKind::NoThanks, false)});
    for (; s.time < 12.5; s.time += 0.05)
        EXPECT_TRUE(std::holds_alternative<WaitPlan>(answerer.Decide(s))) << "t " << s.time;
    s.popUp.buttons[2].interactable = true;
    EXPECT_EQ(TappedKind(answerer.Decide(s)), AnswerKind::NoThanks);

    // One that never becomes usable is given up on for the claim.
    PopUpAnswerer stuck(SeedChoosing(AnswerKind::NoThanks));
    Snapshot t = WithPopUp({Button(AnswerKind::Claim), Button(AnswerKind::NoThanks, false)});
    std::optional<AnswerKind> kind;
    const auto at = TimeOfTap(stuck, t, 10.0, &kind);
    ASSERT_TRUE(at);
    EXPECT_EQ(kind, AnswerKind::Claim);
    EXPECT_NEAR(*at - 10.0, stuck.habits().noThanksPatience, 0.06);
}

TEST(AutoplayPopUpTest, ATapThatLeavesThePopUpUpIsFollowedByAnotherAnswer) {
    // No video to be had: the rewarded tap brings a notice and the pop-up stays.
    PopUpAnswerer answerer(SeedChoosing(AnswerKind::Rewarded));
    Snapshot s = FullOffer();
    std::optional<AnswerKind> kind;
    ASSERT_TRUE(TimeOfTap(answerer, s, 3.0, &kind));
    EXPECT_EQ(kind, AnswerKind::Rewarded);
    s.time += 0.1;
    const auto again = TimeOfTap(answerer, s, 3.0, &kind);
    ASSERT_TRUE(again);
    EXPECT_EQ(kind, AnswerKind::Claim);
    EXPECT_EQ(answerer.tally().tapsLeftOpen, 1);

    // The claim closed it: one pop-up, answered once, by the claim.
    Snapshot closed = s;
    closed.popUp = {};
    closed.time += 0.3;
    answerer.Watch(closed);
    EXPECT_EQ(answerer.tally().shown, 1);
    EXPECT_EQ(answerer.tally().answered, (std::map<std::string, int>{{"claim", 1}}));

    // While a video plays in front of a pop-up that stays up, nothing is tapped.
    PopUpAnswerer watching(SeedChoosing(AnswerKind::Rewarded));
    Snapshot v = FullOffer();
    v.videoPlaying = true;
    EXPECT_FALSE(TimeOfTap(watching, v, 5.0));
}

TEST(AutoplayPopUpTest, TheMergeLoopWaitsWhileAPopUpIsUp) {
    Strategy strategy;
    Snapshot s = FullOffer();  // two level-0 twins that would merge at once
    EXPECT_TRUE(std::holds_alternative<WaitPlan>(strategy.Decide(s)));
    s.popUp = {};
    EXPECT_TRUE(std::holds_alternative<DragPlan>(strategy.Decide(s)));
}

}  // namespace
