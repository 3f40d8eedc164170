/*
 * Registers callbacks on an object's event trigger and keeps each one's type and id, so that
 * Detach removes exactly those.
 */
#include "game/ui/buttons/pointer_hookup.h"

#include "platform/ui/event_trigger.h"

namespace Game {

using Engine::UI::EventTrigger;

EventTrigger& EventTriggerOf(Engine::GameObject& object) {
    if (auto* trigger = object.GetComponent<EventTrigger>()) return *trigger;
    return object.AddComponent<EventTrigger>();
}

void PointerHookup::Listen(Engine::GameObject& object, Engine::UI::PointerEventType type,
                           std::function<void()> handler) {
    EventTrigger& trigger = EventTriggerOf(object);
    int id = trigger.AddListener(
        type, [handler = std::move(handler)](const Engine::UI::PointerEventData&) { handler(); });
    entries_.push_back({trigger.WeakSelf(&trigger), type, id});
}

void PointerHookup::Detach() {
    // A trigger that went away before the button reads as null and is skipped.
    for (const Entry& e : entries_)
        if (EventTrigger* trigger = e.trigger.Get()) trigger->RemoveListener(e.type, e.id);
    // Emptied so that a second Detach, as from the destructor, finds nothing to do.
    entries_.clear();
}

}  // namespace Game
