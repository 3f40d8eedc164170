/*
 * Finds the components that handle a pointer event and calls them. Dispatch serves both as the
 * question and as the call, so HasPointerHandler and SendPointerEvent agree on what counts as a
 * handler. SendPointerEventUpwards first searches the ancestors for an object with a handler and
 * then delivers to that object alone.
 */
#include "platform/ui/pointer_events.h"

namespace Engine::UI {
namespace {

// Calls f on the component if it handles the event; false when it does not.
bool Dispatch(Component& c, PointerEventType type, const PointerEventData* event) {
    // The filter is asked before the casts, because a component that implements all the interfaces
    // would pass each of them.
    if (auto* filter = dynamic_cast<IPointerEventFilter*>(&c))
        if (!filter->AcceptsPointerEvent(type)) return false;
    auto call = [&](auto* handler, auto method) {
        if (!handler) return false;
        // A null event only asks whether there is a handler; nothing is called.
        if (event) (handler->*method)(*event);
        return true;
    };
    switch (type) {
        case PointerEventType::Down:
            return call(dynamic_cast<IPointerDownHandler*>(&c),
                        &IPointerDownHandler::OnPointerDown);
        case PointerEventType::Up:
            return call(dynamic_cast<IPointerUpHandler*>(&c), &IPointerUpHandler::OnPointerUp);
        case PointerEventType::Click:
            return call(dynamic_cast<IPointerClickHandler*>(&c),
                        &IPointerClickHandler::OnPointerClick);
        case PointerEventType::Enter:
            return call(dynamic_cast<IPointerEnterHandler*>(&c),
                        &IPointerEnterHandler::OnPointerEnter);
        case PointerEventType::Exit:
            return call(dynamic_cast<IPointerExitHandler*>(&c),
                        &IPointerExitHandler::OnPointerExit);
        case PointerEventType::BeginDrag:
            return call(dynamic_cast<IBeginDragHandler*>(&c), &IBeginDragHandler::OnBeginDrag);
        case PointerEventType::Drag:
            return call(dynamic_cast<IDragHandler*>(&c), &IDragHandler::OnDrag);
        case PointerEventType::EndDrag:
            return call(dynamic_cast<IEndDragHandler*>(&c), &IEndDragHandler::OnEndDrag);
    }
    return false;
}

}  // namespace

bool HasPointerHandler(const GameObject& object, PointerEventType type) {
    if (!object.activeInHierarchy()) return false;
    // Disabled components do not count, so an object whose only handler is disabled lets the event
    // pass to its parent.
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && Dispatch(*c, type, nullptr)) return true;
    return false;
}

// The search starts with the object itself and passes over inactive objects rather than stopping
// at them.
GameObject* FindPointerHandler(GameObject* object, PointerEventType type) {
    for (GameObject* o = object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
        if (HasPointerHandler(*o, type)) return o;
    return nullptr;
}

bool SendPointerEvent(GameObject* object, PointerEventType type, const PointerEventData& event) {
    if (!object || !object->activeInHierarchy()) return false;
    bool handled = false;
    // By index: a handler may add components to its object.
    const auto& components = object->components();
    for (size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // Dispatch stands on the left of || on purpose: the other way round, the first handler
        // would short-circuit the rest and later components would miss the event.
        if (c.isActiveAndEnabled()) handled = Dispatch(c, type, &event) || handled;
    }
    return handled;
}

GameObject* SendPointerEventUpwards(GameObject* object, PointerEventType type,
                                    const PointerEventData& event) {
    // The target is returned so that the caller knows which object took the event, for example to
    // remember it as pointerPress.
    GameObject* target = FindPointerHandler(object, type);
    if (target) SendPointerEvent(target, type, event);
    return target;
}

}  // namespace Engine::UI
