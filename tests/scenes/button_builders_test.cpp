/*
 * Builds each kind of button with the scene builders and drives it with pointer events, as a
 * player would. A builder returns a struct of the parts it made, and the tests read sizes,
 * colours, icons and callbacks from those parts. Presses are split into down and up where the
 * sunken state matters, with a few frames between for the movement to finish.
 */
#include "scenes/ui/button_builders.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/offers/ads/global_canvas.h"
#include "game/ui/buttons/button_test_rig.h"
#include "game/ui/buttons/costly_extended_button.h"
#include "game/ui/buttons/free_button.h"
#include "game/ui/buttons/rewarded_extended_button.h"
#include "game/ui/buttons/ui_button_extended.h"
#include "game/ui/buttons/ui_button_extended_icon.h"
#include "game/ui/buttons/ui_button_extended_text.h"
#include "game/ui/buttons/ui_toggle.h"
#include "platform/services/rewarded_video_service.h"

namespace ButtonTests {
namespace {

namespace B = Scenes::UIBuild;

// A 300 x 230 slot in the middle of the screen that the built button stretches over.
B::Placement Slot() {
    return {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300.f, 230.f}};
}

class ButtonBuildersTest : public testing::Test {
protected:
    // The video service is one instance for the whole process, so its state is reset before and
    // after each test to keep one test from affecting the next.
    ButtonBuildersTest() { Engine::Services::RewardedVideoService::Instance().ResetState(); }
    ~ButtonBuildersTest() override {
        Engine::Services::RewardedVideoService::Instance().ResetState();
    }
    // Each call makes a new slot, so a test calls it once and builds its button inside.
    Engine::GameObject& SlotObject() {
        return B::Node(s.canvasObject(), "Slot", Slot()).gameObject();
    }
    ButtonScene s;
};

TEST_F(ButtonBuildersTest, CostlyButtonFillsItsSlotSinksWithItsBadgeAndClicks) {
    B::CostlyButtonOptions options;
    options.cost = "20";
    options.normalIcon = 7;
    options.disabledIcon = 8;
    auto parts = B::CostlyButton(SlotObject(), "AddJellyButton", B::Stretch(), options);
    int clicks = 0;
    parts.button.onClickEvent.Add([&] { ++clicks; });

    EXPECT_TRUE(parts.button.IsEnabled());
    // The slot is 300 x 230 and the button stretches over it, so the shadow layer shows the full
    // size while the button is up.
    EXPECT_FLOAT_EQ(parts.layers.shadowRect.size().y, 230.f);
    EXPECT_FLOAT_EQ(parts.layers.shadowRect.size().x, 300.f);
    EXPECT_EQ(parts.costText.text, "20");
    ASSERT_NE(parts.freeButton, nullptr);
    // The badge exists from the start but is hidden until something shows it.
    EXPECT_FALSE(parts.freeButton->IsShown());
    auto* badge = parts.button.freeButtonRect;
    // The resting height is read before the press; the checks below are relative to it.
    const float badgeY = badge->anchoredPosition.y;

    s.Pointer(PointerAction::Down, ButtonScene::kCentre);
    s.Step(5);
    // A press takes 10 off the height, 230 to 220, and the badge has to go down by the same 10 or
    // it would seem to float above the button.
    EXPECT_FLOAT_EQ(parts.layers.shadowRect.size().y, 220.f);
    EXPECT_FLOAT_EQ(badge->anchoredPosition.y, badgeY - 10.f);
    // Read while the button is held, so the one extra haptic counted below belongs to the release.
    const uint64_t haptics = s.Haptics();
    s.Pointer(PointerAction::Up, ButtonScene::kCentre);
    s.Step(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(s.Haptics(), haptics + 1);
    EXPECT_FLOAT_EQ(badge->anchoredPosition.y, badgeY);

    parts.button.SetInteractable(false);
    // The icon changes from 7 to 8 within the call; no frame is stepped in between.
    EXPECT_EQ(parts.icon.texture, 8u);
}

// The badge takes its own taps: a tap on it asks for a video (here: none, so the notice shows)
// and never clicks the button under it.
TEST_F(ButtonBuildersTest, FreeBadgeIsItsOwnTapTarget) {
    // The notice has to exist before the tap, since its text is how the test sees that a video was
    // asked for.
    auto& notice = s.runtime().CreateObject("GlobalCanvas").AddComponent<Game::GlobalCanvas>();
    auto parts = B::CostlyButton(SlotObject(), "AddJellyButton", B::Stretch());
    int clicks = 0;
    parts.button.onClickEvent.Add([&] { ++clicks; });
    // The badge starts hidden, so it is switched on by hand. The step that follows lets it take
    // its place on screen before its centre is looked up.
    parts.freeButton->holder->SetActive(true);
    s.Step();
    // The badge is found by the button's name with Free added. The tap lands on the badge's own
    // centre, not on the button's.
    auto at = Engine::UI::ElementScreenCenter(s.runtime(), "AddJellyButtonFree");
    ASSERT_TRUE(at.has_value());
    s.Tap(*at);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(notice.IsInfoShown());
    EXPECT_EQ(notice.infoText()->text, notice.noAdsText);
}

TEST_F(ButtonBuildersTest, CostlyButtonWithoutFreeTwin) {
    B::CostlyButtonOptions options;
    options.withFreeButton = false;
    auto parts = B::CostlyButton(SlotObject(), "NextLevelButton", B::Stretch(), options);
    EXPECT_EQ(parts.freeButton, nullptr);
    // Without the badge the button also has to know that it cannot offer the free way.
    EXPECT_FALSE(parts.button.canUseFreeButton);
    parts.button.FreeButtonInit(true, 30, 15);  // nothing to set up, nothing to break
    int clicks = 0;
    parts.button.onClickEvent.Add([&] { ++clicks; });
    s.Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonBuildersTest, RewardedButtonAsksForAVideoOnClick) {
    auto& notice = s.runtime().CreateObject("GlobalCanvas").AddComponent<Game::GlobalCanvas>();
    B::RewardedButtonOptions options;
    options.callSource = "popup";
    auto parts = B::RewardedButton(SlotObject(), "Claim", B::Stretch(), options);
    int granted = 0, failed = 0;
    parts.button.onRewardedSuccessful.Add([&] { ++granted; });
    parts.button.onRewardedFailed.Add([&] { ++failed; });
    EXPECT_EQ(parts.label.text, "FREE");
    s.Tap();
    EXPECT_EQ(notice.infoText()->text, notice.noAdsText);
    // Neither counter can go down, so a sum of 0 proves that both are 0: with no video to show,
    // the tap counts as neither a reward nor a failure.
    EXPECT_EQ(granted + failed, 0);
}

TEST_F(ButtonBuildersTest, MenuButtonWithLabelAndOnOffIcon) {
    B::MenuButtonOptions options;
    options.label = "Sound";
    options.onIcon = 3;
    options.offIcon = 4;
    auto parts = B::MenuButton(SlotObject(), "Sound", B::Stretch(), options);
    // The text and icon are pointers because a menu button can be built without them, so they are
    // checked before use.
    ASSERT_NE(parts.text, nullptr);
    ASSERT_NE(parts.icon, nullptr);
    EXPECT_TRUE(parts.icon->IsOn());
    EXPECT_TRUE(parts.onIcon->gameObject().activeSelf());
    EXPECT_FALSE(parts.offIcon->gameObject().activeSelf());
    const float outline = parts.outlineRect.size().y;
    EXPECT_FLOAT_EQ(outline, 230.f);

    s.Pointer(PointerAction::Down, ButtonScene::kCentre);
    s.Step(5);
    // The outline sinks by the same 10 as the costly button, 230 to 220.
    EXPECT_FLOAT_EQ(parts.outlineRect.size().y, outline - 10.f);
    // The front layer stays 4 wider than the shadow while pressed, so both have to be resized
    // together.
    EXPECT_FLOAT_EQ(parts.frontRect.size().x, parts.shadowRect.size().x + 4.f);
    s.Pointer(PointerAction::Up, ButtonScene::kCentre);
    // The release flips the state at once, with no Step in between, and the icons and front colour
    // follow it.
    EXPECT_FALSE(parts.icon->IsOn());
    EXPECT_TRUE(parts.offIcon->gameObject().activeSelf());
    EXPECT_EQ(parts.button.FrontImage()->color, options.disabledColor);
}

TEST_F(ButtonBuildersTest, ToggleStartsLoadedAndSlidesOnTap) {
    B::ToggleOptions options;
    options.isOn = false;
    auto parts = B::Toggle(s.canvasObject(), "Switch",
                           {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {160.f, 80.f}}, options);
    std::vector<bool> changes;
    // The handler is attached after building, so the list holds changes made by taps and not the
    // loaded starting state.
    parts.toggle.OnValueChanged = [&](bool on) { changes.push_back(on); };
    auto* handle = parts.handle.rectTransform();
    // The handle rests a quarter of the 160 width from the centre, which is the middle of the left
    // half: -40 when off, 40 when on.
    EXPECT_FLOAT_EQ(handle->anchoredPosition.x, -40.f);
    EXPECT_EQ(parts.background.color, options.backgroundOff);

    s.Tap();
    // The value changes with the tap, but the handle needs this time to slide all the way to 40.
    s.Seconds(0.3f);
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(handle->anchoredPosition.x, 40.f);
    EXPECT_EQ(parts.background.color, options.backgroundOn);
    EXPECT_EQ(parts.handle.color, options.handleColorOn);
}

}  // namespace
}  // namespace ButtonTests
