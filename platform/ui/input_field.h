#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math.h"
#include "platform/engine/object.h"
#include "platform/engine/weak_ref.h"
#include "platform/ui/callbacks.h"
#include "platform/ui/pointer_events.h"

namespace Engine::UI {

class Text;

// A one-line text field. A tap gives it the keyboard; typed characters are appended (a number
// field keeps only what a number can hold), Backspace removes the last character, and Enter,
// Escape or a tap on another field ends the editing. The label shows the text, or the
// placeholder while the text is empty, with a caret while editing.
class InputField : public Component, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    ContentType contentType = ContentType::Standard;
    size_t characterLimit = 24;  // in bytes: the fields hold numbers and short words
    Text* textComponent = nullptr;
    std::string placeholder;
    Color textColor = Color::FromBytes(60, 30, 90);
    Color placeholderColor = Color::FromBytes(60, 30, 90, 110);
    // After each change of the text, typed or set.
    Callbacks<const std::string&> onValueChanged;
    // When the editing ends with the text as it stands.
    Callbacks<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool isFocused() const;

    void ActivateInputField();
    void DeactivateInputField();

    // What the keyboard does to the field while it holds the keyboard.
    void Type(std::string_view utf8);
    void Backspace();

    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnEnable() override { Refresh(); }
    void Start() override { Refresh(); }  // the label may be set after the field is made
    void Update() override;
    void OnDisable() override;

private:
    bool Accepts(const std::string& typed, char c) const;
    void Refresh();
    uintptr_t Owner() const { return reinterpret_cast<uintptr_t>(this); }

    std::string text_;
    bool shownFocused_ = false;
};

}  // namespace Engine::UI
