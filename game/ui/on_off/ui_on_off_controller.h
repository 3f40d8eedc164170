#pragma once

#include <map>
#include <vector>

#include "game/events/ui_on_off.h"
#include "platform/engine/object.h"
#include "platform/engine/weak_ref.h"

namespace Game {

class UIOnOffObject;

// Hides the tagged HUD objects below it while a blocking UI (a pop-up, the settings) is up and
// brings back exactly those it hid once that UI goes away.
class UIOnOffController : public Engine::Component {
public:
    void Open(UIOnOffKeys key);
    void Close(UIOnOffKeys key);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUIOnOffEvent(UIOnOffParams params);

    using Objects = std::vector<Engine::WeakRef<UIOnOffObject>>;
    std::map<UIOnOffKeys, Objects> _objectsMap;
    std::map<UIOnOffKeys, Objects> _closedObjectMap;
};

}  // namespace Game
