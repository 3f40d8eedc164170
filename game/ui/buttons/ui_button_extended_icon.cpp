/*
 * Keeps an on/off state beside a button and dresses the button to match it. Init sets the state
 * from outside and a click on the button flips it; both end in Set, which swaps the icons, paints
 * the button and then raises OnColorChanged.
 */
#include "game/ui/buttons/ui_button_extended_icon.h"

#include "game/ui/buttons/ui_button_extended.h"
#include "platform/engine/log.h"

namespace Game {

void UIButtonExtendedIcon::Awake() {
    if (!uiButtonExtended) {
        Engine::Log::Error("On/off icon '" + name() + "' has no button to decorate.");
        return;
    }
    _clickListener = uiButtonExtended->OnClickEvent().Add([this] { Clicked(); });
}

void UIButtonExtendedIcon::OnDestroy() {
    if (uiButtonExtended && _clickListener) uiButtonExtended->OnClickEvent().Remove(_clickListener);
    _clickListener = 0;
}

void UIButtonExtendedIcon::Init(bool isOn) {
    _isOn = isOn;
    Set(isOn);
}

void UIButtonExtendedIcon::Clicked() {
    _isOn = !_isOn;
    Set(_isOn);
}

// Changes the look only: _isOn stays as it was, so the next click flips the stored state.
void UIButtonExtendedIcon::Set(bool isOn) {
    if (onIcon) onIcon->SetActive(isOn);
    if (offIcon) offIcon->SetActive(!isOn);
    if (!uiButtonExtended) return;
    uiButtonExtended->Paint(isOn ? uiButtonExtended->ButtonNormalColor()
                                 : uiButtonExtended->ButtonDisabledColor());
    uiButtonExtended->OnColorChanged().Invoke();
}

}  // namespace Game
