#pragma once

#include <string>

#include "platform/engine/object.h"

namespace Engine::UI {
class Text;
}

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
