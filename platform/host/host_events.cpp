/*
 * Turns SDL events and quit signals into pointer and keyboard input, focus and pause notices and
 * quit requests for the runtime. PumpEvents drains the queue through HandleEvent; WaitForPlayer
 * sleeps on the same queue between idle frames and pumps when something arrives. The handler sets
 * playerActed, which ends such a wait and which the main loop later clears. Focus and pause
 * changes go through SetFocus and UpdatePause, which report only real transitions and queue
 * cancels for held pointers before they notify the runtime.
 */
#include "platform/engine/log.h"
#include "platform/host/detail/host_impl.h"
#include "platform/input/input.h"
#include "platform/input/keyboard.h"

namespace Engine {
namespace {

// Adds the input service on first use, so events can be queued even when the runtime has none yet.
InputService& InputOf(Runtime& runtime) {
    if (auto* input = runtime.GetSystem<InputService>()) return *input;
    return runtime.AddSystem(std::make_unique<InputService>());
}

}  // namespace

void Host::PumpEvents(Runtime& runtime) {
    // Comes before the video check, because a headless run never starts the video system but must
    // still turn a signal into a quit.
    if (QuitSignalHandlers::Take()) {
        Log::Info("Quit signal received");
        runtime.RequestQuit();
    }
    if (!impl_->video.started) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) impl_->HandleEvent(event, runtime);
}

bool Host::Impl::WaitForPlayer(std::chrono::steady_clock::time_point due, Host& host,
                               Runtime& runtime) {
    using namespace std::chrono;
    for (;;) {
        // Worked out again on every pass, so an event that is not the player acting uses up part
        // of the wait instead of restarting it.
        const auto left = due - steady_clock::now();
        if (left <= steady_clock::duration::zero()) return false;
        // Rounded up: waking a little late is harmless, waking early would spin.
        const int ms = int(ceil<milliseconds>(left).count());
        // With a null event SDL only waits and leaves what arrived in the queue, where PumpEvents
        // then finds it. Any other result goes back to check the time left.
        if (SDL_WaitEventTimeout(nullptr, ms) != 1) continue;
        host.PumpEvents(runtime);  // a hovering mouse wakes the wait too, but is no input
        // The flag is left set for the main loop, which takes and clears it after its next step.
        if (playerActed || runtime.quitRequested()) return true;
    }
}

Vector2 Host::Impl::MouseToScreen(int x, int y) const {
    // Mouse positions are in window points; with high DPI the picture has more pixels.
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window.get(), &pointsW, &pointsH);
    const float w = float(renderer->width()), h = float(renderer->height());
    // A window reported with no size keeps a scale of 1 rather than dividing by zero.
    const float sx = pointsW > 0 ? w / float(pointsW) : 1.f;
    const float sy = pointsH > 0 ? h / float(pointsH) : 1.f;
    // SDL counts y from the top, the game's screen from the bottom. In a 540 x 960 window drawn
    // with 1080 x 1920 pixels, a click at (270, 240) becomes (540, 1440).
    return {float(x) * sx, h - float(y) * sy};
}

Vector2 Host::Impl::TouchToScreen(float x, float y) const {
    const float w = float(renderer->width()), h = float(renderer->height());
    // Touches arrive as fractions of the window, so no scale from points to pixels is needed:
    // (0.5, 0.25) on 1080 x 1920 pixels gives (540, 1440).
    return {x * w, (1.f - y) * h};
}

void Host::Impl::SetFocus(bool focus, Runtime& runtime) {
    if (focus == hasFocus) return;
    hasFocus = focus;
    if (!focus) CancelPointers(runtime);
    runtime.NotifyFocus(focus);
}

void Host::Impl::UpdatePause(Runtime& runtime) {
    // Minimising and the phone's background events may both report one pause: tell it once.
    const bool paused = minimized || inBackground;
    if (paused == pauseNotified) return;
    pauseNotified = paused;
    if (paused) CancelPointers(runtime);
    runtime.NotifyPause(paused);
}

void Host::Impl::CancelPointers(Runtime& runtime) {
    // A drag that loses its window would otherwise never see its finger lifted.
    if (mouseDown) {
        InputOf(runtime).Queue({PointerAction::Cancel, {}, 0});
        // With this cleared, a button release that arrives later is ignored, so no Up follows the
        // Cancel.
        mouseDown = false;
        SDL_CaptureMouse(SDL_FALSE);
    }
    for (int id : fingers.Ids()) InputOf(runtime).Queue({PointerAction::Cancel, {}, id});
    // Later motion or release events of these fingers find no id and are dropped; a new press
    // starts afresh.
    fingers.Clear();
}

void Host::Impl::HandleEvent(const SDL_Event& e, Runtime& runtime) {
    switch (e.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            // Run checks the request right after pumping events, so no further frame is stepped.
            runtime.RequestQuit();
            break;

        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            inBackground = true;
            UpdatePause(runtime);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            inBackground = false;
            // Coming back counts as the player acting, so an idle wait ends at once.
            playerActed = true;
            UpdatePause(runtime);
            break;

        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    runtime.RequestQuit();
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    playerActed = true;
                    SetFocus(true, runtime);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    SetFocus(false, runtime);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimized = true;
                    UpdatePause(runtime);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    minimized = false;
                    playerActed = true;
                    UpdatePause(runtime);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // The runtime must learn the new size before its next step; the case then
                    // falls through because a resized window also needs a fresh picture.
                    SyncDisplay(runtime);
                    [[fallthrough]];
                case SDL_WINDOWEVENT_EXPOSED:
                    // The window needs its picture again, whether or not the game changed it.
                    if (fingerprint) fingerprint->Invalidate();
                    // Ends an idle wait too, so the redraw does not have to wait until the next
                    // slow frame is due.
                    playerActed = true;
                    break;
                default:
                    break;
            }
            break;

        // The mouse is finger 0; SDL_TOUCH_MOUSEID marks mouse events made up from touches.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            mouseDown = true;
            playerActed = true;
            SDL_CaptureMouse(SDL_TRUE);  // keep the drag when it leaves the window
            InputOf(runtime).Queue({PointerAction::Down, MouseToScreen(e.button.x, e.button.y), 0});
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
            playerActed = true;
            InputOf(runtime).Queue({PointerAction::Move, MouseToScreen(e.motion.x, e.motion.y), 0});
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT ||
                !mouseDown)
                break;
            mouseDown = false;
            playerActed = true;
            // Ends the capture begun by the press; CancelPointers does the same for a drag that is
            // cut short.
            SDL_CaptureMouse(SDL_FALSE);
            InputOf(runtime).Queue({PointerAction::Up, MouseToScreen(e.button.x, e.button.y), 0});
            break;

        case SDL_FINGERDOWN: {
            playerActed = true;
            // Device and finger together form the key, so equal finger ids from two touch devices
            // stay apart.
            int id = fingers.Press({e.tfinger.touchId, e.tfinger.fingerId});
            InputOf(runtime).Queue(
                {PointerAction::Down, TouchToScreen(e.tfinger.x, e.tfinger.y), id});
            break;
        }
        case SDL_FINGERMOTION: {
            playerActed = true;
            int id = fingers.Find({e.tfinger.touchId, e.tfinger.fingerId});
            // There is no id when the finger's press was not seen, or when a lost focus or a pause
            // has cancelled it.
            if (id >= 0)
                InputOf(runtime).Queue(
                    {PointerAction::Move, TouchToScreen(e.tfinger.x, e.tfinger.y), id});
            break;
        }
        case SDL_FINGERUP: {
            playerActed = true;
            // The id is free again from here on, so the next finger down may take it; the Up is
            // still queued under the old one.
            int id = fingers.Release({e.tfinger.touchId, e.tfinger.fingerId});
            if (id >= 0)
                InputOf(runtime).Queue(
                    {PointerAction::Up, TouchToScreen(e.tfinger.x, e.tfinger.y), id});
            break;
        }

        // Typed text for the field holding the keyboard (the developer menus' number fields).
        case SDL_TEXTINPUT:
            playerActed = true;
            // SDL delivers the text as UTF-8 with layout and shift already applied, so the key
            // presses below only need to pick out the editing keys.
            Keyboard::Service(runtime).QueueText(e.text.text);
            break;
        case SDL_MOUSEWHEEL:
            // The wheel queues no input, but it still ends an idle wait.
            playerActed = true;
            break;
        case SDL_KEYDOWN:
            // Set for every key, including those that the switch below ignores.
            playerActed = true;
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    Keyboard::Service(runtime).Queue({KeyAction::Backspace, {}});
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    Keyboard::Service(runtime).Queue({KeyAction::Submit, {}});
                    break;
                case SDLK_ESCAPE:
                    Keyboard::Service(runtime).Queue({KeyAction::Cancel, {}});
                    break;
                default:
                    break;
            }
            break;

        case SDL_RENDER_DEVICE_RESET:
            Log::Error("The graphics device was reset; textures are lost");
            break;
        default:
            break;
    }
}

}  // namespace Engine
