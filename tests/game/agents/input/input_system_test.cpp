/*
 * Drives the touch input through a booted runtime: pointer actions are queued on the input
 * service, a frame is stepped, and listeners on the static touch events append a word to one list.
 * Each test then compares that list, so both the kind and the order of the events count.
 */
#include "game/agents/input/input_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/events/game_events.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

namespace {

using namespace Engine;
using Game::InputSystem;
using KelvraCore::EventSystem::Callback;

// A screen with one button in its lower-left quarter and the game's touch input.
class InputSystemTest : public testing::Test {
protected:
    // The options are filled in by a lambda because the runtime takes them at construction, before
    // SetUp runs.
    Runtime rt{[] {
        RuntimeOptions o;
        o.fixedStepMode = true;
        return o;
    }()};
    std::vector<std::string> events;
    // The callbacks are members because TearDown must hand the same ones to RemoveListener.
    Callback<Vector2> onBegin =
        Callback<Vector2>::Closure([this](Vector2) { events.push_back("begin"); });
    Callback<Vector2> onMove =
        Callback<Vector2>::Closure([this](Vector2) { events.push_back("move"); });
    Callback<> onEnd = Callback<>::Closure([this] { events.push_back("end"); });

    void SetUp() override {
        // Same size as the canvas's reference resolution below, so touch positions and the
        // button's size share one scale.
        rt.display().width = 400;
        rt.display().height = 800;
        UI::UISystem::Of(rt);
        rt.RegisterScene(
            0, {"Game", [](Runtime& r) {
                    auto& canvas = r.CreateObject("Canvas");
                    canvas.AddComponent<UI::Canvas>().referenceResolution = {400.f, 800.f};
                    auto& button = UI::CreateUIObject(r, "Button", &canvas);
                    // With anchors and pivot all in the lower-left corner, sizeDelta is the full
                    // size: the button spans x 0 to 200 and y 0 to 400.
                    button.anchorMin = button.anchorMax = {0.f, 0.f};
                    button.pivot = {0.f, 0.f};
                    button.sizeDelta = {200.f, 400.f};
                    button.gameObject().AddComponent<UI::Image>();
                    r.CreateObject("Input").AddComponent<InputSystem>();
                }});
        rt.Boot();
        rt.Step(0.f);  // the input system becomes active in its first frame
        InputSystem::OnTouchBegin.AddListener(onBegin);
        InputSystem::OnTouchMoving.AddListener(onMove);
        InputSystem::OnTouchEnd.AddListener(onEnd);
    }
    void TearDown() override {
        // The events are static and outlive the fixture, while the callbacks capture it; a
        // listener left behind would write into a destroyed object.
        InputSystem::OnTouchBegin.RemoveListener(onBegin);
        InputSystem::OnTouchMoving.RemoveListener(onMove);
        InputSystem::OnTouchEnd.RemoveListener(onEnd);
    }
    void Drag(Vector2 from, Vector2 to) {
        auto& input = Input::Service(rt);
        input.Queue({PointerAction::Down, from});
        // A step after each action gives down, move and up a frame of their own.
        rt.Step(0.f);
        input.Queue({PointerAction::Move, to});
        rt.Step(0.f);
        input.Queue({PointerAction::Up, to});
        rt.Step(0.f);
    }
};

TEST_F(InputSystemTest, ATouchOnTheGroundBeginsMovesAndEnds) {
    Drag({300.f, 600.f}, {310.f, 620.f});
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "move", "end"}));
}

TEST_F(InputSystemTest, ATouchThatStartsOnTheUIProducesNothingEvenOverTheGround) {
    // Starts inside the button and ends on open ground, so the starting point alone decides for
    // the whole touch.
    Drag({100.f, 100.f}, {300.f, 600.f});
    EXPECT_TRUE(events.empty());
}

TEST_F(InputSystemTest, AfterTheLevelIsCompletedTouchesAreIgnored) {
    auto& input = Input::Service(rt);
    input.Queue({PointerAction::Down, {300.f, 600.f}});
    rt.Step(0.f);
    // Completion falls between down and up, so the drag in progress has already reported its
    // begin.
    Game::Events::GameEvents::OnLevelCompleted.Invoke();
    input.Queue({PointerAction::Up, {300.f, 600.f}});
    rt.Step(0.f);
    // The same drag gives three events in the first test; here it must add none.
    Drag({300.f, 600.f}, {310.f, 620.f});
    EXPECT_EQ(events, (std::vector<std::string>{"begin"}));  // no end for the drag in progress
}

}  // namespace
