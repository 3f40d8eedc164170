/*
 * Checks how a pressable costly button sinks, springs back, greys out and clicks. Each test builds
 * a screen and a wired button from the rig, sends pointer events or calls the handlers directly,
 * and steps frames for the animation. It then reads sizes, colours, clicks and the haptics total.
 * The slab height is the main measure: full when up, 10 less when pressed.
 */
#include <gtest/gtest.h>

#include <string>

#include "button_test_rig.h"
#include "game/ui/buttons/button_colors.h"
#include "game/ui/buttons/costly_extended_button.h"

namespace ButtonTests {
namespace {

using Engine::Color;
using Game::ExtendedButtonBase;

constexpr float kUpHeight = CostlyRig::kSize.y;
// With the rig's height of 230 the slab goes down to 220.
constexpr float kDownHeight = kUpHeight - 10.f;
// The rig sizes the face by the same formula, so the two must change together.
constexpr float kFaceHeight = kUpHeight - ExtendedButtonBase::DEEP;
// Equals the y at which the rig places the free button's rect.
constexpr float kBadgeUpY = 22.f;

class CostlyButtonTest : public testing::Test {
protected:
    ButtonScene s;
    // Declared after the screen it is built on, since members are constructed in this order. The
    // true adds the free twin, whose offset the tests read.
    CostlyRig rig{s, true};
    int clicks = 0;

    CostlyButtonTest() {
        rig.button->onClickEvent.Add([this] { ++clicks; });
    }
    // The slab's vertical anchors coincide at the bottom, so sizeDelta.y is its real height.
    float SlabHeight() const { return rig.shadow->sizeDelta.y; }
};

TEST_F(CostlyButtonTest, PressSinksSlabAndBadgeReleaseRestoresAndClickVibrates) {
    s.Pointer(PointerAction::Down, ButtonScene::kCentre);
    s.Step(5);
    EXPECT_TRUE(rig.button->IsAnimationDown());
    EXPECT_FLOAT_EQ(SlabHeight(), kDownHeight);
    EXPECT_FLOAT_EQ(rig.front->sizeDelta.y, kFaceHeight);  // the face keeps its size and sinks
    // The free twin is a sibling of the holder, not a child of the slab, so it does not sink by
    // itself: its own y has to go from 22 to 12.
    EXPECT_FLOAT_EQ(rig.freeRect->anchoredPosition.y, kBadgeUpY - 10.f);
    EXPECT_EQ(clicks, 0);

    // Read after the press, so the one added count belongs to the release and its click.
    const uint64_t haptics = s.Haptics();
    s.Pointer(PointerAction::Up, ButtonScene::kCentre);
    s.Step(5);
    EXPECT_FALSE(rig.button->IsAnimationDown());
    EXPECT_FLOAT_EQ(SlabHeight(), kUpHeight);
    EXPECT_FLOAT_EQ(rig.freeRect->anchoredPosition.y, kBadgeUpY);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(s.Haptics(), haptics + 1);
}

TEST_F(CostlyButtonTest, ReleasingAfterDraggingOffSpringsBackWithoutAClick) {
    s.Pointer(PointerAction::Down, ButtonScene::kCentre);
    s.Step(5);
    s.Pointer(PointerAction::Move, ButtonScene::kFarAway);
    s.Step(5);
    EXPECT_FLOAT_EQ(SlabHeight(), kUpHeight);
    s.Pointer(PointerAction::Move, ButtonScene::kCentre);
    s.Step(5);
    EXPECT_FLOAT_EQ(SlabHeight(), kDownHeight);  // back over it while still held
    s.Pointer(PointerAction::Move, ButtonScene::kFarAway);
    // The pointer is away at the release, so the press begun on the button gives no click.
    s.Pointer(PointerAction::Up, ButtonScene::kFarAway);
    s.Step(5);
    EXPECT_FLOAT_EQ(SlabHeight(), kUpHeight);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CostlyButtonTest, NonInteractableButtonNeitherSinksNorClicksNorVibrates) {
    rig.button->SetInteractable(false);
    const uint64_t haptics = s.Haptics();
    s.Pointer(PointerAction::Down, ButtonScene::kCentre);
    s.Step(5);
    // Five frames are enough to sink a usable button, so a slab still at 230 means the press was
    // ignored.
    EXPECT_FLOAT_EQ(SlabHeight(), kUpHeight);
    s.Pointer(PointerAction::Up, ButtonScene::kCentre);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(s.Haptics(), haptics);
}

TEST_F(CostlyButtonTest, PressStartedWhileUsableSpringsBackAfterBeingGreyed) {
    s.Pointer(PointerAction::Down, ButtonScene::kCentre);
    s.Step(5);
    // Stops the test if the slab never sank, as springing back would then prove nothing.
    ASSERT_FLOAT_EQ(SlabHeight(), kDownHeight);
    rig.button->SetInteractable(false);
    const uint64_t haptics = s.Haptics();
    s.Pointer(PointerAction::Up, ButtonScene::kCentre);
    s.Step(5);
    EXPECT_FLOAT_EQ(SlabHeight(), kUpHeight);
    EXPECT_FLOAT_EQ(rig.freeRect->anchoredPosition.y, kBadgeUpY);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(s.Haptics(), haptics);

    // The release alone does it, while the pointer is still over the button.
    rig.button->SetInteractable(true);
    // Calling the handlers directly leaves the event system out, so no exit event can be what
    // lifts the button.
    rig.button->OnEnter();
    rig.button->OnDown();
    rig.button->SetInteractable(false);
    rig.button->OnUp();
    EXPECT_FALSE(rig.button->IsAnimationDown());
}

// A release in the middle of the press animation turns back from where the slab is, instead of
// first jumping to the pressed size.
TEST_F(CostlyButtonTest, ReleaseMidAnimationStartsFromTheCurrentSize) {
    rig.button->OnEnter();
    rig.button->OnDown();
    // One frame leaves the animation part way, strictly between 230 and 220.
    s.Step(1);
    const float mid = SlabHeight();
    ASSERT_GT(mid, kDownHeight);
    ASSERT_LT(mid, kUpHeight);
    rig.button->OnUp();
    // No frame has passed since OnUp, so a jump to 220 would show here.
    EXPECT_FLOAT_EQ(SlabHeight(), mid);
    s.Step(5);
    EXPECT_FLOAT_EQ(SlabHeight(), kUpHeight);
}

TEST_F(CostlyButtonTest, DisabledButtonIgnoresSetInteractableUntilEnabled) {
    rig.button->EnableDisableButton(false);
    EXPECT_FALSE(rig.button->IsEnabled());
    EXPECT_FALSE(rig.button->Interactable());
    EXPECT_EQ(rig.frontImage->color, rig.button->buttonDisabledColor);

    // The disabled state wins over the request: neither the interactable state nor the colour
    // comes back.
    rig.button->SetInteractable(true);
    EXPECT_FALSE(rig.button->Interactable());
    EXPECT_EQ(rig.frontImage->color, rig.button->buttonDisabledColor);
    s.Tap();
    EXPECT_EQ(clicks, 0);

    // Enabling alone restores the colour, the interactable state and the clicks; no
    // SetInteractable call follows it.
    rig.button->EnableDisableButton(true);
    EXPECT_TRUE(rig.button->IsEnabled());
    EXPECT_TRUE(rig.button->Interactable());
    EXPECT_EQ(rig.frontImage->color, rig.button->buttonNormalColor);
    s.Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(CostlyButtonTest, IconFollowsEverySetInteractableEvenWhileDisabled) {
    rig.button->SetInteractable(false);
    EXPECT_EQ(rig.icon->texture, CostlyRig::kDisabledIcon);
    rig.button->SetInteractable(true);
    EXPECT_EQ(rig.icon->texture, CostlyRig::kNormalIcon);

    // While disabled, the icon follows the argument although Interactable stays false, so the two
    // can disagree.
    rig.button->EnableDisableButton(false);
    rig.button->SetInteractable(false);
    EXPECT_EQ(rig.icon->texture, CostlyRig::kDisabledIcon);
    rig.button->SetInteractable(true);
    EXPECT_EQ(rig.icon->texture, CostlyRig::kNormalIcon);
    EXPECT_FALSE(rig.button->Interactable());
}

TEST_F(CostlyButtonTest, CostIsShortenedAndFreeRewardReachesItsListeners) {
    // 1234 / 1000 = 1.234, cut to two decimals with a K; 20 is below a thousand and stays plain.
    rig.button->SetCost(1234.0);
    EXPECT_EQ(rig.cost->text, "1.23K");
    rig.button->SetCost(20.0);
    EXPECT_EQ(rig.cost->text, "20");

    int rewards = 0;
    rig.button->FreeGiveReward();  // no listener yet: nothing to do
    rig.button->onFreeGiveRewardEvent.Add([&] { ++rewards; });
    rig.button->FreeGiveReward();
    EXPECT_EQ(rewards, 1);
}

// The slab is the face colour moved 0.45 of the way towards opaque black.
TEST(ExtendedButtonColorTest, SlabIsFaceDarkenedTowardsOpaqueBlack) {
    // Each colour channel is multiplied by 0.55: 0.97 gives 0.5335. Alpha moves towards 1 instead,
    // so 0 becomes 0.45 and 0.5 becomes 0.5 + 0.5 * 0.45 = 0.725.
    struct Case {
        Color face;
        Color slab;
    } cases[] = {
        {{0.97f, 0.78f, 0.3f, 1.f}, {0.5335f, 0.429f, 0.165f, 1.f}},
        {{1.f, 1.f, 1.f, 0.f}, {0.55f, 0.55f, 0.55f, 0.45f}},
        {{0.2f, 0.4f, 0.6f, 0.5f}, {0.11f, 0.22f, 0.33f, 0.725f}},
    };
    for (const auto& c : cases) {
        ButtonScene s;
        CostlyRig rig{s, false};
        // Set after the button woke, so SetColor is called to bring it to the images.
        rig.button->buttonNormalColor = c.face;
        rig.button->SetColor();
        EXPECT_EQ(rig.frontImage->color, c.face);
        const Color slab = rig.shadowImage->color;
        EXPECT_NEAR(slab.r, c.slab.r, 1e-5f);
        EXPECT_NEAR(slab.g, c.slab.g, 1e-5f);
        EXPECT_NEAR(slab.b, c.slab.b, 1e-5f);
        EXPECT_NEAR(slab.a, c.slab.a, 1e-5f);
    }
}

TEST(ExtendedButtonColorTest, ColoursAreAppliedWhenTheButtonWakes) {
    ButtonScene s;
    CostlyRig rig{s, false};
    // No SetColor call here: the rig wires the layers while the root is inactive and activates it
    // last, so the colours come from waking.
    EXPECT_EQ(rig.frontImage->color, rig.button->buttonNormalColor);
    EXPECT_EQ(rig.shadowImage->color,
              Game::ButtonColors::TowardsBlack(rig.button->buttonNormalColor,
                                               ExtendedButtonBase::SHADOW_COLOR));
    EXPECT_TRUE(rig.button->IsEnabled());
}

}  // namespace
}  // namespace ButtonTests
