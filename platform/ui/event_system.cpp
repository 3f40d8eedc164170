/*
 * Turns each frame's touches into pointer events for UI objects. A Pointer record per finger
 * carries the press, drag and hover state from one frame to the next, while the event data is
 * built afresh for each touch and refreshed by Fill. For each touch the hover is updated first,
 * then the press, move or release is handled, and a finger that ends exits its hovered objects
 * last. Objects are remembered through weak references, so one destroyed between frames reads as
 * null and gets no event.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/engine/runtime.h"
#include "platform/ui/ui_system.h"

namespace Engine::UI {
namespace {

GameObject* ParentOf(GameObject* o) {
    Transform* p = o->transform().parent();
    return p ? &p->gameObject() : nullptr;
}

WeakRef<GameObject> WeakOf(GameObject* o) {
    return o ? o->Weak() : WeakRef<GameObject>();
}

}  // namespace

EventSystem* EventSystem::current() {
    if (!Runtime::HasCurrent()) return nullptr;
    auto* system = Runtime::Current().GetSystem<UISystem>();
    return system ? system->currentEventSystem() : nullptr;
}

void EventSystem::OnEnable() {
    UISystem::Of(gameObject().runtime()).AddEventSystem(*this);
}

void EventSystem::OnDisable() {
    if (auto* system = gameObject().runtime().GetSystem<UISystem>())
        system->RemoveEventSystem(*this);
    // Clearing the records sends no Up, EndDrag or Exit for presses and hovers still in progress.
    pointers_.clear();
}

bool EventSystem::IsPointerOverGameObject(int fingerId) const {
    return UISystem::Of(gameObject().runtime()).IsPointerOverUI(fingerId);
}

GameObject* EventSystem::pressedObject(int pointerId) const {
    for (const Pointer& p : pointers_)
        if (p.id == pointerId) return p.press.Get();
    // Null therefore means an unknown pointer as well as one that presses nothing.
    return nullptr;
}

// Finds the finger's record or adds one. The reference holds only until another record is added,
// since pointers_ may then reallocate.
EventSystem::Pointer& EventSystem::PointerFor(int id) {
    for (Pointer& p : pointers_)
        if (p.id == id) return p;
    Pointer& p = pointers_.emplace_back();
    p.id = id;
    return p;
}

// Copies the record's state into the event but leaves position, delta and pointerEnter alone. It
// has to run again after the record changes and before the next event is sent, or handlers see the
// old state.
void EventSystem::Fill(PointerEventData& e, const Pointer& p) const {
    e.pointerId = p.id;
    e.pressPosition = p.pressPosition;
    e.pointerPress = p.press.Get();
    e.rawPointerPress = p.rawPress.Get();
    e.pointerDrag = p.drag.Get();
    e.dragging = p.dragging;
    e.eligibleForClick = p.eligibleForClick;
}

void EventSystem::Process(const InputService& input) {
    UISystem& ui = UISystem::Of(gameObject().runtime());
    for (Pointer& p : pointers_) p.seen = p.finished = false;
    for (const Touch& touch : input.touches()) {
        Pointer& p = PointerFor(touch.fingerId);
        p.seen = true;
        auto hit = ui.RaycastTop(touch.position);
        GameObject* over = hit ? hit->gameObject : nullptr;
        PointerEventData e;
        e.position = touch.position;
        e.delta = touch.deltaPosition;
        e.pointerEnter = over;
        Fill(e, p);
        bool moved = touch.deltaPosition != Vector2{};
        switch (touch.phase) {
            case TouchPhase::Began:
                UpdateHover(p, over, e);
                Press(p, over, hit ? hit->scaleFactor : 1.f, e);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                UpdateHover(p, over, e);
                Move(p, moved, e);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                UpdateHover(p, over, e);
                // A finger can cross the drag threshold in the very frame it lifts. Moving first
                // lets that start the drag and cancel the click before Release decides on it.
                if (moved) Move(p, true, e);
                Release(p, over, touch.phase == TouchPhase::Canceled, e);
                ExitAll(p, e);
                p.finished = true;
                break;
        }
    }
    // A finger that vanished without ending (input cleared) is canceled.
    for (Pointer& p : pointers_) {
        if (p.seen) continue;
        PointerEventData e;
        Fill(e, p);
        // With no object under it and canceled set, the release can send Up and EndDrag but no
        // Click.
        Release(p, nullptr, true, e);
        ExitAll(p, e);
    }
    // Records are erased only after both loops, which hold references into the vector.
    std::erase_if(pointers_, [](const Pointer& p) { return !p.seen || p.finished; });
}

// Sends only the difference between the old and new ancestor chains. Going from child A to its
// sibling B under P exits A and enters B, while P, being in both chains, gets neither event.
void EventSystem::UpdateHover(Pointer& p, GameObject* over, PointerEventData& e) {
    chain_.clear();
    for (GameObject* o = over; o; o = ParentOf(o)) chain_.push_back(o);
    auto inChain = [&](GameObject* o) {
        return std::find(chain_.begin(), chain_.end(), o) != chain_.end();
    };
    for (size_t i = 0; i < p.hovered.size();) {
        GameObject* h = p.hovered[i].Get();
        if (h && inChain(h)) {
            ++i;
            continue;
        }
        // Erasing shifts the next entry into slot i, so the index stays put here. A destroyed
        // object is dropped without an Exit.
        p.hovered.erase(p.hovered.begin() + static_cast<std::ptrdiff_t>(i));
        if (h) SendPointerEvent(h, PointerEventType::Exit, e);
    }
    for (GameObject* o : chain_) {
        bool entered = std::any_of(p.hovered.begin(), p.hovered.end(),
                                   [&](const WeakRef<GameObject>& w) { return w.Holds(o); });
        if (!entered) SendPointerEvent(o, PointerEventType::Enter, e);
    }
    // Now exactly the chain is entered; keep it innermost first for the exits to come.
    p.hovered.clear();
    for (GameObject* o : chain_) p.hovered.push_back(o->Weak());
}

void EventSystem::Press(Pointer& p, GameObject* over, float scaleFactor, PointerEventData& e) {
    p.pressPosition = e.position;
    p.eligibleForClick = true;
    p.dragging = false;
    // The threshold is kept in pixels for the whole press: 10 canvas units at a scale factor of
    // 1.5 make 15 pixels.
    p.thresholdPixels = dragThreshold * scaleFactor;
    p.rawPress = WeakOf(over);
    // The drag handler is chosen before Down is sent, so the down handler already sees it in
    // pointerDrag; p.press is updated only afterwards.
    p.drag = WeakOf(FindPointerHandler(over, PointerEventType::Drag));
    Fill(e, p);
    GameObject* pressed = SendPointerEventUpwards(over, PointerEventType::Down, e);
    // Without a down handler the press belongs to whatever would take the click.
    if (!pressed) pressed = FindPointerHandler(over, PointerEventType::Click);
    p.press = WeakOf(pressed);
}

void EventSystem::Move(Pointer& p, bool moved, PointerEventData& e) {
    GameObject* drag = p.drag.Get();
    // Without a drag handler the press never becomes a drag, so it stays eligible for a click
    // however far the finger moves.
    if (!drag) return;
    bool began = false;
    // Squared lengths are compared to avoid a square root. With a threshold of 15 pixels, a move
    // of (9, 12) gives 81 + 144 = 225 and just starts the drag.
    if (!p.dragging &&
        (e.position - p.pressPosition).SqrMagnitude() >= p.thresholdPixels * p.thresholdPixels) {
        // A press that turns into a drag is no longer a click.
        p.dragging = true;
        p.eligibleForClick = false;
        began = true;
        Fill(e, p);
        SendPointerEvent(drag, PointerEventType::BeginDrag, e);
        GameObject* press = p.press.Get();
        // When another object takes over the drag, the pressed one gets its Up now. Resetting the
        // press keeps Release from sending it a second one.
        if (press && press != drag) {
            SendPointerEvent(press, PointerEventType::Up, e);
            p.press.Reset();
            p.rawPress.Reset();
        }
    }
    // BeginDrag is followed by a Drag in the same call; after that, a finger at rest sends none.
    if (p.dragging && (moved || began)) {
        Fill(e, p);
        SendPointerEvent(drag, PointerEventType::Drag, e);
    }
}

// Ends the press in the order Up, Click, EndDrag, then resets the record.
void EventSystem::Release(Pointer& p, GameObject* over, bool canceled, PointerEventData& e) {
    GameObject* press = p.press.Get();
    GameObject* drag = p.drag.Get();
    Fill(e, p);
    if (press) SendPointerEvent(press, PointerEventType::Up, e);
    // The click handler found from the object now under the finger must be the pressed object
    // itself. If one object took the Down and a different one would take the click, no Click is
    // sent.
    if (!canceled && press && p.eligibleForClick &&
        FindPointerHandler(over, PointerEventType::Click) == press)
        SendPointerEvent(press, PointerEventType::Click, e);
    if (p.dragging && drag) SendPointerEvent(drag, PointerEventType::EndDrag, e);
    p.press.Reset();
    p.rawPress.Reset();
    p.drag.Reset();
    p.dragging = false;
    p.eligibleForClick = false;
}

void EventSystem::ExitAll(Pointer& p, PointerEventData& e) {
    for (const auto& w : p.hovered)
        if (GameObject* h = w.Get()) SendPointerEvent(h, PointerEventType::Exit, e);
    p.hovered.clear();
}

}  // namespace Engine::UI
