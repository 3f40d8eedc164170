#pragma once

#include "platform/engine/object.h"

namespace Game {

class UIButtonExtended;

// An on/off look for a general button: each click flips it, showing onIcon or offIcon and
// painting the button in its normal or its disabled colour. The button stays clickable either
// way; only the look says "off".
class UIButtonExtendedIcon : public Engine::Component {
public:
    Engine::GameObject* onIcon = nullptr;
    Engine::GameObject* offIcon = nullptr;
    UIButtonExtended* uiButtonExtended = nullptr;

    void Init(bool isOn);
    void Set(bool isOn);
    void Clicked();
    bool IsOn() const { return _isOn; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _isOn = false;
    int _clickListener = 0;
};

}  // namespace Game
