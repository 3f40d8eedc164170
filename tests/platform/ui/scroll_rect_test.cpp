#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ui.h"
#include "recording_renderer.h"
#include "ui_scene.h"

namespace {

using Engine::PointerAction;
using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;
using TestSupport::UIScene;

// Counts the clicks its object takes.
class ClickCounter : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(const Engine::UI::PointerEventData&) override { ++clicks; }
};

// A 400 x 600 list centred on a 1080 x 1920 canvas (y 660..1260 on the screen, y up) whose
// content holds five 300-high rows from the top: 1500 high, so it scrolls 900.
struct ListScene {
    UIScene scene;
    RectTransform* viewport;
    RectTransform* content;
    ScrollRect* scroll;
    std::vector<ClickCounter*> rows;

    ListScene() {
        auto& canvas = scene.AddCanvas();
        scene.input();
        canvas.gameObject().AddComponent<Engine::UI::EventSystem>();
        auto& list = scene.AddImage(canvas.gameObject(), "List", {}, {400, 600});
        viewport = list.gameObject().GetComponent<RectTransform>();
        list.gameObject().AddComponent<Engine::UI::RectMask>();
        content =
            &scene.AddRect(list.gameObject(), "Content", {0, 1}, {1, 1}, {.5f, 1}, {}, {0, 1500});
        for (int i = 0; i < 5; ++i) {
            auto& row = scene.AddRect(content->gameObject(), "Row", {.5f, 1}, {.5f, 1}, {.5f, 1},
                                      {0.f, -300.f * i}, {380, 290});
            row.gameObject().AddComponent<Engine::UI::Image>();
            rows.push_back(&row.gameObject().AddComponent<ClickCounter>());
        }
        scroll = &list.gameObject().AddComponent<ScrollRect>();
        scroll->content = content;
    }

    void Finger(PointerAction action, Vector2 at) {
        scene.input().Queue({action, at, 0});
        scene.Step();
    }
};

TEST(ScrollRectTest, ADragMovesTheContentWithinItsRangeAndPressesNoRow) {
    ListScene s;
    EXPECT_FLOAT_EQ(s.scroll->ScrollRange(), 900.f);
    EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 1.f);
    s.Finger(PointerAction::Down, {540, 800});
    s.Finger(PointerAction::Move, {540, 900});
    s.Finger(PointerAction::Move, {540, 1000});  // the finger went 200 up: so did the rows
    EXPECT_NEAR(s.content->anchoredPosition.y, 200.f, 1e-3f);
    s.Finger(PointerAction::Move, {540, 4000});  // far past the bottom of the list: clamped
    EXPECT_FLOAT_EQ(s.content->anchoredPosition.y, 900.f);
    EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 0.f);
    s.Finger(PointerAction::Up, {540, 4000});
    for (const ClickCounter* row : s.rows) EXPECT_EQ(row->clicks, 0);

    // A plain tap still presses the row under it.
    s.scroll->SetVerticalNormalizedPosition(1.f);
    EXPECT_FLOAT_EQ(s.content->anchoredPosition.y, 0.f);
    s.Finger(PointerAction::Down, {540, 1200});
    s.Finger(PointerAction::Up, {540, 1200});
    EXPECT_EQ(s.rows[0]->clicks, 1);
}

TEST(ScrollRectTest, AFlickGlidesOnSlowingDownAndStopsAtTheEnd) {
    ListScene s;
    s.Finger(PointerAction::Down, {540, 700});
    for (int y = 740; y <= 900; y += 40) s.Finger(PointerAction::Move, {540, float(y)});
    s.Finger(PointerAction::Up, {540, 900});
    const float released = s.content->anchoredPosition.y;
    const float speed = s.scroll->velocity();
    EXPECT_GT(speed, 100.f);
    s.scene.Step(10);
    EXPECT_GT(s.content->anchoredPosition.y, released);
    EXPECT_LT(s.scroll->velocity(), speed);
    s.scene.Step(600);
    EXPECT_FLOAT_EQ(s.scroll->velocity(), 0.f);
    EXPECT_LE(s.content->anchoredPosition.y, 900.f);
}

TEST(ScrollRectTest, TheMaskClipsDrawingAndTouchesToTheList) {
    ListScene s;
    TestSupport::RecordingRenderer renderer;
    s.scene.Step();
    s.scene.ui().Draw(renderer);
    const Engine::Rect list{340.f, 660.f, 400.f, 600.f};
    ASSERT_EQ(renderer.geometry.size(), 6u);  // the list's own image, then the rows
    for (size_t i = 0; i < renderer.geometry.size(); ++i) {
        ASSERT_TRUE(renderer.geometry[i].clip);
        EXPECT_EQ(*renderer.geometry[i].clip, list);
    }
    // Scrolled by 100, the third row reaches below the list (y 470..760 on the screen): a touch
    // on its hidden part misses it, one on its shown part presses it.
    s.scroll->SetVerticalNormalizedPosition(1.f - 100.f / 900.f);
    s.scene.Step();
    EXPECT_EQ(s.scene.ui().RaycastTop({540, 600}), std::nullopt);
    s.Finger(PointerAction::Down, {540, 600});
    s.Finger(PointerAction::Up, {540, 600});
    EXPECT_EQ(s.rows[2]->clicks, 0);
    s.Finger(PointerAction::Down, {540, 700});
    s.Finger(PointerAction::Up, {540, 700});
    EXPECT_EQ(s.rows[2]->clicks, 1);
}

}  // namespace
