/*
 * Edits a short text with the keys the keyboard service delivers while this field is the focus
 * owner. Update passes the keys to Type, Backspace or DeactivateInputField, and both edits go
 * through SetText, which updates the label and tells the listeners. Focus is not stored here but
 * asked of the service; shownFocused_ only remembers what the label last showed.
 */
#include "platform/ui/input_field.h"

#include "platform/engine/runtime.h"
#include "platform/input/keyboard.h"
#include "platform/ui/text.h"

namespace Engine::UI {

namespace {

// UTF-8 continuation bytes start with the bits 10.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

void InputField::SetText(std::string text) {
    if (text.size() > characterLimit) text.resize(characterLimit);
    while (!text.empty() && IsContinuationByte(text.back()) && text.size() == characterLimit)
        text.pop_back();
    // An unchanged text stops here, so a listener that sets the same value again does not start an
    // endless loop.
    if (text == text_) return;
    text_ = std::move(text);
    Refresh();
    onValueChanged.Invoke(text_);
}

bool InputField::isFocused() const {
    auto* keyboard = gameObject().runtime().GetSystem<KeyboardService>();
    return keyboard && keyboard->focusOwner() == Owner();
}

void InputField::ActivateInputField() {
    Keyboard::Service(gameObject().runtime()).SetFocusOwner(Owner());
    Refresh();
}

// The focus is released before Refresh, which asks for it again to decide on the caret. A field
// without focus returns early and does not report an end of editing.
void InputField::DeactivateInputField() {
    if (!isFocused()) return;
    Keyboard::Service(gameObject().runtime()).ReleaseFocus(Owner());
    Refresh();
    onEndEdit.Invoke(text_);
}

// typed includes the characters already accepted from the same input, so "1.2.3" in a decimal
// field becomes "1.23".
bool InputField::Accepts(const std::string& typed, char c) const {
    switch (contentType) {
        case ContentType::IntegerNumber:
            return (c >= '0' && c <= '9') || (c == '-' && typed.empty());
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && typed.empty()) ||
                   (c == '.' && typed.find('.') == std::string::npos);
        case ContentType::Standard:
            // The cast matters where char is signed: bytes of multi-byte characters would be
            // negative and fail the test.
            return static_cast<unsigned char>(c) >= 0x20;
    }
    return false;
}

void InputField::Type(std::string_view utf8) {
    std::string next = text_;
    for (char c : utf8) {
        if (next.size() >= characterLimit) break;
        if (Accepts(next, c)) next.push_back(c);
    }
    SetText(std::move(next));
}

// Removes a whole UTF-8 character: for the bytes C3 A9 the loop drops A9 and the last pop drops
// C3.
void InputField::Backspace() {
    if (text_.empty()) return;
    std::string next = text_;
    while (!next.empty() && IsContinuationByte(next.back())) next.pop_back();
    if (!next.empty()) next.pop_back();
    SetText(std::move(next));
}

void InputField::OnPointerClick(const PointerEventData&) {
    ActivateInputField();
}

void InputField::Update() {
    const bool focused = isFocused();
    // The focus can change hands without a call to this field, so the caret is brought up to date
    // here.
    if (focused != shownFocused_) Refresh();
    if (!focused) return;
    // Copied: a listener of the end of the editing may queue keys of its own.
    const std::vector<KeyEvent> keys = Keyboard::Service(gameObject().runtime()).keys();
    for (const KeyEvent& key : keys) {
        switch (key.action) {
            case KeyAction::Text:
                Type(key.text);
                break;
            case KeyAction::Backspace:
                Backspace();
                break;
            case KeyAction::Submit:
            case KeyAction::Cancel:
                // Keys queued after Submit or Cancel are dropped, since the editing is over.
                DeactivateInputField();
                return;
        }
    }
}

void InputField::OnDisable() {
    if (auto* keyboard = gameObject().runtime().GetSystem<KeyboardService>())
        keyboard->ReleaseFocus(Owner());
    shownFocused_ = false;
}

void InputField::Refresh() {
    shownFocused_ = isFocused();
    if (!textComponent) return;
    const bool showsPlaceholder = !shownFocused_ && text_.empty();
    // A focused empty field shows the bare caret; the placeholder appears only without focus.
    textComponent->text = shownFocused_ ? text_ + "|" : showsPlaceholder ? placeholder : text_;
    textComponent->color = showsPlaceholder ? placeholderColor : textColor;
}

}  // namespace Engine::UI
