#pragma once

#include <string>

#include "platform/engine/object.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

class UIButtonExtended;

// The label of a general button: white while the button is usable, light grey when not.
class UIButtonExtendedText : public Engine::Component {
public:
    UIButtonExtended* uiButtonExtended = nullptr;
    Engine::UI::Text* buttonText = nullptr;

    void SetText(const std::string& text);
    void OnColorChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game
