/*
 * Checks an on/off switch whose handle slides between two positions while handle and background
 * change colour. Load jumps to the end state and calls nobody; OnClick flips the value, reports it
 * at once and lets the picture follow over the next frames. The fixture collects the reported
 * values in changes.
 */
#include "game/ui/buttons/ui_toggle.h"

#include <gtest/gtest.h>

#include <vector>

#include "button_test_rig.h"

namespace ButtonTests {
namespace {

using Engine::Color;

// The four colours all differ, so a swapped pair or a missed repaint shows up.
constexpr Color kBgOn{0.2f, 0.8f, 0.3f, 1.f};
constexpr Color kBgOff{0.5f, 0.5f, 0.5f, 1.f};
constexpr Color kHandleOn{1.f, 1.f, 1.f, 1.f};
constexpr Color kHandleOff{0.8f, 0.8f, 0.9f, 1.f};

class UIToggleTest : public testing::Test {
protected:
    ButtonScene s;
    Image* background = nullptr;
    Image* handle = nullptr;
    Game::UIToggle* toggle = nullptr;
    std::vector<bool> changes;

    UIToggleTest() {
        background = &s.scene.AddImage(s.canvasObject(), "Switch", {}, {160.f, 80.f});
        // The height of 7 is there to be kept: a slide may move only x, and ExpectEndState checks
        // y as well.
        handle = &s.scene.AddImage(background->gameObject(), "Handle", {-40.f, 7.f}, {70.f, 70.f});
        toggle = &background->gameObject().AddComponent<Game::UIToggle>();
        toggle->backgroundOn = kBgOn;
        toggle->backgroundOff = kBgOff;
        toggle->handleColorOn = kHandleOn;
        toggle->handleColorOff = kHandleOff;
        toggle->backgroundImage = background;
        toggle->handleImage = handle;
        toggle->handleRect = handle->rectTransform();
        toggle->handleOnPosX = 40.f;
        toggle->handleOffPosX = -40.f;
        toggle->OnValueChanged = [this](bool on) { changes.push_back(on); };
    }
    // Colours are compared exactly, so a finished slide must land on the end values, not just near
    // them.
    void ExpectEndState(bool on) {
        EXPECT_EQ(background->color, on ? kBgOn : kBgOff);
        EXPECT_EQ(handle->color, on ? kHandleOn : kHandleOff);
        EXPECT_FLOAT_EQ(handle->rectTransform()->anchoredPosition.x, on ? 40.f : -40.f);
        EXPECT_FLOAT_EQ(handle->rectTransform()->anchoredPosition.y, 7.f);
    }
};

TEST_F(UIToggleTest, LoadShowsTheEndStateAtOnceWithoutCallingBack) {
    toggle->Load(true);
    EXPECT_TRUE(toggle->isOn);
    ExpectEndState(true);
    toggle->Load(false);
    ExpectEndState(false);
    EXPECT_TRUE(changes.empty());
}

TEST_F(UIToggleTest, ClickSlidesAcrossAndReportsTheNewValue) {
    toggle->Load(false);
    toggle->OnClick();
    EXPECT_EQ(changes, std::vector<bool>{true});
    s.Step(6);  // a tenth of a second: half way
    const float x = handle->rectTransform()->anchoredPosition.x;
    EXPECT_GT(x, -40.f);
    EXPECT_LT(x, 40.f);
    EXPECT_NE(background->color, kBgOff);
    EXPECT_NE(background->color, kBgOn);
    // Half way after 6 frames makes 12 for the whole slide; 13 in all leaves one to spare.
    s.Step(7);
    ExpectEndState(true);

    toggle->OnClick();
    s.Step(13);
    ExpectEndState(false);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

// The click has already set the value to on and sent the handle towards 40. Loading off must drop
// that slide as well as reset the picture; the 20 frames that follow are longer than a whole
// slide, so one still running would show.
TEST_F(UIToggleTest, LoadDuringASlideStopsIt) {
    toggle->Load(false);
    toggle->OnClick();
    s.Step(3);
    toggle->Load(false);
    ExpectEndState(false);
    s.Step(20);
    ExpectEndState(false);
    EXPECT_FALSE(toggle->isOn);
}

}  // namespace
}  // namespace ButtonTests
