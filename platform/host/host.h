#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/runtime.h"
#include "platform/render/renderer.h"

namespace Engine {

class RenderSystem;

struct HostOptions {
    bool headless = false;  // no window, no video system: an offscreen picture of this size
    int width = 540;
    int height = 960;
    std::string title = "Jelly Merge";
    std::string fontPath;  // empty: DejaVu Sans found at run time
};

struct RunLimits {
    std::optional<long> frames = std::nullopt;
    std::optional<double> seconds = std::nullopt;   // of game time
    std::optional<float> fixedStep = std::nullopt;  // puts the runtime in fixed-step mode
};

enum class StopReason { QuitRequested, FrameLimit, TimeLimit };

struct RunResult {
    StopReason reason;
    long frames;  // stepped by this Run
};

// The application shell: a portrait window (or nothing, headless), its renderer, the events
// that become pointer input and lifecycle notifications, and the main loop. The host must
// outlive the runtimes it drives, since their RenderSystem draws with its renderer.
class Host {
public:
    struct CreateResult {
        std::unique_ptr<Host> host;
        std::string error;  // why there is no host
    };
    static CreateResult Create(HostOptions options);

    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    bool headless() const;
    Renderer& renderer();

    // Gives the runtime this host's screen size and a RenderSystem drawing with its renderer
    // (the one already added, else a new one).
    RenderSystem& Attach(Runtime& runtime);

    // Turns pending window, touch and mouse events and quit signals into the runtime's input,
    // pause, focus and quit requests.
    void PumpEvents(Runtime& runtime);

    // Steps frames until the runtime asks to quit or a limit is reached. Headless runs draw
    // only frames that a screenshot waits for, and default to a fixed step of 1/60 s. The quit
    // notification is left to the caller, which then runs the game's normal quit path.
    RunResult Run(Runtime& runtime, const RunLimits& limits = {});

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;

public:
    // Made by Create only: Impl is not reachable from outside.
    explicit Host(std::unique_ptr<Impl> impl);
};

}  // namespace Engine
