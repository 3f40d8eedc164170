#pragma once

#include <chrono>

#include "platform/engine/runtime.h"
#include "platform/host/finger_slots.h"
#include "platform/host/frame_fingerprint.h"
#include "platform/host/host.h"
#include "platform/host/quit_signal.h"
#include "platform/render/detail/sdl_handles.h"
#include "platform/render/sdl_renderer.h"

namespace Engine {

// The video and event systems, released once the window and its renderer are gone. Only
// these: audio may be started and stopped by others.
struct SdlVideoSession {
    static constexpr Uint32 kSystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    bool started = false;
    ~SdlVideoSession() {
        if (started) SDL_QuitSubSystem(kSystems);
    }
};

struct Host::Impl {
    HostOptions options;
    SdlVideoSession video;  // declared first: torn down last
    Sdl::WindowPtr window;
    std::unique_ptr<SdlRenderer> renderer;
    // What the game draws with in a window: the renderer, watched for frames that change.
    std::unique_ptr<FrameFingerprint> fingerprint;
    QuitSignalHandlers signals;

    FingerSlots fingers;
    bool mouseDown = false;
    bool hasFocus = true;
    bool minimized = false;
    bool inBackground = false;
    bool pauseNotified = false;
    bool playerActed = false;  // since the pacer last looked: a touch, a click, the window shown

    std::string OpenWindow();  // the error, or empty
    void SyncDisplay(Runtime& runtime) const;
    void HandleEvent(const SDL_Event& event, Runtime& runtime);
    // Waits for events until `due`; true as soon as one of them is the player acting (or a
    // request to quit), false when the time is up.
    bool WaitForPlayer(std::chrono::steady_clock::time_point due, Host& host, Runtime& runtime);
    void SetFocus(bool focus, Runtime& runtime);
    void UpdatePause(Runtime& runtime);
    void CancelPointers(Runtime& runtime);
    Vector2 MouseToScreen(int x, int y) const;
    Vector2 TouchToScreen(float x, float y) const;
};

}  // namespace Engine
