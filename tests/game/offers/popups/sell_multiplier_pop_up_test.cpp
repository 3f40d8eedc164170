/*
 * Drives the roulette pop-up's pin by hand and through its own swing, then lights one segment
 * directly, checking the chosen segment, the pin's rotation and the highlight after a number of
 * frames. The fixture wires the pop-up's public fields itself, and the pin tests read the result
 * through Current and PinAngle. The last test needs no scene, because it calls a static label
 * function.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/economy/sell_multiplier/multiplier_point.h"
#include "game/offers/offers_fixture.h"
#include "game/offers/popups/sell_multiplier_roulette_pop_up.h"
#include "game/offers/popups/sell_multiplier_single_pop_up.h"
#include "platform/tween/ease.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace {

using Engine::Color;
using Game::MultiplierPoint;
using Game::PopUp::SellMultiplierRoulettePopUp;

// Compares each channel with a small tolerance, because blended colours carry rounding error.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

// A dial of five segments, x2 x3 x5 x3 x2 at 60, 30, 0, -30 and -60 degrees, on a roulette
// pop-up with its pin and texts; no sell multiplier, so there is no money to multiply.
class RouletteDialTest : public OffersTests::OffersFixture {
protected:
    RouletteDialTest() {
        auto& object = runtime().CreateObject("Roulette");
        popUp = &object.AddComponent<SellMultiplierRoulettePopUp>();
        popUp->pinPivot = &runtime().CreateObject("PinPivot", &object).transform();
        popUp->rewardedMoneyText = &runtime().CreateObject("Money", &object).AddComponent<Text>();
        const int amounts[] = {2, 3, 5, 3, 2};
        for (int i = 0; i < 5; ++i) {
            auto& segment = runtime().CreateObject("Point" + std::to_string(i), &object);
            auto& point = segment.AddComponent<MultiplierPoint>();
            point.angle = 60.f - 30.f * float(i);
            point.multiplyAmount = amounts[i];
            point.activeColor = Color(1.f, 0.4f, 0.6f, 1.f);
            point.inactiveColor = Color(0.4f, 0.2f, 0.3f, 1.f);
            point.background =
                &runtime().CreateObject("Background", &segment).AddComponent<Engine::UI::Image>();
            point.text = &runtime().CreateObject("Text", &segment).AddComponent<Text>();
            // Starts the segment at highlight 0, the unlit end, before the pop-up can choose one.
            point.Redraw(0.f);
            popUp->multiplierPoints.push_back(&point);
        }
        Step();
    }
    using Text = Engine::UI::Text;

    // Finds the current segment by address and gives its index, or -1 when none matches. The
    // multiplier could not tell segments apart, since x2 and x3 each appear twice.
    int Current() const {
        for (size_t i = 0; i < popUp->multiplierPoints.size(); ++i)
            if (popUp->multiplierPoints[i] == popUp->CurrentMultiplierPoint()) return int(i);
        return -1;
    }
    float PinAngle() const { return popUp->pinPivot->localRotation.AngleZDegrees(); }

    SellMultiplierRoulettePopUp* popUp = nullptr;
};

// The borders lie halfway between segments, at 45, 15, -15 and -45 degrees. At 45 the segments at
// 60 and 30 are both 15 degrees away, and index 0 wins. The way back repeats the ties coming from
// the other side, so the choice must not depend on the segment that was current before.
TEST_F(RouletteDialTest, ThePinLightsTheNearestSegmentAndATieGoesToTheEarlierOne) {
    struct Case {
        float angle;
        int point;
    };
    // Walked right to left and back, so each case changes or keeps the segment on purpose.
    const std::vector<Case> cases{
        {75.f, 0},  {60.f, 0},  {45.1f, 0},  {45.f, 0},  {44.9f, 1},  {15.f, 1},
        {14.9f, 2}, {-15.f, 2}, {-15.1f, 3}, {-45.f, 3}, {-45.1f, 4}, {-75.f, 4},
        {-45.f, 3}, {-15.f, 2}, {15.f, 1},   {45.f, 0},  {0.f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        popUp->PinControl(c.angle);
        EXPECT_EQ(Current(), c.point);
        // Thirty frames are half a second, twice the length of the highlight animation, so both
        // the new segment's lighting and the old one's fading have finished.
        EXPECT_NEAR(PinAngle(), c.angle, 1e-3f);
        // Exactly one segment is lit (or lighting up): the current one.
        Step(30);
        for (size_t i = 0; i < popUp->multiplierPoints.size(); ++i)
            EXPECT_FLOAT_EQ(popUp->multiplierPoints[i]->Highlight(), int(i) == c.point ? 1.f : 0.f)
                << "point " << i;
    }
}

// The outer segments stand at 60 and -60 degrees and a step is 30, so half a step beyond them
// gives the limits of 75 and -75.
TEST_F(RouletteDialTest, ThePinSweepsHalfAStepBeyondTheEndsUntilStopped) {
    popUp->StartAnimation();
    EXPECT_EQ(Current(), 0) << "the swing starts on the first segment";
    float low = 1e9f, high = -1e9f;
    // Holds the segment only when it changes, so the list shows the path of the pin and not the
    // frames spent on each segment.
    std::vector<int> visited;
    // A little over three swings of 0.8 s (the built-in time when no offer gives one).
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        low = std::min(low, PinAngle());
        high = std::max(high, PinAngle());
        if (visited.empty() || visited.back() != Current()) visited.push_back(Current());
    }
    // A frame may not land exactly on the turning point, so reaching the limit is checked to half
    // a degree. Not going past it is checked much more tightly below.
    EXPECT_NEAR(high, 75.f, 0.5f);
    EXPECT_NEAR(low, -75.f, 0.5f);
    EXPECT_GE(low, -75.f - 1e-3f);
    EXPECT_LE(high, 75.f + 1e-3f);
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3, 4, 3, 2, 1, 0, 1, 2, 3, 4}));

    popUp->Close();
    EXPECT_FALSE(popUp->IsSwinging());
    const float stoppedAt = PinAngle();
    const int stoppedOn = Current();
    // A full second passes, longer than one swing, so a pin still in motion would show a different
    // angle.
    Step(60);
    EXPECT_EQ(PinAngle(), stoppedAt);
    EXPECT_EQ(Current(), stoppedOn) << "the segment in force stays the one under the pin";
    EXPECT_FLOAT_EQ(popUp->CurrentMultiplierPoint()->Highlight(), 0.f)
        << "closing puts the light out";
}

TEST_F(RouletteDialTest, ASegmentLightsUpAlongACubicEaseOutInAQuarterOfASecond) {
    MultiplierPoint& point = *popUp->multiplierPoints[2];
    // Ties scale and both colours to the one highlight value t. At t = 0.784 the background is
    // scaled to 1.0784 and each colour is 78.4 percent of the way to its active one.
    const auto expectLook = [&](float t) {
        EXPECT_NEAR(point.Highlight(), t, 1e-4f);
        EXPECT_NEAR(point.background->transform().localScale.x, 1.f + 0.1f * t, 1e-4f);
        EXPECT_NEAR(point.background->transform().localScale.y, 1.f + 0.1f * t, 1e-4f);
        ExpectColor(point.background->color,
                    Color::Lerp(point.inactiveColor, point.activeColor, t));
        ExpectColor(point.text->color, Color::Lerp(MultiplierPoint::InactiveTextColor,
                                                   MultiplierPoint::ActiveTextColor, t));
    };
    // Six frames of 1/60 s are 0.4 of the animation.
    const float eased = Engine::Easing::Evaluate(Engine::Ease::OutCubic, 0.4f);
    ASSERT_NEAR(eased, 1.f - 0.6f * 0.6f * 0.6f, 1e-5f);

    point.Select();
    Step(6);
    expectLook(eased);
    // Sixteen frames in all are about 0.267 s, just past the end, so the highlight must rest at
    // exactly 1 and not run on.
    Step(10);
    expectLook(1.f);
    ExpectColor(point.background->color, point.activeColor);
    ExpectColor(point.text->color, MultiplierPoint::ActiveTextColor);

    point.UnSelect();
    Step(6);
    // Fading follows the same eased curve downwards: after six frames 1 - 0.784 = 0.216 is left.
    expectLook(1.f - eased);
    Step(10);
    expectLook(0.f);
}

// Trailing zeros are dropped as well, so 1.5 gives "x1.5" and a whole number has no decimal point.
TEST(SellMultiplierSinglePopUpTest, TheMultiplierShowsAtMostTwoDecimals) {
    using Game::PopUp::SellMultiplierSinglePopUp;
    EXPECT_EQ(SellMultiplierSinglePopUp::MultiplierLabel(2.f), "x2");
    EXPECT_EQ(SellMultiplierSinglePopUp::MultiplierLabel(1.5f), "x1.5");
    EXPECT_EQ(SellMultiplierSinglePopUp::MultiplierLabel(2.25f), "x2.25");
    EXPECT_EQ(SellMultiplierSinglePopUp::MultiplierLabel(1.333f), "x1.33");
}

}  // namespace
