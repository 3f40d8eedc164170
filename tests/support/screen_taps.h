#pragma once

#include <string>

#include "platform/input/input.h"
#include "platform/ui/ui_system.h"
#include "support/headless_game.h"

// A finger on the headless game: a tap where the player would put it.
inline void TapAt(HeadlessGame& game, Engine::Vector2 at) {
    auto& input = Engine::Input::Service(game.runtime());
    input.Queue({Engine::PointerAction::Down, at, 0});
    game.Step();
    input.Queue({Engine::PointerAction::Up, at, 0});
    game.Step(2);
}

// Taps the named element where it is on screen; false when it is not on screen.
inline bool Tap(HeadlessGame& game, const std::string& name) {
    auto centre = Engine::UI::ElementScreenCenter(game.runtime(), name);
    if (centre) TapAt(game, *centre);
    return centre.has_value();
}
