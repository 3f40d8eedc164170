/*
 * Drives the UI event system with queued pointer input and compares what the UI components hear
 * with exact expected sequences. A test builds a PointerScene, attaches recorders to images,
 * queues pointer actions and steps the scene; the recorders append to one shared log, so the order
 * of events between objects can be checked too. Input has no effect until the scene is stepped,
 * which is why a test that cares about frames chooses between queuing several actions for one step
 * and giving each its own. Clearing the log between phases keeps later expectations free of
 * earlier events. Raycasts and pointer-over queries are also asked directly, without going through
 * handlers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "ui_scene.h"

namespace {

using Engine::PointerAction;
using Engine::Vector2;
using Engine::UI::EventSystem;
using Engine::UI::Image;
using Engine::UI::PointerEventData;
using TestSupport::UIScene;

// Writes "<name>:<event>" for every pointer event it gets.
class Recorder : public Engine::Component,
                 public Engine::UI::IPointerDownHandler,
                 public Engine::UI::IPointerUpHandler,
                 public Engine::UI::IPointerClickHandler,
                 public Engine::UI::IPointerEnterHandler,
                 public Engine::UI::IPointerExitHandler {
public:
    // Keeps a reference, not a copy: several recorders write into the same vector, so it must stay
    // alive as long as they can receive events.
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerDown(const PointerEventData&) override { Log("down"); }
    void OnPointerUp(const PointerEventData&) override { Log("up"); }
    void OnPointerClick(const PointerEventData&) override { Log("click"); }
    void OnPointerEnter(const PointerEventData&) override { Log("enter"); }
    void OnPointerExit(const PointerEventData&) override { Log("exit"); }

protected:
    // The object's name is read when the event arrives, so a press on the object "Button" is
    // logged as "Button:down".
    void Log(const char* what) { log_.push_back(name() + ":" + what); }
    std::vector<std::string>& log_;
};

// Separate from Recorder so that a test can put drag handlers and press handlers on different
// objects, or both on one, and see who gets what.
class DragRecorder : public Engine::Component,
                     public Engine::UI::IBeginDragHandler,
                     public Engine::UI::IDragHandler,
                     public Engine::UI::IEndDragHandler {
public:
    explicit DragRecorder(std::vector<std::string>& log) : log_(log) {}
    void OnBeginDrag(const PointerEventData& e) override {
        log_.push_back(name() + ":begin-drag");
        // The event data must already be marked as dragging when the begin event is delivered, not
        // from the first drag event on.
        EXPECT_TRUE(e.dragging);
    }
    void OnDrag(const PointerEventData& e) override {
        log_.push_back(name() + ":drag");
        // Overwritten by every drag event, so a test that wants to compare it with a whole
        // movement has to make that movement in a single frame.
        lastDelta = e.delta;
    }
    void OnEndDrag(const PointerEventData&) override { log_.push_back(name() + ":end-drag"); }
    Vector2 lastDelta;

private:
    std::vector<std::string>& log_;
};

// An event system and a canvas on a screen of the given size.
struct PointerScene {
    UIScene scene;
    Engine::UI::Canvas* canvas;
    // Every recorder in a test is given this vector. Its order is the order of delivery across all
    // objects.
    std::vector<std::string> log;

    explicit PointerScene(int width = 1080, int height = 1920) : scene(width, height) {
        scene.input();
        canvas = &scene.AddCanvas();
        scene.runtime().CreateObject("EventSystem").AddComponent<EventSystem>();
    }
    // The position is an offset from the middle of the parent, in canvas units. Without a parent
    // the image goes under the scene's own canvas; images added later to the same parent lie in
    // front of earlier ones.
    Image& AddImage(const std::string& name, Vector2 position, Vector2 size,
                    Engine::GameObject* parent = nullptr) {
        return scene.AddImage(parent ? *parent : canvas->gameObject(), name, position, size);
    }
    // Does not step the scene, so several actions, from one finger or from several, can be made to
    // arrive in the same frame.
    void Queue(PointerAction action, Vector2 screen, int finger = 0) {
        scene.input().Queue({action, screen, finger});
    }
    // One action and one step: a Down and an Up sent this way fall in two different frames.
    void Frame(PointerAction action, Vector2 screen, int finger = 0) {
        Queue(action, screen, finger);
        scene.Step();
    }
};

// Screen points of a 1080 x 1920 canvas at scale 1: a 200 x 200 image centred there covers
// x 440..640, y 860..1060.
constexpr Vector2 kCentre{540, 960};
// Lies outside the images of the tests that use it. The widest centred one, 300 x 300, covers x
// 390..690 and y 810..1110.
constexpr Vector2 kEmpty{100, 100};

// Each case changes one thing on an otherwise identical image and then presses its centre. Alpha
// and ray blocking are separate: an image nobody can see still stops the pointer unless its group
// says otherwise.
TEST(PointerOverUITest, OnlyRaycastTargetsThatReceiveRaysCount) {
    struct Case {
        const char* name;
        void (*setup)(Image&);
        bool over;
    } cases[] = {
        {"plain image", [](Image&) {}, true},
        {"not a raycast target", [](Image& i) { i.raycastTarget = false; }, false},
        {"under a group that lets rays through",
         [](Image& i) {
             i.gameObject().AddComponent<Engine::UI::CanvasGroup>().blocksRaycasts = false;
         },
         false},
        {"under a transparent group (still blocks)",
         [](Image& i) { i.gameObject().AddComponent<Engine::UI::CanvasGroup>().alpha = 0.f; },
         true},
        {"inactive", [](Image& i) { i.gameObject().SetActive(false); }, false},
        {"disabled", [](Image& i) { i.SetEnabled(false); }, false},
        {"canvas disabled", [](Image& i) { i.rectTransform()->canvas()->SetEnabled(false); },
         false},
    };
    // A new scene per case, so a disabled canvas or an added group cannot affect the next one.
    for (const auto& c : cases) {
        PointerScene s;
        c.setup(s.AddImage("Image", {}, {200, 200}));
        s.Frame(PointerAction::Down, kCentre, 0);
        EXPECT_EQ(EventSystem::current()->IsPointerOverGameObject(0), c.over) << c.name;
        // Without an argument the query must agree with finger 0, the one that was pressed.
        EXPECT_EQ(EventSystem::current()->IsPointerOverGameObject(), c.over) << c.name;
        // The finger moves away but stays down, so the answer turns false because of its position
        // and not because it was lifted.
        s.Frame(PointerAction::Move, kEmpty, 0);
        EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(0)) << c.name;
    }
}

// The question is put from another component's Update, inside the very step that delivers the
// Down. An event system that refreshed its state later in the frame would answer false for both
// fingers.
TEST(PointerOverUITest, IsKnownToUpdatesOnTheFrameATouchBegins) {
    // The game's touch handler asks in its own update whether a new touch started over the UI.
    struct Asker : Engine::Component {
        std::vector<bool> answers;
        void Update() override {
            for (const auto& t : Engine::Input::Service().touches())
                if (t.phase == Engine::TouchPhase::Began)
                    answers.push_back(EventSystem::current()->IsPointerOverGameObject(t.fingerId));
        }
    };
    PointerScene s;
    s.AddImage("Button", {}, {200, 200});
    auto& asker = s.scene.runtime().CreateObject("Asker").AddComponent<Asker>();
    s.Queue(PointerAction::Down, kCentre, 1);
    // Both fingers go down in one step, one on the button and one beside it, to show that the
    // answer is kept per finger.
    s.Queue(PointerAction::Down, kEmpty, 2);
    s.scene.Step();
    // One answer per touch that began, in the order the input service lists them: finger 1, then
    // finger 2.
    EXPECT_EQ(asker.answers, (std::vector<bool>{true, false}));
    // A finger that is not down is not over anything; -1 reads the mouse (finger 0).
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(3));
    EXPECT_TRUE(Engine::UI::IsPointerOverUI(1));
}

// The order of hits follows the canvas sorting order first. Low and the scene's own canvas both
// have order 0, and there the canvas made later wins; inside one canvas the later sibling wins.
TEST(RaycastTest, TheTopmostGraphicIsHitFirst) {
    PointerScene s;
    auto& low = s.scene.AddCanvas("Low", 0);
    auto& high = s.scene.AddCanvas("High", 3);
    s.AddImage("Back", {}, {200, 200}, &low.gameObject());
    s.AddImage("Front", {}, {100, 100}, &low.gameObject());
    s.AddImage("Above", {50, 0}, {100, 100}, &high.gameObject());
    s.AddImage("Behind", {}, {300, 300});  // the scene's own canvas, order 0, made first

    std::vector<Engine::UI::RaycastHit> hits;
    // The point is (600, 960). Above covers x 540..640, Back 440..640 and Behind 390..690, so all
    // three are hit; Front ends at x 590 and is missed.
    s.scene.ui().RaycastAll(kCentre + Vector2{60, 0}, hits);
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Above", "Back", "Behind"}));
    // At x 520 the point is left of Above, which starts at 540, but inside Front (490..590), which
    // lies over Back.
    EXPECT_EQ(s.scene.ui().RaycastTop(kCentre + Vector2{-20, 0})->gameObject->name(), "Front");
    EXPECT_FALSE(s.scene.ui().RaycastTop(kEmpty).has_value());
}

TEST(PointerEventsTest, DownAndUpOnTheSameObjectClick) {
    PointerScene s;
    auto& button = s.AddImage("Button", {}, {200, 200});
    button.gameObject().AddComponent<Recorder>(s.log);
    // The graphic is a child: its events go to the first handler above it.
    auto& label = s.AddImage("Label", {}, {50, 50}, &button.gameObject());
    (void)label;

    s.Frame(PointerAction::Down, kCentre);
    // Five pixels each way stays inside the 50 x 50 label, so press and release lead to the same
    // handler. The exit at the end comes from lifting the finger, as a lifted touch is over
    // nothing.
    s.Frame(PointerAction::Up, kCentre + Vector2{5, 5});
    EXPECT_EQ(s.log, (std::vector<std::string>{"Button:enter", "Button:down", "Button:up",
                                               "Button:click", "Button:exit"}));

    // Released somewhere else: up without a click.
    s.log.clear();
    s.Frame(PointerAction::Down, kCentre);
    s.Frame(PointerAction::Move, kEmpty);
    s.Frame(PointerAction::Up, kEmpty);
    // The exit comes in the frame of the move. The up still goes to the button that was pressed,
    // although the finger is no longer over it.
    EXPECT_EQ(s.log, (std::vector<std::string>{"Button:enter", "Button:down", "Button:exit",
                                               "Button:up"}));
}

TEST(PointerEventsTest, ATapQueuedInOneFrameStillPressesAndClicks) {
    PointerScene s;
    s.AddImage("Button", {}, {200, 200}).gameObject().AddComponent<Recorder>(s.log);
    s.Queue(PointerAction::Down, kCentre);
    s.Queue(PointerAction::Up, kCentre);
    s.scene.Step();
    // The release is held back for the next step, so the pressed state lasts a full frame even
    // when both actions arrive together. Delivering both at once would put the up and the click in
    // this list.
    EXPECT_EQ(s.log, (std::vector<std::string>{"Button:enter", "Button:down"}));
    s.scene.Step();
    EXPECT_EQ(s.log.back(), "Button:exit");
    EXPECT_NE(std::find(s.log.begin(), s.log.end(), "Button:click"), s.log.end());
}

// The distances bracket the threshold from both sides at two scales. At scale 0.5, 4 and 6 pixels
// are 8 and 12 canvas units, the same distances as in the first two cases, so the threshold must
// grow and shrink with the canvas.
TEST(PointerEventsTest, DraggingPastTheThresholdTurnsThePressIntoADrag) {
    struct Case {
        const char* name;
        int width, height;  // 540 x 960 puts the canvas at scale 0.5
        float move;         // pixels right of the press
        bool drags;
    } cases[] = {
        {"under the threshold", 1080, 1920, 8.f, false},
        {"past the threshold", 1080, 1920, 12.f, true},
        {"past the scaled threshold", 540, 960, 6.f, true},
        {"under the scaled threshold", 540, 960, 4.f, false},
    };
    for (const auto& c : cases) {
        PointerScene s(c.width, c.height);
        auto& panel = s.AddImage("Panel", {}, {600, 600});
        auto& drag = panel.gameObject().AddComponent<DragRecorder>(s.log);
        auto& button = s.AddImage("Button", {}, {200, 200}, &panel.gameObject());
        button.gameObject().AddComponent<Recorder>(s.log);
        // The middle of the screen at either size. The button lies over the panel there, so the
        // button takes the press while the panel is the nearest object that handles drags.
        Vector2 at{c.width * .5f, c.height * .5f};

        s.Frame(PointerAction::Down, at);
        // Drops the enter and the down, so the expected lists start with the move.
        s.log.clear();
        s.Frame(PointerAction::Move, at + Vector2{c.move, 0});
        s.Frame(PointerAction::Up, at + Vector2{c.move, 0});
        // When the drag starts the button gets its up at once, between the begin and the first
        // drag, and so cannot click later. Releasing then ends the drag and takes the finger off
        // the button.
        std::vector<std::string> expected =
            c.drags ? std::vector<std::string>{"Panel:begin-drag", "Button:up", "Panel:drag",
                                               "Panel:end-drag", "Button:exit"}
                    : std::vector<std::string>{"Button:up", "Button:click", "Button:exit"};
        EXPECT_EQ(s.log, expected) << c.name;
        if (c.drags) {
            // The delta is in screen pixels and not in canvas units: the 6 pixel move at scale 0.5
            // must arrive as 6, not 12.
            EXPECT_EQ(drag.lastDelta, (Vector2{c.move, 0})) << c.name;
        }
    }
}

// Here one object handles both the press and the drag. Moving 30 pixels keeps the finger on the
// card, so the missing click is due to the drag and not to a release elsewhere.
TEST(PointerEventsTest, ADraggedObjectThatAlsoClicksDoesNotClick) {
    PointerScene s;
    auto& card = s.AddImage("Card", {}, {200, 200});
    card.gameObject().AddComponent<Recorder>(s.log);
    card.gameObject().AddComponent<DragRecorder>(s.log);
    s.Frame(PointerAction::Down, kCentre);
    s.Frame(PointerAction::Move, kCentre + Vector2{30, 0});
    s.Frame(PointerAction::Up, kCentre + Vector2{30, 0});
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "Card:click"), 0);
    // The press is ended when the drag begins, and the real release must not send a second up.
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "Card:up"), 1);
    EXPECT_EQ(s.log.back(), "Card:exit");
}

// Left covers x 340..540, Right 540..740 and Holder both of them. Moving between the children does
// not leave the holder, so it must stay silent until the finger leaves all three.
TEST(PointerEventsTest, EnterAndExitFollowTheHierarchyUnderTheFinger) {
    PointerScene s;
    auto& holder = s.AddImage("Holder", {}, {400, 200});
    holder.gameObject().AddComponent<Recorder>(s.log);
    auto& left = s.AddImage("Left", {-100, 0}, {200, 200}, &holder.gameObject());
    left.gameObject().AddComponent<Recorder>(s.log);
    auto& right = s.AddImage("Right", {100, 0}, {200, 200}, &holder.gameObject());
    right.gameObject().AddComponent<Recorder>(s.log);

    s.Frame(PointerAction::Down, kCentre + Vector2{-100, 0});
    s.log.clear();
    s.Frame(PointerAction::Move, kCentre + Vector2{100, 0});  // within the holder
    EXPECT_EQ(s.log, (std::vector<std::string>{"Left:exit", "Right:enter"}));
    s.log.clear();
    s.Frame(PointerAction::Move, kEmpty);
    // On the way out the child hears of it before its parent.
    EXPECT_EQ(s.log, (std::vector<std::string>{"Right:exit", "Holder:exit"}));
}

TEST(PointerEventsTest, AnEventTriggerTakesOnlyTheEventsItListensTo) {
    PointerScene s;
    auto& panel = s.AddImage("Panel", {}, {600, 600});
    panel.gameObject().AddComponent<DragRecorder>(s.log);
    auto& button = s.AddImage("Button", {}, {200, 200}, &panel.gameObject());
    auto& trigger = button.gameObject().AddComponent<Engine::UI::EventTrigger>();
    int clicks = 0;
    // The returned id is what removes this listener again further down.
    int clickListener = trigger.AddListener(Engine::UI::PointerEventType::Click,
                                            [&](const PointerEventData&) { ++clicks; });

    s.Frame(PointerAction::Down, kCentre);
    s.Frame(PointerAction::Up, kCentre);
    EXPECT_EQ(clicks, 1);

    // The trigger has no drag listener, so the panel behind it still gets the drag.
    s.log.clear();
    s.Frame(PointerAction::Down, kCentre);
    s.Frame(PointerAction::Move, kCentre + Vector2{50, 0});
    s.Frame(PointerAction::Up, kCentre + Vector2{50, 0});
    EXPECT_EQ(s.log,
              (std::vector<std::string>{"Panel:begin-drag", "Panel:drag", "Panel:end-drag"}));
    // A drag taken by the panel also cancels the click of the trigger that was pressed, so the
    // count stays at 1.
    EXPECT_EQ(clicks, 1);

    trigger.RemoveListener(Engine::UI::PointerEventType::Click, clickListener);
    s.Frame(PointerAction::Down, kCentre);
    s.Frame(PointerAction::Up, kCentre);
    EXPECT_EQ(clicks, 1);
}

TEST(PointerEventsTest, EachFingerPressesItsOwnObject) {
    PointerScene s;
    auto& a = s.AddImage("A", {-300, 0}, {200, 200});
    a.gameObject().AddComponent<Recorder>(s.log);
    auto& b = s.AddImage("B", {300, 0}, {200, 200});
    b.gameObject().AddComponent<Recorder>(s.log);
    s.Queue(PointerAction::Down, kCentre + Vector2{-300, 0}, 1);
    s.Queue(PointerAction::Down, kCentre + Vector2{300, 0}, 2);
    s.scene.Step();
    // Presses are kept per finger: two Downs in one step must not overwrite each other.
    EXPECT_EQ(EventSystem::current()->pressedObject(1), &a.gameObject());
    EXPECT_EQ(EventSystem::current()->pressedObject(2), &b.gameObject());
    s.Frame(PointerAction::Up, kCentre + Vector2{300, 0}, 2);
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "B:click"), 1);
    // Lifting finger 2 must leave the press of finger 1 untouched.
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "A:up"), 0);

    // Input lost (focus gone): the held finger is released without a click.
    s.scene.input().Clear();
    // The lost input is noticed in a step, so the up can be expected only after this one.
    s.scene.Step();
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "A:up"), 1);
    EXPECT_EQ(std::count(s.log.begin(), s.log.end(), "A:click"), 0);
    EXPECT_EQ(EventSystem::current()->pressedObject(1), nullptr);
}

}  // namespace
