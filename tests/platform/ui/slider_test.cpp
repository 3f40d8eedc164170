/*
 * Checks that a slider turns its value into the anchors of a fill and a handle, and turns touches
 * back into a value. The shared scene wires the parts together and records the values its listener
 * hears. Tests change the value by calls or by queued pointer events, then look at anchors, screen
 * rects and the record. Queued events take effect when the scene steps, so a step follows each of
 * them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ui.h"
#include "ui_scene.h"

namespace {

using Engine::PointerAction;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::Slider;
using Engine::UI::SliderDirection;
using TestSupport::UIScene;

// A 400 x 40 slider centred on a 1080 x 1920 canvas (x 340..740) with a fill area that it
// covers, a fill stretched over its share and a handle.
struct SliderScene {
    UIScene scene;
    Slider* slider;
    RectTransform* fill;
    RectTransform* handle;
    // The values reported by onValueChanged, in order, so a test can also tell that a report did
    // not come.
    std::vector<float> changes;

    // The listener captures this, so a SliderScene has to stay where it was built: in a copy, the
    // callback would still write to the first object.
    SliderScene() {
        auto& canvas = scene.AddCanvas();
        scene.input();
        canvas.gameObject().AddComponent<Engine::UI::EventSystem>();
        auto& background = scene.AddImage(canvas.gameObject(), "Slider", {}, {400, 40});
        slider = &background.gameObject().AddComponent<Slider>();
        auto& area =
            scene.AddRect(background.gameObject(), "Fill Area", {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
        // The fill has no offsets or size of its own, so its anchors alone decide which part of
        // the area it covers.
        fill = &scene.AddRect(area.gameObject(), "Fill", {0, 0}, {1, 1}, {.5f, .5f}, {}, {});
        fill->gameObject().AddComponent<Engine::UI::Image>();
        // The handle's anchors share one x, so it keeps a width of 20, centred on that point, and
        // stretches over the area's height.
        handle =
            &scene.AddRect(area.gameObject(), "Handle", {0, 0}, {0, 1}, {.5f, .5f}, {}, {20, 0});
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged.Add([this](float v) { changes.push_back(v); });
    }
};

// With a range of 0 to 10, a value of 2.5 is a share of 0.25. From the left the fill spans 0 to
// 0.25; from the right it spans 0.75 to 1. The handle sits at the fill's moving end, 0.25 or 0.75.
TEST(SliderTest, FillAndHandleFollowTheValueInEachDirection) {
    struct Case {
        SliderDirection direction;
        float value;
        Vector2 fillMin, fillMax;  // the fill's anchors on the slider's axis
        float handle;
    } cases[] = {
        {SliderDirection::LeftToRight, 2.5f, {0, 0}, {.25f, 1}, .25f},
        {SliderDirection::LeftToRight, 10.f, {0, 0}, {1, 1}, 1.f},
        {SliderDirection::RightToLeft, 2.5f, {.75f, 0}, {1, 1}, .75f},
        {SliderDirection::BottomToTop, 5.f, {0, 0}, {1, .5f}, .5f},
        {SliderDirection::TopToBottom, 2.f, {0, .8f}, {1, 1}, .8f},
    };
    for (const auto& c : cases) {
        SliderScene s;
        // The direction is set before the range and value, so those calls place the fill and
        // handle along the right axis.
        s.slider->direction = c.direction;
        s.slider->SetRange(0.f, 10.f);
        s.slider->SetValue(c.value);
        bool horizontal = c.direction == SliderDirection::LeftToRight ||
                          c.direction == SliderDirection::RightToLeft;
        EXPECT_EQ(s.fill->anchorMin, c.fillMin) << int(c.direction);
        EXPECT_EQ(s.fill->anchorMax, c.fillMax) << int(c.direction);
        // The handle moves along the slider's own axis, so that is the one compared. Its two
        // anchors must be equal there, or the handle would stretch.
        EXPECT_FLOAT_EQ(horizontal ? s.handle->anchorMin.x : s.handle->anchorMin.y, c.handle);
        EXPECT_FLOAT_EQ(horizontal ? s.handle->anchorMax.x : s.handle->anchorMax.y, c.handle);
    }
}

TEST(SliderTest, TheFillCoversItsShareOfTheBarOnScreen) {
    SliderScene s;
    s.slider->SetValue(.25f);
    // A quarter of the 400 wide bar is 100, so the fill starts at 340 and the handle's centre is
    // at 440.
    EXPECT_NEAR(s.fill->GetScreenRect().width, 100.f, 1e-3f);
    EXPECT_NEAR(s.fill->GetScreenRect().x, 340.f, 1e-3f);
    EXPECT_NEAR(s.handle->GetScreenPosition().x, 440.f, 1e-3f);
    s.slider->SetValue(0.f);
    EXPECT_NEAR(s.fill->GetScreenRect().width, 0.f, 1e-3f);
}

TEST(SliderTest, ValuesAreClampedAndListenersHearOnlyChanges) {
    SliderScene s;
    s.slider->SetRange(0.f, 10.f);
    s.slider->SetValue(20.f);
    EXPECT_FLOAT_EQ(s.slider->value(), 10.f);
    EXPECT_FLOAT_EQ(s.slider->normalizedValue(), 1.f);
    s.slider->SetValue(30.f);  // still 10: no change to report
    s.slider->SetValue(-5.f);
    EXPECT_FLOAT_EQ(s.slider->value(), 0.f);
    EXPECT_FLOAT_EQ(s.fill->anchorMax.x, 0.f);
    // The fill still moves to 4 / 10 = 0.4, but no 4 shows up in the record below.
    s.slider->SetValueWithoutNotify(4.f);
    EXPECT_FLOAT_EQ(s.fill->anchorMax.x, .4f);
    // Pulling the value into the new range counts as a change, so listeners hear 5.
    s.slider->SetRange(5.f, 6.f);  // 4 is below the new range
    EXPECT_FLOAT_EQ(s.slider->value(), 5.f);
    s.slider->wholeNumbers = true;
    s.slider->SetRange(0.f, 10.f);
    // The earlier 5 is whole and inside the new range, so SetRange reported nothing; 3.4 is
    // rounded to 3 before it is stored and reported.
    s.slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(s.slider->value(), 3.f);
    EXPECT_EQ(s.changes, (std::vector<float>{10.f, 0.f, 5.f, 3.f}));
}

TEST(SliderTest, PressingAndDraggingSetTheValueOnlyWhenInteractable) {
    SliderScene s;
    auto& input = s.scene.input();
    // The bar starts at 340 and is 400 wide, so (640 - 340) / 400 = 0.75.
    input.Queue({PointerAction::Down, {640, 960}, 0});  // three quarters along
    s.scene.Step();
    EXPECT_FLOAT_EQ(s.slider->value(), .75f);
    input.Queue({PointerAction::Move, {400, 965}, 0});
    s.scene.Step();
    // (400 - 340) / 400 = 0.15. The small move in y plays no part on a horizontal slider.
    EXPECT_NEAR(s.slider->value(), .15f, 1e-5f);
    input.Queue({PointerAction::Move, {900, 965}, 0});  // past the end: clamped
    s.scene.Step();
    EXPECT_FLOAT_EQ(s.slider->value(), 1.f);
    input.Queue({PointerAction::Up, {900, 965}, 0});
    s.scene.Step();

    // A canvas group above it that is not interactable leaves the value alone.
    s.slider->gameObject().AddComponent<Engine::UI::CanvasGroup>().interactable = false;
    // This is the left end, where an accepted press would set 0, so a value that stays at 1 shows
    // that the press was ignored.
    input.Queue({PointerAction::Down, {340, 960}, 0});
    s.scene.Step();
    EXPECT_FLOAT_EQ(s.slider->value(), 1.f);
    input.Queue({PointerAction::Up, {340, 960}, 0});
    s.scene.Step();
    // The group is switched back on, so the next press is blocked by the slider's own flag alone.
    s.slider->gameObject().GetComponent<Engine::UI::CanvasGroup>()->interactable = true;
    s.slider->interactable = false;
    input.Queue({PointerAction::Down, {340, 960}, 0});
    s.scene.Step();
    EXPECT_FLOAT_EQ(s.slider->value(), 1.f);
}

}  // namespace
