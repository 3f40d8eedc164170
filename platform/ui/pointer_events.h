#pragma once

#include "platform/engine/math.h"
#include "platform/engine/object.h"

// Pointer events of the UI: the data every handler receives and one interface per event kind.
// A component implements the interfaces it cares about; events go to the first object, from
// the graphic under the pointer upwards, that has a live handler for them.
namespace Engine::UI {

enum class PointerEventType { Down, Up, Click, Enter, Exit, BeginDrag, Drag, EndDrag };

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;                       // screen pixels
    Vector2 delta;                          // since the previous frame
    Vector2 pressPosition;                  // where the press began
    GameObject* pointerEnter = nullptr;     // the object of the graphic under the pointer
    GameObject* pointerPress = nullptr;     // the object that took the press
    GameObject* rawPointerPress = nullptr;  // the object of the graphic that was pressed
    GameObject* pointerDrag = nullptr;      // the object that takes drags of this press
    bool dragging = false;
    bool eligibleForClick = false;  // still a click if released over the pressed object
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

// A handler that implements many interfaces but wants only some events (the event trigger,
// which must not swallow drags meant for a parent when nobody listens to its drag events).
class IPointerEventFilter {
public:
    virtual ~IPointerEventFilter() = default;
    virtual bool AcceptsPointerEvent(PointerEventType type) const = 0;
};

// Whether an enabled component of the object (not its parents) handles the event.
bool HasPointerHandler(const GameObject& object, PointerEventType type);
// The first object from object upwards that handles the event, or null.
GameObject* FindPointerHandler(GameObject* object, PointerEventType type);
// Sends the event to the handlers of the object itself; true when there was one.
bool SendPointerEvent(GameObject* object, PointerEventType type, const PointerEventData& event);
// Sends the event to the first handler from object upwards; returns its object, or null.
GameObject* SendPointerEventUpwards(GameObject* object, PointerEventType type,
                                    const PointerEventData& event);

}  // namespace Engine::UI
