/*
 * Replays a parsed script as pointer events. On each Feed the player first queues the releases
 * left by the last frame's taps, then plays the actions that have come due. Play turns each one
 * into screen pixels and queues it, or Skip logs and counts it.
 */
#include <fmt/format.h>

#include "platform/engine/log.h"
#include "platform/input/input_script.h"
#include "platform/ui/ui_system.h"

namespace Engine {

InputScriptPlayer::InputScriptPlayer(InputScript script, WorldToScreen worldToScreen,
                                     ElementLocator locate)
    : script_(std::move(script)),
      worldToScreen_(std::move(worldToScreen)),
      locate_(locate ? std::move(locate) : ElementLocator(&UI::ElementScreenCenter)) {}

void InputScriptPlayer::Feed(Runtime& runtime, InputService& input) {
    // Releases go first: if a new tap of the same finger came before them, its press would read as
    // a move and the tap would be lost.
    for (const PointerEvent& up : pendingUps_) input.Queue(up);
    pendingUps_.clear();
    // A little slack: frame times summed in floating point land a hair before round times.
    double now = runtime.time().time + 1e-6;
    const auto& actions = script_.actions();
    // One long frame can play several actions. next_ moves on before Play, so a skipped action is
    // not tried again.
    while (next_ < actions.size() && actions[next_].t <= now)
        Play(actions[next_++], runtime, input);
}

void InputScriptPlayer::Skip(const ScriptAction& action, std::string_view why) {
    ++skipped_;
    Log::Error(fmt::format("{}:{}: {}; skipped", script_.source(), action.line, why));
}

void InputScriptPlayer::Play(const ScriptAction& action, Runtime& runtime, InputService& input) {
    if (action.kind == ScriptAction::Kind::Tap) {
        // Looked up when the tap is due, not at load. The release reuses this centre even if the
        // element moves.
        std::optional<Vector2> centre = locate_(runtime, action.target);
        if (!centre)
            return Skip(action, fmt::format("tap at t={}: \"{}\" is not on screen", action.t,
                                            action.target));
        input.Queue({PointerAction::Down, *centre, action.finger});
        pendingUps_.push_back({PointerAction::Up, *centre, action.finger});
        return;
    }
    Vector2 screen;
    if (action.world) {
        if (!worldToScreen_)
            return Skip(action, "a world position but the app gave no world-to-screen mapping");
        screen = worldToScreen_(action.position);
    } else {
        // Flips y to the bottom-left origin: 700 in a window 960 high becomes 260.
        screen = {action.position.x, float(runtime.display().height) - action.position.y};
    }
    input.Queue({action.phase, screen, action.finger});
}

InputScriptPlayer& PlayInputScript(Runtime& runtime, InputScript script,
                                   WorldToScreen worldToScreen, ElementLocator locate) {
    return Input::Service(runtime).AddSource(std::make_unique<InputScriptPlayer>(
        std::move(script), std::move(worldToScreen), std::move(locate)));
}

}  // namespace Engine
