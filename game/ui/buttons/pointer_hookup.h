#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/weak_ref.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_fwd.h"

namespace Game {

// The pointer listeners a button puts on an object (its own or a holder it does not define),
// through that object's event trigger. They are taken off again when the hookup is detached or
// goes away, so a destroyed button is never called back.
class PointerHookup {
public:
    PointerHookup() = default;
    PointerHookup(const PointerHookup&) = delete;
    PointerHookup& operator=(const PointerHookup&) = delete;
    ~PointerHookup() { Detach(); }

    // Listens to one kind of event on the object; listeners are added in call order.
    void Listen(Engine::GameObject& object, Engine::UI::PointerEventType type,
                std::function<void()> handler);
    // The five events a pressable button answers, in the order down, up, enter, exit, click,
    // sent to its OnDown, OnUp, OnEnter, OnExit and OnClick.
    template <class Button>
    void ListenPress(Engine::GameObject& object, Button& button) {
        using Engine::UI::PointerEventType;
        Listen(object, PointerEventType::Down, [&button] { button.OnDown(); });
        Listen(object, PointerEventType::Up, [&button] { button.OnUp(); });
        Listen(object, PointerEventType::Enter, [&button] { button.OnEnter(); });
        Listen(object, PointerEventType::Exit, [&button] { button.OnExit(); });
        Listen(object, PointerEventType::Click, [&button] { button.OnClick(); });
    }
    void Detach();

private:
    struct Entry {
        Engine::WeakRef<Engine::UI::EventTrigger> trigger;
        Engine::UI::PointerEventType type;
        int id;
    };
    std::vector<Entry> entries_;
};

// The event trigger of the object, added when it has none.
Engine::UI::EventTrigger& EventTriggerOf(Engine::GameObject& object);

}  // namespace Game
