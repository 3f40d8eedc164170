/*
 * Keeps one listener list per pointer event kind and forwards an incoming event to the matching
 * list. Dispatch in pointer_events.cpp asks AcceptsPointerEvent first and then calls the handler
 * method, which goes through Fire to the list that Index picks. The class implements all the
 * handler interfaces, so the filled lists, not the type, decide which events the object takes.
 */
#pragma once

#include <array>
#include <functional>

#include "platform/engine/object.h"
#include "platform/ui/callbacks.h"
#include "platform/ui/pointer_events.h"

namespace Engine::UI {

// Pointer events as listener lists, for code that attaches behaviour to an object it does not
// define (a button's holder object). Only event kinds with listeners are taken, so an unused
// drag does not stop a parent from being dragged.
class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IPointerEventFilter {
public:
    using Listener = std::function<void(const PointerEventData&)>;

    // The id comes from the list of this one event kind, so RemoveListener needs the same type to
    // find it again.
    int AddListener(PointerEventType type, Listener listener) {
        return lists_[Index(type)].Add(std::move(listener));
    }
    void RemoveListener(PointerEventType type, int id) { lists_[Index(type)].Remove(id); }
    void RemoveAllListeners() {
        for (auto& list : lists_) list.Clear();
    }

    // With only Click listeners attached, BeginDrag is refused here and the search for a handler
    // goes on to the parent.
    bool AcceptsPointerEvent(PointerEventType type) const override {
        return !lists_[Index(type)].empty();
    }

    void OnPointerDown(const PointerEventData& e) override { Fire(PointerEventType::Down, e); }
    void OnPointerUp(const PointerEventData& e) override { Fire(PointerEventType::Up, e); }
    void OnPointerClick(const PointerEventData& e) override { Fire(PointerEventType::Click, e); }
    void OnPointerEnter(const PointerEventData& e) override { Fire(PointerEventType::Enter, e); }
    void OnPointerExit(const PointerEventData& e) override { Fire(PointerEventType::Exit, e); }
    void OnBeginDrag(const PointerEventData& e) override { Fire(PointerEventType::BeginDrag, e); }
    void OnDrag(const PointerEventData& e) override { Fire(PointerEventType::Drag, e); }
    void OnEndDrag(const PointerEventData& e) override { Fire(PointerEventType::EndDrag, e); }

private:
    static size_t Index(PointerEventType type) { return static_cast<size_t>(type); }
    void Fire(PointerEventType type, const PointerEventData& e) { lists_[Index(type)].Invoke(e); }

    // Indexed by the value of PointerEventType, from Down = 0 to EndDrag = 7; a further kind needs
    // a longer array.
    std::array<Callbacks<const PointerEventData&>, 8> lists_;
};

}  // namespace Engine::UI
