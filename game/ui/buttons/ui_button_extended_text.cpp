/*
 * Keeps a label's colour in step with its button, listening to the button's OnColorChanged only
 * while the label is enabled.
 */
#include "game/ui/buttons/ui_button_extended_text.h"

#include "game/ui/buttons/ui_button_extended.h"
#include "platform/ui/text.h"

namespace Game {

namespace {
constexpr Engine::Color kUsableText{1.f, 1.f, 1.f, 1.f};
constexpr Engine::Color kGreyedText{0.9f, 0.9f, 0.9f, 1.f};
}  // namespace

void UIButtonExtendedText::OnEnable() {
    if (uiButtonExtended)
        uiButtonExtended->OnColorChanged().AddListener(this, &UIButtonExtendedText::OnColorChanged);
}

void UIButtonExtendedText::OnDisable() {
    if (uiButtonExtended)
        uiButtonExtended->OnColorChanged().RemoveListener(this,
                                                          &UIButtonExtendedText::OnColorChanged);
}

void UIButtonExtendedText::OnColorChanged() {
    if (!buttonText || !uiButtonExtended) return;
    // Follows Interactable, not the colour just painted: an on/off icon that paints the button in
    // its disabled colour leaves the label of a usable button white.
    buttonText->color = uiButtonExtended->Interactable() ? kUsableText : kGreyedText;
}

void UIButtonExtendedText::SetText(const std::string& text) {
    if (buttonText) buttonText->text = text;
}

}  // namespace Game
