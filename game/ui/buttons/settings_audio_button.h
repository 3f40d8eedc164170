#pragma once

#include "game/ui/buttons/ui_button_extended.h"

namespace Game {

// The settings panel's sound and music buttons: the general button as it is.
class SettingsAudioButton : public UIButtonExtended {};

}  // namespace Game
