/*
 * Sorts the child objects by the keys they carry, then hides or restores a key's objects as events
 * arrive. Closing a key records the objects it really hid, and opening works from that record and
 * erases it, so the two come in pairs.
 */
#include "game/ui/on_off/ui_on_off_controller.h"

#include "game/events/game_events.h"
#include "game/ui/on_off/ui_on_off_object.h"

namespace Game {

using Events::GameEvents;

void UIOnOffController::Awake() {
    for (UIOnOffObject* object : gameObject().GetComponentsInChildren<UIOnOffObject>(true))
        for (UIOnOffKeys key : object->Keys())
            if (key != UIOnOffKeys::None) _objectsMap[key].push_back(object->WeakSelf(object));
}

void UIOnOffController::OnEnable() {
    GameEvents::OnUIOnOffEvent.AddListener(this, &UIOnOffController::OnUIOnOffEvent);
}

void UIOnOffController::OnDisable() {
    GameEvents::OnUIOnOffEvent.RemoveListener(this, &UIOnOffController::OnUIOnOffEvent);
}

void UIOnOffController::OnUIOnOffEvent(UIOnOffParams params) {
    // The flag speaks of the blocking UI, not the HUD: true hides the tagged objects.
    if (params.IsUIOn)
        Close(params.Keys);
    else
        Open(params.Keys);
}

void UIOnOffController::Close(UIOnOffKeys key) {
    auto objects = _objectsMap.find(key);
    // A repeated close is ignored; a second pass would find the objects already hidden and replace
    // the record with an empty one.
    if (objects == _objectsMap.end() || _closedObjectMap.contains(key)) return;
    Objects hidden;
    for (auto& ref : objects->second)
        if (UIOnOffObject* object = ref.Get(); object && object->IsActive()) {
            object->Close();
            hidden.push_back(ref);
        }
    _closedObjectMap[key] = std::move(hidden);
}

void UIOnOffController::Open(UIOnOffKeys key) {
    auto record = _closedObjectMap.find(key);
    if (record == _closedObjectMap.end()) return;
    for (auto& ref : record->second)
        if (UIOnOffObject* object = ref.Get()) object->Open();
    _closedObjectMap.erase(record);
}

}  // namespace Game
