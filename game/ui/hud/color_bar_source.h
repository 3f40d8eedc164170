#pragma once

#include "core/events/event_handler.h"
#include "core/singleton/singleton_interface.h"
#include "game/ui/hud/color_bar_values.h"

namespace Game {

// The colour-progress bar's values and their changes, as the HUD shows them. The jelly leveling
// implements it; the HUD knows only this.
class ColorBarSource : public SingletonInterface<ColorBarSource> {
public:
    virtual const ColorBarValues& ColorBar() const = 0;
    virtual KelvraCore::EventSystem::EventHandler<ColorBarValues>& ColorBarChanged() = 0;

protected:
    ~ColorBarSource() = default;
};

}  // namespace Game
