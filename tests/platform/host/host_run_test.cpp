/*
 * Runs the headless host's main loop to its end and checks why it stopped, after how many frames
 * and at what game time. A FrameProbe component inside the runtime counts updates and can act on a
 * chosen frame, so a quit or a screenshot request comes from within the loop as it would from a
 * game. Two parameterised suites cover the limits and the sources of a quit request.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "platform/engine/runtime.h"
#include "platform/host/host.h"
#include "platform/render/render_system.h"

namespace {

using Engine::Host;
using Engine::RunLimits;
using Engine::Runtime;
using Engine::StopReason;

// Counts frames and can act on a chosen one, the way game code would.
class FrameProbe : public Engine::Component {
public:
    int updates = 0;
    // The count starts at 1 in the first Update, so -1 matches no frame.
    int actAt = -1;
    std::function<void()> action;
    bool quitNotified = false;

protected:
    void Update() override {
        // The count goes up first, so actAt = 7 acts during the seventh Update. An empty action is
        // skipped, since calling it would throw.
        if (++updates == actAt && action) action();
    }
    void OnApplicationQuit() override { quitNotified = true; }
};

// Returns null after recording a failure if the host could not be made, so callers assert on the
// result before they use it.
std::unique_ptr<Host> Headless(int w = 120, int h = 200) {
    Engine::HostOptions options;
    options.headless = true;
    options.width = w;
    options.height = h;
    auto created = Host::Create(options);
    EXPECT_TRUE(created.host) << created.error;
    return std::move(created.host);
}

// An environment variable set or removed for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied at once, because the setenv below may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value means the variable is to be removed for the test.
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, which is enough for the string literals passed here.
    const char* name_;
    // Empty means the variable was not set before; the destructor then removes it instead of
    // setting it to an empty text.
    std::optional<std::string> old_;
};

TEST(HostTest, HeadlessNeedsNoDisplayAndNoVideoSystem) {
    // With the driver choice and both display variables gone, a host that tried to open a window
    // would be likely to show it here.
    ScopedEnv noDriver("SDL_VIDEODRIVER", nullptr), noDisplay("DISPLAY", nullptr),
        noWayland("WAYLAND_DISPLAY", nullptr);
    auto host = Headless(90, 160);
    ASSERT_TRUE(host);
    EXPECT_TRUE(host->headless());
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    EXPECT_EQ(host->renderer().width(), 90);
    EXPECT_EQ(host->renderer().height(), 160);

    Runtime rt;
    Engine::RenderSystem& system = host->Attach(rt);
    EXPECT_EQ(system.renderer(), &host->renderer());
    EXPECT_EQ(&host->Attach(rt), &system) << "attaching again reuses the system";
    // Attach passes the renderer's size on to the runtime's display, and with no notch to avoid
    // the safe area is the whole of it.
    EXPECT_EQ(rt.display().width, 90);
    EXPECT_EQ(rt.display().height, 160);
    EXPECT_EQ(rt.display().safeArea, (Engine::Rect{0.f, 0.f, 90.f, 160.f}));
}

TEST(HostTest, RejectsANonsenseSize) {
    Engine::HostOptions options;
    options.headless = true;
    // The height keeps its default of 960, which is why the error text is searched for 0x960.
    options.width = 0;
    auto created = Host::Create(options);
    EXPECT_FALSE(created.host);
    EXPECT_NE(created.error.find("0x960"), std::string::npos) << created.error;
}

struct LimitCase {
    const char* name;
    RunLimits limits;
    StopReason reason;
    long frames;
    double gameSeconds;
};
// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the case.
void PrintTo(const LimitCase& c, std::ostream* os) {
    *os << c.name;
}

class HostLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(HostLimitTest, StopsAtTheFirstLimitReached) {
    const LimitCase& c = GetParam();
    auto host = Headless();
    ASSERT_TRUE(host);
    Runtime rt;
    auto& probe = rt.CreateObject("Probe").AddComponent<FrameProbe>();

    Engine::RunResult result = host->Run(rt, c.limits);
    EXPECT_EQ(result.reason, c.reason);
    EXPECT_EQ(result.frames, c.frames);
    // One Update for each frame: the loop neither skips a step nor runs an extra one after the
    // limit.
    EXPECT_EQ(probe.updates, c.frames);
    // This is game time, which grows by the fixed step, so the result does not depend on the speed
    // of the machine.
    EXPECT_NEAR(rt.time().time, c.gameSeconds, 1e-4);
    EXPECT_FALSE(rt.quitRequested());
    EXPECT_FALSE(probe.quitNotified) << "quitting is the caller's business";
}

// A limit left out does not stop the run. Frames: 30 steps of 1/60 s give 0.5 s.
// SecondsWithOwnStep: 1.0 s in steps of 0.1 s takes 10 frames. SecondsBeforeFrames: 0.25 s in
// steps of 0.05 s takes 5 frames, long before the 500 allowed.
INSTANTIATE_TEST_SUITE_P(Limits, HostLimitTest,
                         testing::Values(
                             // Headless runs step 1/60 s unless told otherwise.
                             LimitCase{"Frames", {.frames = 30}, StopReason::FrameLimit, 30, 0.5},
                             LimitCase{
                                 "GameSeconds", {.seconds = 2.0}, StopReason::TimeLimit, 120, 2.0},
                             LimitCase{"SecondsWithOwnStep",
                                       {.seconds = 1.0, .fixedStep = 0.1f},
                                       StopReason::TimeLimit,
                                       10,
                                       1.0},
                             LimitCase{"FramesBeforeSeconds",
                                       {.frames = 5, .seconds = 1.0},
                                       StopReason::FrameLimit,
                                       5,
                                       5.0 / 60},
                             LimitCase{"SecondsBeforeFrames",
                                       {.frames = 500, .seconds = 0.25, .fixedStep = 0.05f},
                                       StopReason::TimeLimit,
                                       5,
                                       0.25}),
                         [](const auto& info) { return std::string(info.param.name); });

struct QuitCase {
    const char* name;
    std::function<void()> quit;
};
void PrintTo(const QuitCase& c, std::ostream* os) {
    *os << c.name;
}

class HostQuitTest : public testing::TestWithParam<QuitCase> {};

TEST_P(HostQuitTest, QuitRequestEndsTheLoopAfterThatFrame) {
    auto host = Headless();
    ASSERT_TRUE(host);
    Runtime rt;
    auto& probe = rt.CreateObject("Probe").AddComponent<FrameProbe>();
    probe.actAt = 7;
    // The quit source is called from inside the seventh Update, in the middle of a frame.
    probe.action = GetParam().quit;

    // The limit of 1000 frames keeps the test from running on for ever if the request is missed.
    Engine::RunResult result = host->Run(rt, {.frames = 1000});
    EXPECT_EQ(result.reason, StopReason::QuitRequested);
    EXPECT_EQ(probe.updates, 7) << "the frame that asked finishes, no other follows";
    EXPECT_EQ(result.frames, 7);
    EXPECT_TRUE(rt.quitRequested());
    EXPECT_FALSE(rt.quitting()) << "Run leaves the quit notification to the caller";
    EXPECT_FALSE(probe.quitNotified);

    rt.NotifyQuit();  // the application's normal quit path
    EXPECT_TRUE(probe.quitNotified);
}

// raise returns only after the signal's handler has run, so the request is already noted when that
// Update ends.
INSTANTIATE_TEST_SUITE_P(Sources, HostQuitTest,
                         testing::Values(QuitCase{"ApplicationQuit",
                                                  [] { Engine::Application::Quit(); }},
                                         QuitCase{"Sigterm", [] { std::raise(SIGTERM); }},
                                         QuitCase{"Sigint", [] { std::raise(SIGINT); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostTest, SignalBeforeRunQuitsAtOnceAndIsConsumed) {
    auto host = Headless();
    ASSERT_TRUE(host);
    Runtime first;
    // Raised after the host is made but before Run, so the handler must be in place since
    // creation; the default action of SIGTERM would end the test program.
    std::raise(SIGTERM);
    // No frame runs: the pending signal is looked at before the first step.
    EXPECT_EQ(host->Run(first, {.frames = 10}).frames, 0);
    EXPECT_TRUE(first.quitRequested());

    Runtime second;  // the signal was used up by the first run
    Engine::RunResult result = host->Run(second, {.frames = 3});
    EXPECT_EQ(result.reason, StopReason::FrameLimit);
    EXPECT_FALSE(second.quitRequested());
}

TEST(HostTest, HeadlessDrawsOnlyFramesAScreenshotWaitsFor) {
    auto host = Headless();
    ASSERT_TRUE(host);
    Runtime rt;
    Engine::RenderSystem& system = host->Attach(rt);
    int drawn = 0;
    // Overlays are called only when a frame is really drawn, so the counter tells drawn frames
    // from those merely stepped.
    system.AddOverlay(0, [&](Engine::Renderer& r) {
        ++drawn;
        r.FillRect({0.f, 0.f, 10.f, 10.f}, Engine::Color::Red());
    });
    const std::string path = testing::TempDir() + "/host_headless_shot.png";
    // A picture left by an earlier run would let the check for the file pass without a screenshot.
    std::filesystem::remove(path);

    auto& probe = rt.CreateObject("Probe").AddComponent<FrameProbe>();
    probe.actAt = 20;
    // The request comes in the middle of the run, with frames on both sides that must stay
    // undrawn.
    probe.action = [&] { system.RequestScreenshot(path); };
    host->Run(rt, {.frames = 40});
    EXPECT_EQ(drawn, 1) << "only the frame after the request";
    EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
