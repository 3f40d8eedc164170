/*
 * Pushes SDL events into the queue of a host with a window and checks what reaches the runtime:
 * pause and focus notifications, quit requests, and touches from mouse and fingers. The fixture
 * opens the host on the dummy driver and attaches it to a runtime. Lifecycle tests call PumpEvents
 * alone, while input tests go through Frame, which also steps the runtime so that the input
 * service can form its touches.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/runtime.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"

// The windowed host on SDL's dummy video driver: a real window and event queue without a
// display, fed with the events a desktop or phone would send.
namespace {

using Engine::Host;
using Engine::Runtime;

// Writes down each notification in order of arrival, so a repeated or missing one shows when the
// lists are compared.
class Lifecycle : public Engine::Component {
public:
    std::vector<std::string> journal;

protected:
    void OnApplicationPause(bool paused) override {
        journal.push_back(paused ? "pause" : "resume");
    }
    void OnApplicationFocus(bool focus) override { journal.push_back(focus ? "focus" : "blur"); }
};

class HostWindowTest : public testing::Test {
public:
    // Public and static, because the parameter list of the lifecycle suite builds its events
    // without a fixture object.
    static SDL_Event Window(Uint8 which) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = which;
        return e;
    }
    static SDL_Event Of(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        return e;
    }

protected:
    void SetUp() override {
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) previousDriver_ = driver;
        // Must come before Host::Create, since SDL reads the variable when its video system
        // starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto created = Host::Create({});
        // After a skip the test body does not run but TearDown does, with a null host.
        if (!created.host) GTEST_SKIP() << "no dummy video driver: " << created.error;
        host = std::move(created.host);
        host->Attach(rt);
        host->PumpEvents(rt);  // whatever opening the window queued
        // Added after the queue was emptied, so events from opening the window do not get into its
        // journal.
        lifecycle = &rt.CreateObject("Lifecycle").AddComponent<Lifecycle>();
    }
    void TearDown() override {
        // The host goes first, while the runtime it was attached to still exists and before the
        // driver variable changes back.
        host.reset();
        if (previousDriver_)
            setenv("SDL_VIDEODRIVER", previousDriver_->c_str(), 1);
        else
            unsetenv("SDL_VIDEODRIVER");
    }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union: motion and button events keep their coordinates in different
        // members, so the right one must be filled for the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }
    // SDL copies the event into its queue, so the local one may go. A result of 1 means it was
    // queued; a filtered event gives 0.
    void Send(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // Delivers the events and lets the input service turn them into this frame's touches.
    void Frame() {
        host->PumpEvents(rt);
        rt.Step(1.f / 60.f, false);
    }
    // The result points into the input service's touches for this frame, so tests ask again after
    // each Frame. Null means that this finger has no touch.
    const Engine::Touch* TouchOf(int finger) const {
        const auto* input = rt.GetSystem<Engine::InputService>();
        if (!input) return nullptr;
        for (const Engine::Touch& t : input->touches())
            if (t.fingerId == finger) return &t;
        return nullptr;
    }

    Runtime rt;
    std::unique_ptr<Host> host;
    // Owned by the runtime through its object; the fixture only looks at it.
    Lifecycle* lifecycle = nullptr;

private:
    std::optional<std::string> previousDriver_;
};

struct LifecycleCase {
    const char* name;
    std::vector<SDL_Event> events;
    std::vector<std::string> journal;
    bool quit;
};
void PrintTo(const LifecycleCase& c, std::ostream* os) {
    *os << c.name;
}

// HostWindowTest is already a test fixture, so the parameter comes in through the interface class,
// not TestWithParam.
class HostLifecycleTest : public HostWindowTest,
                          public testing::WithParamInterface<LifecycleCase> {};

TEST_P(HostLifecycleTest, EventsBecomeNotifications) {
    // The whole list is queued first and delivered by one PumpEvents, so the order of events alone
    // decides the result.
    for (const SDL_Event& e : GetParam().events) Send(e);
    host->PumpEvents(rt);
    EXPECT_EQ(lifecycle->journal, GetParam().journal);
    EXPECT_EQ(rt.quitRequested(), GetParam().quit);
    EXPECT_FALSE(rt.quitting()) << "a quit request, not the quit itself";
}

using E = HostWindowTest;
// The window starts focused and not paused, so a gain of focus or a restore alone changes nothing.
// Minimising and the background are two separate causes of one pause: with both set, the restore
// removes only the first, and the resume waits for SDL_APP_DIDENTERFOREGROUND.
INSTANTIATE_TEST_SUITE_P(
    Events, HostLifecycleTest,
    testing::Values(
        LifecycleCase{
            "FocusLostAndRegained",
            {E::Window(SDL_WINDOWEVENT_FOCUS_LOST), E::Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
            {"blur", "focus"},
            false},
        LifecycleCase{
            "FocusWhileFocusedIsNoNews", {E::Window(SDL_WINDOWEVENT_FOCUS_GAINED)}, {}, false},
        LifecycleCase{"MinimiseAndRestore",
                      {E::Window(SDL_WINDOWEVENT_MINIMIZED), E::Window(SDL_WINDOWEVENT_RESTORED)},
                      {"pause", "resume"},
                      false},
        LifecycleCase{
            "RestoreFromMaximisedIsNoResume", {E::Window(SDL_WINDOWEVENT_RESTORED)}, {}, false},
        LifecycleCase{"PhoneBackgroundPausesOnce",
                      {E::Of(SDL_APP_WILLENTERBACKGROUND), E::Of(SDL_APP_DIDENTERBACKGROUND),
                       E::Of(SDL_APP_WILLENTERFOREGROUND), E::Of(SDL_APP_DIDENTERFOREGROUND)},
                      {"pause", "resume"},
                      false},
        LifecycleCase{"ResumesOnlyWhenNeitherMinimisedNorInBackground",
                      {E::Window(SDL_WINDOWEVENT_MINIMIZED), E::Of(SDL_APP_DIDENTERBACKGROUND),
                       E::Window(SDL_WINDOWEVENT_RESTORED), E::Of(SDL_APP_DIDENTERFOREGROUND)},
                      {"pause", "resume"},
                      false},
        LifecycleCase{"QuitEvent", {E::Of(SDL_QUIT)}, {}, true},
        LifecycleCase{"WindowClose", {E::Window(SDL_WINDOWEVENT_CLOSE)}, {}, true},
        LifecycleCase{"AppTerminating", {E::Of(SDL_APP_TERMINATING)}, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostWindowTest, MouseIsFingerZeroInBottomUpPixels) {
    // The expected positions below depend on this height, so a different one stops the test here.
    ASSERT_EQ(rt.display().height, 960);
    Send(Mouse(SDL_MOUSEMOTION, 5, 5));  // hovering is no touch
    Frame();
    EXPECT_EQ(TouchOf(0), nullptr);

    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Frame();
    const Engine::Touch* t = TouchOf(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, Engine::TouchPhase::Began);
    // SDL counts y from the top and the engine from the bottom: 960 - 200 = 760.
    EXPECT_EQ(t->position, (Engine::Vector2{100.f, 760.f}));

    Send(Mouse(SDL_MOUSEMOTION, 110, 260));
    Frame();
    ASSERT_NE(t = TouchOf(0), nullptr);
    EXPECT_EQ(t->phase, Engine::TouchPhase::Moved);
    EXPECT_EQ(t->position, (Engine::Vector2{110.f, 700.f}));

    Send(Mouse(SDL_MOUSEBUTTONUP, 110, 260));
    Frame();
    ASSERT_NE(t = TouchOf(0), nullptr);
    // The ended touch stays visible for the frame of its release, so game code can see the end.
    EXPECT_EQ(t->phase, Engine::TouchPhase::Ended);
}

TEST_F(HostWindowTest, TouchesGetTheirOwnFingersAndNoMouseTwin) {
    // The finger numbers 77 and 91 are SDL's own; the engine gives out the lowest free ids from 1,
    // as 0 belongs to the mouse.
    Send(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.75f));
    Send(Finger(SDL_FINGERDOWN, 91, 0.5f, 0.5f));
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 135, 720, SDL_TOUCH_MOUSEID));  // SDL's copy of a touch
    Frame();
    const Engine::Touch* first = TouchOf(1);
    const Engine::Touch* second = TouchOf(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // On a window 540 wide and 960 high, 0.25 * 540 = 135 and (1 - 0.75) * 960 = 240.
    EXPECT_EQ(first->position, (Engine::Vector2{135.f, 240.f}));
    EXPECT_EQ(second->position, (Engine::Vector2{270.f, 480.f}));
    EXPECT_EQ(TouchOf(0), nullptr);

    Send(Finger(SDL_FINGERUP, 77, 0.25f, 0.75f));
    Frame();
    // The first frame reports the end of the touch and the second clears it, so what is found
    // under id 1 below must be the new one.
    Frame();
    Send(Finger(SDL_FINGERDOWN, 12, 0.1f, 0.1f));  // the freed id is reused
    Frame();
    const Engine::Touch* third = TouchOf(1);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->position, (Engine::Vector2{54.f, 864.f}));
    // The second finger was never lifted, so it keeps its id while the other is given away again.
    EXPECT_NE(TouchOf(2), nullptr);
}

TEST_F(HostWindowTest, LosingFocusCancelsADrag) {
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 50, 50));
    Frame();
    // The button is still down here: the touch ends because of the focus alone, and as Canceled,
    // so a drag is not taken for a completed release.
    Send(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Frame();
    const Engine::Touch* t = TouchOf(0);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->phase, Engine::TouchPhase::Canceled);
    Send(Mouse(SDL_MOUSEBUTTONUP, 50, 50));  // the late release is not a second end
    Frame();
    EXPECT_EQ(TouchOf(0), nullptr);
}

TEST_F(HostWindowTest, WindowDrawsEveryFrameAndSavesScreenshots) {
    auto* system = rt.GetSystem<Engine::RenderSystem>();
    ASSERT_NE(system, nullptr);
    int drawn = 0;
    system->AddOverlay(0, [&](Engine::Renderer& r) {
        ++drawn;
        r.FillRect({0.f, 0.f, 20.f, 20.f}, Engine::Color::Red());
    });
    Engine::RunResult result = host->Run(rt, {.frames = 6});
    EXPECT_EQ(result.frames, 6);
    // With a window each of the six frames is drawn, with no need for a screenshot request.
    EXPECT_EQ(drawn, 6);

    const std::string path = testing::TempDir() + "/host_window_shot.png";
    std::filesystem::remove(path);
    // Saves at once, outside Run, so no further frame is needed before the file is read.
    ASSERT_TRUE(system->SaveScreenshotNow(path));
    SDL_Surface* shot = IMG_Load(path.c_str());
    ASSERT_NE(shot, nullptr) << IMG_GetError();
    // The picture has the size of the default window, as the fixture created the host without
    // options.
    EXPECT_EQ(shot->w, 540);
    EXPECT_EQ(shot->h, 960);
    // IMG_Load hands the surface over to its caller, who has to free it.
    SDL_FreeSurface(shot);
}

}  // namespace
