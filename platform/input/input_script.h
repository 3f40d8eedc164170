#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math.h"
#include "platform/input/input.h"

// Scripted pointer input for headless runs and tests: JSON lines, one action each at a game
// time t in seconds.
//   {"t":1.0,"phase":"down","x":270,"y":700}   down, move or up, in window pixels with the
//                                               origin at the top left, as on a screenshot
//   {"t":1.5,"phase":"move","x":1.2,"y":-3,"space":"world"}   in world units
//   {"t":2.0,"tap":"AddJellyButton"}            the centre of the named on-screen element
// "finger" (default 0, the mouse) picks the finger. Blank lines and lines starting with # are
// skipped.
namespace Engine {

struct ScriptAction {
    enum class Kind { Pointer, Tap };
    double t = 0.0;
    Kind kind = Kind::Pointer;
    PointerAction phase = PointerAction::Down;
    Vector2 position;  // as written: window pixels from the top left, or world units
    bool world = false;
    int finger = 0;
    std::string target;  // the element a tap aims at
    int line = 0;        // in the script, for messages
};

struct InputScriptParse;

class InputScript {
public:
    static InputScriptParse Parse(std::string_view text, std::string source = "input script");
    // A file that cannot be read or a bad line gives an error for the app to print (exit 2).
    static InputScriptParse Load(const std::string& path);

    // Ordered by time; actions at the same time keep the script's order.
    const std::vector<ScriptAction>& actions() const { return actions_; }
    const std::string& source() const { return source_; }

private:
    std::vector<ScriptAction> actions_;
    std::string source_;
};

struct InputScriptParse {
    std::optional<InputScript> script;
    std::string error;  // "<source>:<line>: <problem>" when there is no script
};

// World units to screen pixels (bottom-left origin), through the app's camera.
using WorldToScreen = std::function<Vector2(Vector2 world)>;
// The screen centre of the named on-screen element, if there is one.
using ElementLocator = std::function<std::optional<Vector2>(Runtime&, std::string_view name)>;

// Plays a script into the input service: each frame every action whose time has come is
// queued, so it is seen that same frame. A tap presses this frame and releases the next. A tap
// on an element that is not on screen, or a world position without a converter, is logged as
// an error and skipped.
class InputScriptPlayer : public InputSource {
public:
    // Without a locator, taps find elements among the UI's canvases.
    explicit InputScriptPlayer(InputScript script, WorldToScreen worldToScreen = {},
                               ElementLocator locate = {});

    void Feed(Runtime& runtime, InputService& input) override;

    bool finished() const { return next_ >= script_.actions().size() && pendingUps_.empty(); }
    size_t skipped() const { return skipped_; }

private:
    void Play(const ScriptAction& action, Runtime& runtime, InputService& input);
    void Skip(const ScriptAction& action, std::string_view why);

    InputScript script_;
    WorldToScreen worldToScreen_;
    ElementLocator locate_;
    size_t next_ = 0;
    size_t skipped_ = 0;
    std::vector<PointerEvent> pendingUps_;
};

// Adds a player of the script to the runtime's input service.
InputScriptPlayer& PlayInputScript(Runtime& runtime, InputScript script,
                                   WorldToScreen worldToScreen = {}, ElementLocator locate = {});

}  // namespace Engine
