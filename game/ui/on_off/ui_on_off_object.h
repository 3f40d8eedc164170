#pragma once

#include <vector>

#include "game/events/ui_on_off.h"
#include "platform/engine/object.h"

namespace Engine::UI {
class CanvasGroup;
}

namespace Game {

// A HUD object that steps aside while a blocking UI of one of its keys is up. Hidden, it is
// see-through and lets touches pass, but its components keep running: the buttons below go on
// counting their timers and following the money, and look right the moment they return.
class UIOnOffObject : public Engine::Component {
public:
    bool useAll = false;
    std::vector<UIOnOffKeys> selectedKeys;
    std::vector<UIOnOffKeys> allKeys{UIOnOffKeys::Settings, UIOnOffKeys::LevelEnd,
                                     UIOnOffKeys::PopUp};

    const std::vector<UIOnOffKeys>& Keys() const { return useAll ? allKeys : selectedKeys; }
    bool IsActive() const { return _isShown; }
    void Open();
    void Close();

private:
    Engine::UI::CanvasGroup& Group();

    bool _isShown = true;
};

}  // namespace Game
