/*
 * Keeps one active key and an ordered list of waiting ones. OpenPopUp fills the active slot,
 * displaces its holder or queues the request; PopUpDone empties the slot and opens the front of
 * the queue. The slot is set before a pop-up's Open is called, so code run from there already sees
 * it as active.
 */
#include "game/offers/popups/pop_up_manager.h"

#include <algorithm>

#include "game/events/game_events.h"
#include "platform/engine/log.h"

namespace Game::PopUp {

void PopUpManager::InstanceAwake() {
    for (IPopUp* popUp : gameObject().GetComponentsInChildren<IPopUp>(true)) {
        const PopUpKeys key = popUp->Key();
        // None stands for the empty slot in _activeKey, so it cannot also name a pop-up.
        if (key == PopUpKeys::None) continue;
        if (!_popUpMap.emplace(key, popUp).second)
            Engine::Log::Error("Two pop-ups carry the key " + EnumName(key) +
                               ": the second one is never shown.");
    }
}

IPopUp* PopUpManager::Find(PopUpKeys key) const {
    auto it = _popUpMap.find(key);
    return it == _popUpMap.end() ? nullptr : it->second;
}

bool PopUpManager::Contains(PopUpKeys key) const {
    return std::find(_waitingKeys.begin(), _waitingKeys.end(), key) != _waitingKeys.end();
}

void PopUpManager::RaiseUIOnOff(bool isUIOn) {
    Events::GameEvents::OnUIOnOffEvent.Invoke(UIOnOffParams{isUIOn, ON_OFF_KEY});
}

void PopUpManager::OpenPopUp(PopUpKeys newKey, bool forceOpen) {
    if (newKey == PopUpKeys::None || newKey == _activeKey) return;
    IPopUp* next = Find(newKey);
    if (!next) {
        // Asked for a window this scene does not have: the request is dropped, the game goes on.
        Engine::Log::Error("No pop-up carries the key " + EnumName(newKey) + ": it is not shown.");
        return;
    }
    if (_activeKey == PopUpKeys::None) {
        _activeKey = newKey;
        // Open must not finish the pop-up itself: PopUpDone could then raise the "off" event
        // before the "on" event below, and the HUD would stay hidden.
        next->Open();
        RaiseUIOnOff(true);
        return;
    }
    if (forceOpen) {
        // With A shown and B waiting, forcing C leaves C active and A, B waiting; when C is done,
        // A is opened again from the start.
        if (!Contains(_activeKey)) _waitingKeys.insert(_waitingKeys.begin(), _activeKey);
        if (IPopUp* shown = Find(_activeKey)) shown->Close();
        _activeKey = newKey;
        next->Open();
        return;
    }
    if (!Contains(newKey)) _waitingKeys.push_back(newKey);
}

void PopUpManager::PopUpDone(PopUpKeys key) {
    // A late call from a pop-up that is no longer active must not close the turn of the one now
    // showing.
    if (key == PopUpKeys::None || key != _activeKey) return;
    _activeKey = PopUpKeys::None;
    if (_waitingKeys.empty()) {
        RaiseUIOnOff(false);
        return;
    }
    // The next one opens at once; the HUD stays hidden, so it hears nothing in between.
    const PopUpKeys next = _waitingKeys.front();
    _waitingKeys.erase(_waitingKeys.begin());
    _activeKey = next;
    if (IPopUp* popUp = Find(next)) popUp->Open();
}

void PopUpManager::Close(PopUpKeys key) {
    if (key == PopUpKeys::None) return;
    if (key == _activeKey) {
        if (IPopUp* shown = Find(key)) shown->Close();
        PopUpDone(key);
        return;
    }
    auto it = std::find(_waitingKeys.begin(), _waitingKeys.end(), key);
    if (it != _waitingKeys.end()) _waitingKeys.erase(it);
}

}  // namespace Game::PopUp
