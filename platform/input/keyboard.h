#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/runtime.h"

// Typed text and the few editing keys a one-line field needs. The window's keyboard (and tests)
// queue key events; each frame the queue becomes that frame's keys, which the field holding the
// keyboard reads. Only one field holds it at a time.
namespace Engine {

enum class KeyAction { Text, Backspace, Submit, Cancel };

struct KeyEvent {
    KeyAction action = KeyAction::Text;
    std::string text;  // UTF-8, for Text
};

class KeyboardService : public System {
public:
    void Queue(KeyEvent event) { queued_.push_back(std::move(event)); }
    void QueueText(std::string text) { Queue({KeyAction::Text, std::move(text)}); }

    // This frame's keys, in the order they were pressed.
    const std::vector<KeyEvent>& keys() const { return keys_; }

    // The field holding the keyboard: an opaque owner, 0 for none.
    uintptr_t focusOwner() const { return focusOwner_; }
    void SetFocusOwner(uintptr_t owner) { focusOwner_ = owner; }
    // Gives the keyboard up only when the owner still holds it.
    void ReleaseFocus(uintptr_t owner) {
        if (focusOwner_ == owner) focusOwner_ = 0;
    }

    void EarlyUpdate(Runtime&) override {
        keys_.swap(queued_);
        queued_.clear();
    }

private:
    std::vector<KeyEvent> queued_;
    std::vector<KeyEvent> keys_;
    uintptr_t focusOwner_ = 0;
};

namespace Keyboard {
KeyboardService& Service(Runtime& runtime);  // added to the runtime on first use
}  // namespace Keyboard

}  // namespace Engine
