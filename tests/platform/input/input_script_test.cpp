/*
 * Feeds recorded input, one JSON object per line, through the parser and then through a player
 * inside a small UI scene. The parsing tests check the action list or the error text. The player
 * tests queue a script with ScriptScene::Play, advance the scene with Step and read the touches
 * that result after each frame. A step is 1/60 s, so the number of steps taken before a check
 * decides which actions are already due. Scripts parsed by MustParse carry the name test.jsonl,
 * which the player tests look for in logged errors.
 */
#include "platform/input/input_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "../ui/ui_scene.h"
#include "platform/engine/log.h"
#include "platform/ui/ui.h"

namespace {

using Engine::InputScript;
using Engine::PointerAction;
using Engine::ScriptAction;
using Engine::TouchPhase;
using Engine::Vector2;
using TestSupport::UIScene;

// Parses a script that is expected to be valid. A failure is recorded with the parser's message
// but does not stop the test: the caller then gets an empty script, so a check on the number of
// actions has to come before any indexing.
InputScript MustParse(std::string_view text) {
    auto parsed = InputScript::Parse(text, "test.jsonl");
    EXPECT_TRUE(parsed.script.has_value()) << parsed.error;
    return parsed.script ? std::move(*parsed.script) : InputScript{};
}

TEST(InputScriptParseTest, ReadsPointerActionsAndTapsInTimeOrder) {
    InputScript script = MustParse(
        "{\"t\":1.0,\"phase\":\"down\",\"x\":270,\"y\":700}\n"
        "\n"
        "# a comment\n"
        "{\"t\":0.5,\"phase\":\"move\",\"x\":1.5,\"y\":-2,\"space\":\"world\",\"finger\":2}\n"
        "{\"t\":1.0,\"phase\":\"up\",\"x\":270,\"y\":700,\"space\":\"window\"}\r\n"
        "  {\"t\":2,\"tap\":\"AddJellyButton\"}  ");
    const auto& a = script.actions();
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].line, 4);
    EXPECT_TRUE(a[0].world);
    EXPECT_EQ(a[0].finger, 2);
    EXPECT_EQ(a[0].phase, PointerAction::Move);
    EXPECT_EQ(a[0].position, (Vector2{1.5f, -2.f}));
    EXPECT_EQ(a[1].phase, PointerAction::Down);  // same time as the up: script order kept
    EXPECT_EQ(a[2].phase, PointerAction::Up);
    EXPECT_FALSE(a[2].world);
    EXPECT_EQ(a[3].kind, ScriptAction::Kind::Tap);
    EXPECT_EQ(a[3].target, "AddJellyButton");
    EXPECT_DOUBLE_EQ(a[3].t, 2.0);
    EXPECT_EQ(a[3].line, 6);
}

// Each entry is a broken line and a fragment its error must contain. The fragment is only part of
// the message, so wording around it can change without touching the table. Some numbers are valid
// JSON but out of range: 4294967296 is 2^32 and would become 0 in 32 bits, and 1e300 and -1e39 do
// not fit a float. The 300 nested brackets go past the limit of 256 levels.
TEST(InputScriptParseTest, ABadLineIsReportedWithItsNumber) {
    struct Case {
        std::string line;
        const char* mentions;
    } cases[] = {
        {"{\"t\":1,\"phase\":\"down\",\"x\":1", "not valid JSON"},
        {"[1,2]", "JSON object"},
        {"{\"phase\":\"down\",\"x\":1,\"y\":2}", "\"t\""},
        {"{\"t\":\"soon\",\"phase\":\"down\",\"x\":1,\"y\":2}", "\"t\""},
        {"{\"t\":-1,\"phase\":\"down\",\"x\":1,\"y\":2}", "zero or more"},
        {"{\"t\":1,\"phase\":\"tap\",\"x\":1,\"y\":2}", "unknown phase \"tap\""},
        {"{\"t\":1,\"phase\":\"down\",\"y\":2}", "\"x\""},
        {"{\"t\":1,\"phase\":\"down\",\"x\":1,\"y\":\"2\"}", "\"y\""},
        {"{\"t\":1,\"phase\":\"down\",\"x\":1,\"y\":2,\"space\":\"screen\"}", "unknown space"},
        {"{\"t\":1,\"phse\":\"down\",\"x\":1,\"y\":2}", "unknown key \"phse\""},
        {"{\"t\":1,\"tap\":\"\"}", "\"tap\""},
        {"{\"t\":1,\"tap\":\"Button\",\"x\":3}", "takes no \"x\""},
        {"{\"t\":1}", "\"phase\""},
        {"{\"t\":1,\"phase\":\"down\",\"x\":1,\"y\":2,\"finger\":1.5}", "\"finger\""},
        {"{\"t\":1,\"phase\":\"down\",\"x\":1,\"y\":2,\"finger\":4294967296}", "\"finger\""},
        {"{\"t\":1,\"phase\":\"down\",\"x\":1e300,\"y\":2}", "\"x\" must be a number within"},
        {"{\"t\":1,\"phase\":\"down\",\"x\":1,\"y\":-1e39}", "\"y\" must be a number within"},
        {"{\"t\":1,\"x\":" + std::string(300, '[') + std::string(300, ']') + "}",
         "nested more than 256 levels"},
    };
    for (const auto& c : cases) {
        std::string text = "{\"t\":0,\"phase\":\"down\",\"x\":1,\"y\":2}\n\n" + std::string(c.line);
        auto parsed = InputScript::Parse(text, "moves.jsonl");
        EXPECT_FALSE(parsed.script.has_value()) << c.line;
        // rfind with position 0 matches only at the start of the string, so this tests the prefix.
        EXPECT_EQ(parsed.error.rfind("moves.jsonl:3: ", 0), 0u) << parsed.error;
        EXPECT_NE(parsed.error.find(c.mentions), std::string::npos) << parsed.error;
    }
}

// Writes a file with a bad second line, then overwrites it with a good one, so the same path is
// seen failing and loading.
TEST(InputScriptParseTest, LoadReadsAFileAndNamesAFileItCannotRead) {
    auto dir = std::filesystem::temp_directory_path() / "jm_input_script_test";
    std::filesystem::create_directories(dir);
    auto path = (dir / "script.jsonl").string();
    // The stream is a temporary: it is closed, and its text flushed, at the end of this statement.
    // Held in a named variable, it could still be buffering when Load reads the file.
    std::ofstream(path) << "{\"t\":0.25,\"tap\":\"Play\"}\n{\"t\":x}\n";
    auto bad = InputScript::Load(path);
    EXPECT_FALSE(bad.script);
    EXPECT_EQ(bad.error.rfind(path + ":2: not valid JSON (", 0), 0u) << bad.error;
    std::ofstream(path) << "{\"t\":0.25,\"tap\":\"Play\"}\n";
    auto good = InputScript::Load(path);
    ASSERT_TRUE(good.script) << good.error;
    EXPECT_EQ(good.script->actions().size(), 1u);
    std::filesystem::remove_all(dir);

    // The directory is gone by now, so this path cannot exist. There is no line to report, only
    // the file name.
    auto missing = InputScript::Load((dir / "absent.jsonl").string());
    EXPECT_FALSE(missing.script);
    EXPECT_NE(missing.error.find("absent.jsonl"), std::string::npos);
}

// A 540 x 960 window (canvas scale 0.5) with an event system and an "AddJellyButton" whose
// centre is at (135, 240) on screen: 270, 720 in window pixels read from the top.
struct ScriptScene {
    UIScene scene{540, 960};
    Engine::UI::Image* button;
    int clicks = 0;

    ScriptScene() {
        scene.input();
        auto& canvas = scene.AddCanvas();
        scene.runtime().CreateObject("EventSystem").AddComponent<Engine::UI::EventSystem>();
        // The position 270, 480 is in canvas units; at scale 0.5 it becomes 135, 240 on screen.
        auto& rt = scene.AddRect(canvas.gameObject(), "AddJellyButton", {0, 0}, {0, 0}, {.5f, .5f},
                                 {270, 480}, {200, 100});
        button = &rt.gameObject().AddComponent<Engine::UI::Image>();
        // The listener holds a pointer to this ScriptScene, so the object must not be copied or
        // moved once built.
        rt.gameObject().AddComponent<Engine::UI::EventTrigger>().AddListener(
            Engine::UI::PointerEventType::Click,
            [this](const Engine::UI::PointerEventData&) { ++clicks; });
    }
    // Starts a script on the scene's runtime. Without a second argument the mapping is empty, and
    // actions in world space cannot be placed.
    Engine::InputScriptPlayer& Play(std::string_view text, Engine::WorldToScreen world = {}) {
        return Engine::PlayInputScript(scene.runtime(), MustParse(text), std::move(world));
    }
    // Null when no touch has that finger id, so tests assert on it before reading through it.
    const Engine::Touch* Finger(int id) { return scene.input().FindTouch(id); }
};

// Script pixels count down from the top while touch positions count up from the bottom, so y is
// turned over in a window 960 high: 700 becomes 960 - 700 = 260, and 0 becomes 960.
TEST(InputScriptPlayerTest, WindowPixelsAreReadFromTheTopOfTheWindow) {
    ScriptScene s;
    s.Play(
        "{\"t\":0,\"phase\":\"down\",\"x\":270,\"y\":700}\n"
        "{\"t\":0.05,\"phase\":\"move\",\"x\":300,\"y\":0}\n");
    s.scene.Step();
    ASSERT_NE(s.Finger(0), nullptr);
    EXPECT_EQ(s.Finger(0)->phase, TouchPhase::Began);
    EXPECT_EQ(s.Finger(0)->position, (Vector2{270, 260}));
    // 1/60 s frames: the move at 0.05 s is due in the third frame.
    s.scene.Step();
    EXPECT_EQ(s.Finger(0)->phase, TouchPhase::Stationary);
    s.scene.Step();
    EXPECT_EQ(s.Finger(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(s.Finger(0)->position, (Vector2{300, 960}));
}

// The mapping's result is used as it is, with no turning over of y: 270 + 1.5 * 100 = 420 and 480
// - 2 * 100 = 280. The player counts as finished once its last action is played, even though the
// finger is still down.
TEST(InputScriptPlayerTest, WorldPositionsGoThroughTheAppsMapping) {
    ScriptScene s;
    auto& player = s.Play("{\"t\":0,\"phase\":\"down\",\"x\":1.5,\"y\":-2,\"space\":\"world\"}",
                          [](Vector2 w) {
                              return Vector2{270 + w.x * 100, 480 + w.y * 100};
                          });
    s.scene.Step();
    ASSERT_NE(s.Finger(0), nullptr);
    EXPECT_EQ(s.Finger(0)->position, (Vector2{420, 280}));
    EXPECT_TRUE(player.finished());

    // Without a mapping the action cannot be placed: an error, and the script goes on.
    ScriptScene t;
    Engine::Log::Capture capture;
    Engine::Log::SetConsoleEnabled(false);
    auto& lost = t.Play(
        "{\"t\":0,\"phase\":\"down\",\"x\":1,\"y\":1,\"space\":\"world\"}\n"
        "{\"t\":0,\"phase\":\"down\",\"x\":10,\"y\":950,\"finger\":1}");
    t.scene.Step();
    // Switched back on before the checks, because a failing ASSERT returns from the test at once
    // and would leave the console off for later tests.
    Engine::Log::SetConsoleEnabled(true);
    EXPECT_EQ(lost.skipped(), 1u);
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("test.jsonl:1:"), std::string::npos);
    EXPECT_EQ(t.Finger(0), nullptr);
    ASSERT_NE(t.Finger(1), nullptr);
    EXPECT_EQ(t.Finger(1)->position, (Vector2{10, 10}));
}

// One tap line turns into a press and a release a frame apart. Due at 0.02 s, it misses the first
// frame (0.0167 s) and starts in the second (0.0333 s). The player is finished only after the
// release, and the button must have received exactly one click.
TEST(InputScriptPlayerTest, ATapPressesTheCentreOfTheNamedElementForOneFrame) {
    ScriptScene s;
    auto& player = s.Play("{\"t\":0.02,\"tap\":\"AddJellyButton\"}");
    s.scene.Step();  // t = 1/60: not yet
    EXPECT_EQ(s.Finger(0), nullptr);
    s.scene.Step();
    ASSERT_NE(s.Finger(0), nullptr);
    EXPECT_EQ(s.Finger(0)->phase, TouchPhase::Began);
    EXPECT_EQ(s.Finger(0)->position, (Vector2{135, 240}));
    EXPECT_FALSE(player.finished());
    s.scene.Step();
    EXPECT_EQ(s.Finger(0)->phase, TouchPhase::Ended);
    EXPECT_TRUE(player.finished());
    EXPECT_EQ(s.clicks, 1);
}

// Every case must end the same way: one error naming the script line and the target, no touch from
// the tap, and the second action still played in the same frame.
TEST(InputScriptPlayerTest, ATapOnAnElementThatIsNotOnScreenIsLoggedAndSkipped) {
    struct Case {
        const char* name;
        void (*hide)(ScriptScene&);
    } cases[] = {
        {"no such name", [](ScriptScene&) {}},
        {"inactive", [](ScriptScene& s) { s.button->gameObject().SetActive(false); }},
        {"moved off the screen",
         [](ScriptScene& s) {
             // At scale 0.5 this puts the centre 250 pixels left of the screen's edge.
             s.button->rectTransform()->anchoredPosition = {-500, 480};
         }},
        {"faded out",
         [](ScriptScene& s) {
             s.button->gameObject().AddComponent<Engine::UI::CanvasGroup>().alpha = 0.f;
         }},
    };
    for (const auto& c : cases) {
        ScriptScene s;
        c.hide(s);
        // The case name selects the target here, so renaming the first case also means changing
        // this comparison.
        std::string target = std::string(c.name) == "no such name" ? "Nope" : "AddJellyButton";
        Engine::Log::Capture capture;
        Engine::Log::SetConsoleEnabled(false);
        auto& player = s.Play("{\"t\":0,\"tap\":\"" + target +
                              "\"}\n"
                              "{\"t\":0,\"phase\":\"down\",\"x\":5,\"y\":5,\"finger\":4}");
        s.scene.Step();
        Engine::Log::SetConsoleEnabled(true);
        EXPECT_EQ(player.skipped(), 1u) << c.name;
        ASSERT_EQ(capture.Errors().size(), 1u) << c.name;
        EXPECT_NE(capture.Errors()[0].find("test.jsonl:1:"), std::string::npos) << c.name;
        EXPECT_NE(capture.Errors()[0].find(target), std::string::npos) << c.name;
        EXPECT_EQ(s.Finger(0), nullptr) << c.name;
        EXPECT_NE(s.Finger(4), nullptr) << c.name;  // the rest of the script still plays
    }
}

}  // namespace
